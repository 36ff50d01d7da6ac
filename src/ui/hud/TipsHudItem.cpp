#include "ui/hud/TipsHudItem.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "game/world/InteractiveChecker.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/effects/NameFollowObject.h"
#include "ui/hud/bubbles/BubbleLayout.h"

namespace {

using MsgKind = InteractiveChecker::InteractiveMsgType;

// The kitchen's tips name an area without a tag: the first of that area stands for it, as there is one pass and one
// sink to a floor.
engine::Ref<FacilityInstance> WorkOf(const InteractiveMsg& message) {
  const FacilityInstanceManager& facilities = FacilityInstanceManager::Instance();
  if (message.facilityTag.empty()) return facilities.GetFacilityInstance(message.region, message.area);
  return facilities.GetFacilityInstance(message.region, message.area, message.facilityTag);
}

void LookAtWork(const InteractiveMsg& message) {
  if (const auto facility = WorkOf(message)) {
    CameraController::Instance().CurrentVirtualCamera()->LookFloorMoveAt(facility->GetNode().Position());
  }
}

}  // namespace

void TipsHudItem::Describe(engine::Type<TipsHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("groupNode", &TipsHudItem::groupNode)
      .Required("ringTrans", &TipsHudItem::ringTrans)
      .Required("ringIconImage", &TipsHudItem::ringIconImage)
      .Required("contentTrans", &TipsHudItem::contentTrans)
      .Required("tipsText", &TipsHudItem::tipsText)
      .Field("showTime", &TipsHudItem::showTime)
      .Field("showDelayTime", &TipsHudItem::showDelayTime)
      .Required("iconConfig", &TipsHudItem::iconConfig)
      .Action("OnClick", &TipsHudItem::OnClick);
}

void TipsHudItem::Init(engine::Shared<InteractiveMsg> message) {
  interactiveMsg = std::move(message);
  // The tip stands over the work that it names, so that it shows where as well as what; the bubble layout brings it
  // to the screen's edge while that place is out of sight. Work without a place keeps the spot it was given.
  restSpot = GetNode().Position();
  const auto facility = interactiveMsg ? WorkOf(*interactiveMsg) : nullptr;
  const bool inView = facility && BubbleLayout::IsOnFloorInView(facility->GetNode());
  if (inView || GetComponent<NameFollowObject>()) {
    GetNode().GetOrAddComponent<NameFollowObject>()->SetFollowTarget(
        inView ? engine::Ref<engine::Node>(&facility->GetNode()) : nullptr);
  }
  _delayTime = showDelayTime;
  groupNode->SetActive(false);
}

void TipsHudItem::OnUpdate() {
  BaseHudItem::OnUpdate();
  // Work on the other floor is named from the spot of the home screen, and a tap takes the player there.
  if (const auto follower = GetComponent<NameFollowObject>();
      follower && follower->FollowTarget() && !BubbleLayout::IsOnFloorInView(*follower->FollowTarget())) {
    follower->SetFollowTarget(nullptr);
    GetNode().SetPosition(restSpot);
  }
  if (!GetNode().IsActiveInHierarchy()) return;
  if (_delayTime > 0) {
    _delayTime -= engine::Time::DeltaTime();
    if (_delayTime <= 0) OnShowUI();
  } else if (t > 0) {
    t -= engine::Time::DeltaTime();
  } else if (contentTrans->IsActiveSelf()) {
    // The player has read it: start counting the idle time anew.
    isHudSwitch = false;
    InteractiveChecker::Instance().ActiveInteractive(InteractiveChecker::InteractiveType::Any);
    Close();
  } else if (!interactiveMsg || (interactiveMsg->msgType != MsgKind::Event && !interactiveMsg->IsAlive())) {
    Close();
  }
}

void TipsHudItem::OnShowUI() {
  if (!interactiveMsg || !interactiveMsg->IsAlive()) return Close();
  groupNode->SetActive(true);
  isHudSwitch = false;
  const int kind = static_cast<int>(interactiveMsg->msgType);
  const std::string icon = kind < iconConfig.Count() ? iconConfig[kind] : std::string();
  ringTrans->SetActive(icon.empty());
  ringIconImage->GetNode().SetActive(!icon.empty());
  if (!icon.empty()) EngineEx::SetSprite(ringIconImage, icon);
  contentTrans->SetActive(false);
}

void TipsHudItem::OnClick() {
  if (_delayTime > 0) return;
  if (!interactiveMsg) return Close();
  if (interactiveMsg->msgType == MsgKind::Event) {
    TravellingMerchantShop::LookAtMerchant();
    InteractiveChecker::Instance().ActiveInteractive(InteractiveChecker::InteractiveType::Event);
    return Close();
  }
  tipsText->SetText(interactiveMsg->tipStr);
  contentTrans->SetActive(true);
  t = showTime;
  ringTrans->SetActive(false);
  LookAtWork(*interactiveMsg);
  isHudSwitch = true;
}
