/*
 * Indexes the squares of a street board and ties them to the open map's data. Awake gathers the
 * squares below this node and sorts them by kind and cell; Init relies on that list, so it has to
 * come after. Each Init rebuilds the ring and the id lookup, while the kind and cell lookups stay
 * as Awake made them. The boss gate is driven apart from all this, through its clip player.
 */
#include "minigames/street/board/MonopolyMap.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/street/board/MonopolyItem.h"
#include "minigames/street/board/MonopolyItemBuilder.h"

void MonopolyMap::Describe(engine::Type<MonopolyMap>& type) {
  type.Base<Component>()
      .Field("originalGrids", &MonopolyMap::originalGrids)
      .Field("branchStoreBtn", &MonopolyMap::branchStoreBtn);
}

void MonopolyMap::Awake() {
  grids = GetNode().GetComponentsInChildren<MonopolyGrid>();
  for (const auto& square : grids) {
    gridMap[square->Type()].push_back(square);
    _gridCellMap.try_emplace(square->Cell(), square);
  }
}

void MonopolyMap::Init(engine::Ref<MonopolyItemBuilder> builder, engine::Shared<MonopolyMapData> data) {
  _monopolyGridIdMap.clear();
  itemBuilder = builder;
  _mapData = std::move(data);
  // Squares added by AddMoveableGrids are dropped here, so they must be added again after each
  // Init.
  moveableGrids.clear();
  for (const auto& square : originalGrids) {
    if (square) moveableGrids.push_back(square);
  }
  for (const auto& square : grids) {
    square->Init(itemBuilder, _mapData);
    square->SetItem(itemBuilder ? itemBuilder->GetRandomItem() : nullptr);
    // On a repeated id the first square keeps the entry. The later one still has its data and
    // item, but GetByIdMonopolyGrid won't find it.
    if (!_monopolyGridIdMap.try_emplace(square->GridId(), square).second) {
      engine::Log::Error("Street map {} has two squares with grid id {}", GetNode().Name(), square->GridId());
    }
  }
}

engine::Ref<MonopolyGrid> MonopolyMap::GetMoveableGrid(int index) const {
  if (!moveableGrids.HasIndex(index)) return {};
  return moveableGrids[index];
}

engine::Ref<MonopolyGrid> MonopolyMap::GetByIdMonopolyGrid(int gridId) const {
  const auto found = _monopolyGridIdMap.find(gridId);
  return found == _monopolyGridIdMap.end() ? engine::Ref<MonopolyGrid>() : found->second;
}

void MonopolyMap::RecycleAllGridItems() {
  if (!itemBuilder) return;
  // Init gave every square an item, the start square too (it is of kind Empty and pays as the others do), so every
  // one goes back; an item left out would stay live in the builder for as long as the game runs.
  for (const auto& square : grids) {
    if (square) square->RecycleItem(*itemBuilder);
  }
}

engine::Ref<MonopolyGrid> MonopolyMap::GetGridByCell(int index) const {
  if (gridMap.empty()) return {};
  // The map is ordered by kind, so this is the lowest kind that has squares. The index counts
  // within that kind, not along the ring: with kinds 2 and 5 present, index 1 is the second square
  // of kind 2.
  const auto& first = gridMap.begin()->second;
  return first.HasIndex(index) ? first[index] : engine::Ref<MonopolyGrid>();
}

void MonopolyMap::AddMoveableGrids(const engine::List<engine::Ref<MonopolyGrid>>& squares) {
  moveableGrids.Append(squares);
}

const engine::List<engine::Ref<MonopolyGrid>>& MonopolyMap::GridsOfType(MonopolyGrid::GridType type) const {
  // Lets a kind without squares return a reference that stays valid, without adding an entry to
  // the map.
  static const engine::List<engine::Ref<MonopolyGrid>> kNone;
  const auto found = gridMap.find(type);
  return found == gridMap.end() ? kNone : found->second;
}

void MonopolyMap::ShowBossDue(bool due) {
  const auto gate = GetNode().Find("bossGate");
  const auto breathing = gate ? gate->GetComponent<engine::ClipPlayer>() : nullptr;
  // Acts only on a change, so repeated calls with the same value don't restart the clip.
  if (!breathing || due == breathing->IsPlaying()) return;
  if (due) {
    breathing->Play();
  } else {
    breathing->Stop();
    // Stopping alone could leave the gate in the middle of a breath.
    breathing->Sample({}, 0);
  }
}

// Read from the clip itself, with no flag kept, so a board without a gate reports false even after
// ShowBossDue(true).
bool MonopolyMap::IsBossDueShown() const {
  const auto gate = GetNode().Find("bossGate");
  const auto breathing = gate ? gate->GetComponent<engine::ClipPlayer>() : nullptr;
  return breathing && breathing->IsPlaying();
}
