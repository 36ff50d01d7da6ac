/*
 * Keeps two locks, net and win, each with a mask node that blocks taps while it is active. Init
 * makes both nodes and hands them to their locks, and Dispose releases whatever is still held.
 */
#include "framework/ui/panels/LockData.h"

#include "engine/core/PerRun.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/panels/UITool.h"

namespace Core {
namespace {

constexpr int kAboveEveryLayer = 31;

struct Masks {
  LockDataMask net, win;
};

engine::Node& CreateMask(std::string name, engine::Node& root) {
  engine::Node& mask = UI::UITool::CreateCanvasRay(std::move(name), root, kAboveEveryLayer)->GetNode();
  mask.AddComponent<engine::TapBlocker>();
  return mask;
}

}  // namespace

void LockDataMask::SetLockObj(engine::Ref<engine::Node> obj) {
  mask = obj;
  // Applies the lock state again now that there is a new node to show or hide.
  UpdateLockState();
}

void LockDataMask::OnLock() {
  // A lock may have no node, as before Init, so the node is tested first.
  if (mask) mask->SetActive(true);
}

void LockDataMask::OnUnlock() {
  if (mask) mask->SetActive(false);
}

void UIMask::Init(engine::Node& root) {
  Win().SetLockObj(CreateMask("winMask", root));
  Net().SetLockObj(CreateMask("netMask", root));
}

void UIMask::Dispose() {
  Net().UnlockAll();
  Win().UnlockAll();
}

// Both locks come from one shared per-run object, so callers reach the same pair.
LockDataMask& UIMask::Net() { return engine::PerRun<Masks>().net; }
LockDataMask& UIMask::Win() { return engine::PerRun<Masks>().win; }

}  // namespace Core
