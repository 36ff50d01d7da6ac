#include "game/progress/items/TipsItemMoveManager.h"

#include <fmt/format.h>

#include "engine/scene/Templates.h"
#include "game/world/effects/TipsItemMoveUI.h"

namespace {

constexpr float kSecondsBetweenLabels = 0.2f;
constexpr std::string_view kLabelTemplate = "TipsItemMoveUI";

}  // namespace

void TipsItemMoveManager::AddItem(int id, int val, engine::Vec3 position, engine::Ref<engine::Node> parent) {
  rewardList.push_back({id, val, position});
  tran = parent;
}

void TipsItemMoveManager::Update(float dt) {
  showTime -= dt;
  if (showTime >= 0 || rewardList.empty()) return;
  showTime = kSecondsBetweenLabels;
  AddMoveItem();
}

void TipsItemMoveManager::AddMoveItem() {
  if (rewardList.empty()) return;
  const Tip tip = rewardList.front();
  rewardList.pop_front();
  const auto label = engine::Templates::Instantiate(kLabelTemplate, tran);
  label->SetPosition(tip.position);
  label->GetComponent<TipsItemMoveUI>()->Init(tip.itemId, fmt::format("{:+}", tip.amount));
}
