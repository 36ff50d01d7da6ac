/*
 * Gains wait in a first-in, first-out queue, and each update turns at most one into a label, with
 * 0.2 seconds set between releases.
 */
#include "game/progress/items/TipsItemMoveManager.h"

#include <fmt/format.h>

#include "framework/assets/Assets.h"
#include "game/world/effects/TipsItemMoveUI.h"

namespace {

constexpr float kSecondsBetweenLabels = 0.2f;
constexpr const char* kLabelTemplate = "TipsItemMoveUI";

}  // namespace

void TipsItemMoveManager::AddItem(int id, int val, engine::Vec3 position, engine::Ref<engine::Node> parent) {
  rewardList.push_back({id, val, position});
  tran = parent;
}

void TipsItemMoveManager::Update(float dt) {
  // The countdown keeps falling while the queue is empty, so a tip after a quiet spell appears on
  // the next update.
  showTime -= dt;
  if (showTime >= 0 || rewardList.empty()) return;
  showTime = kSecondsBetweenLabels;
  AddMoveItem();
}

void TipsItemMoveManager::AddMoveItem() {
  if (rewardList.empty()) return;
  const Tip tip = rewardList.front();
  rewardList.pop_front();
  // Made as an asset, so that the label parks in the pool when its flight ends.
  const auto label = Assets::Instantiate(kLabelTemplate, tran);
  label->SetPosition(tip.position);
  // The sign is written for gains too: 5 gives "+5", -3 gives "-3".
  label->GetComponent<TipsItemMoveUI>()->Init(tip.itemId, fmt::format("{:+}", tip.amount));
}
