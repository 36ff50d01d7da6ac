/*
 * Gathers facility changes in one flag, so that several between two updates cost a single scan of
 * the path graph.
 */
#include "game/roles/GraphsManager.h"

#include "engine/nav/PathGraph.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

bool GraphsManager::IsScanning() const {
  const auto graph = engine::PathGraph::Active();
  // A change not yet scanned counts too, as the graph is already out of date.
  return graph && (isDirty || graph->IsScanning());
}

void GraphsManager::OnEnable() { game::event().Add(MsgType::FacilityInstanceChange, {this, &GraphsManager::SetDirty}); }

void GraphsManager::OnDisable() {
  game::event().Remove(MsgType::FacilityInstanceChange, {this, &GraphsManager::SetDirty});
}

void GraphsManager::Update() {
  const auto graph = engine::PathGraph::Active();
  if (!isDirty || !graph || graph->IsScanning()) return;
  graph->ScanAsync();
  // A change during the scan sets the flag again and brings another.
  isDirty = false;
}
