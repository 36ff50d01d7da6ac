/*
 * Shows one post as locked, empty or held, and answers a tap on it. UpdateData stores the row and
 * must come first, because the drawing and the tap both read it. RefreshUI then works out the
 * state anew from the save data and the roster, so the cell itself remembers nothing but the row.
 * A tap on an open post opens StaffWorkPanel for it, while a locked post only answers with a
 * toast.
 */
#include "ui/staff/posts/StaffManagementCell.h"

#include "data/config/GameConstant.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "game/guide/GuideGoals.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/KitchenStation.h"
#include "ui/staff/StaffFace.h"
#include "ui/staff/posts/StaffManagementPanel.h"
#include "ui/staff/posts/StaffWorkPanel.h"

namespace {

constexpr int kOpenRegionFirstText = 304;
constexpr int kNotUnlockedText = 9012;
constexpr int kWorksAloneText = 2050058;
constexpr int kWorksAloneToastText = 2050059;

// Whether a kitchen station that this post works already stands; it works on its own until the post opens.
bool StationStands(int postId) {
  const engine::Ref<KitchenManager> kitchen = KitchenManager::Find();
  // Without a kitchen no station counts as standing, and the tips and the toast take their plain
  // form.
  if (!kitchen) return false;
  // The station of a post may stand among the places of either phase, so both are searched and one
  // match is enough.
  for (const CookData::CookState phase : {CookData::CookState::Preparing, CookData::CookState::Making}) {
    if (kitchen->Places(phase).Any([=](const WorkPlace* place) { return place->workId == postId; })) return true;
  }
  return false;
}

}  // namespace

void StaffManagementCell::Describe(engine::Type<StaffManagementCell>& type) {
  type.Required("emptyNode", &StaffManagementCell::emptyNode)
      .Required("holderFace", &StaffManagementCell::holderFace)
      .Required("descriptionText", &StaffManagementCell::descriptionText)
      .Required("flyAnchor", &StaffManagementCell::flyAnchor)
      .Required("redDot", &StaffManagementCell::redDot)
      .Field("lockNode", &StaffManagementCell::lockNode)
      .Field("lockIcon", &StaffManagementCell::lockIcon)
      .Field("lockTipsText", &StaffManagementCell::lockTipsText)
      .Field("idleIcon", &StaffManagementCell::idleIcon)
      .Field("detailButton", &StaffManagementCell::detailButton)
      .Field("markNode", &StaffManagementCell::markNode)
      .Action("OnWorkPanel", &StaffManagementCell::OnWorkPanel);
}

void StaffManagementCell::UpdateData(engine::Ptr<const Korvel::WorkConfig> post) {
  post_ = post;
  SetGuide();
  RefreshUI();
}

void StaffManagementCell::SetGuide() {
  // Only the first post of the guide becomes its target; registering from every cell would offer
  // several targets under one name.
  if (post_->id == GuideGoals::kFirstPost && detailButton)
    UtilTool::AddGuideTargetCollect("StaffPanel_btn_Position", *detailButton);
}

void StaffManagementCell::RefreshUI() {
  const bool isOpen = GameData::Instance().IsUnlockWorkId(post_->id);
  const auto holder = StaffManager::Instance().GetStaffByWork(post_->id);
  if (lockNode) lockNode->SetActive(!isOpen);
  // At most one of these two nodes is on: an open post shows either the empty node or its holder,
  // and a locked one shows neither, even if the roster names a holder.
  emptyNode->SetActive(isOpen && !holder);
  holderFace->GetNode().SetActive(isOpen && holder);
  descriptionText->SetText(engine::Texts::Get(post_->name));
  // MarkedJob is read at each refresh, so the page has to set it before its cells are drawn.
  if (markNode) markNode->SetActive(isOpen && post_->job == StaffManagementPanel::MarkedJob());
  if (!isOpen) {
    StaffFace::ShowJobIcon(lockIcon, post_->job);
    ShowLockTips();
  } else if (holder) {
    holderFace->Show(*holder);
  } else {
    StaffFace::ShowJobIcon(idleIcon, post_->job);
    // The check is made for this post alone, and only when it is open and has no holder.
    if (redDot) redDot->SetActive(RedDotChecker::IsVerify(RedDotChecker::RedDotType::StaffPostVacant, post_->id));
  }
}

void StaffManagementCell::ShowLockTips() {
  // The Contains test guards the Get below; a post without a condition leaves the text as it is.
  if (!lockTipsText || !GameConstant::Instance().WorkUnlockConditions().Contains(post_->id)) return;
  const auto region = static_cast<RestaurantRegion>(GameConstant::Instance().WorkUnlockConditions().Get(post_->id));
  // The region is the first hurdle: while it is closed the tip names only the region, and the
  // level that the post needs appears once it is open.
  if (!FacilityManager::Instance().IsUnlockRegion(region)) {
    return lockTipsText->SetText(
        engine::Format(engine::Texts::Get(kOpenRegionFirstText), Restaurant::GetRestaurantRegionName(region)));
  }
  const std::string level = LevelManager::Instance().GetLevelByStreetTipsStr(post_->unlock);
  // If the station already stands, a second line under the level tells that it works alone for
  // now.
  lockTipsText->SetText(StationStands(post_->id) ? level + "\n" + engine::Texts::Get(kWorksAloneText) : level);
}

void StaffManagementCell::OnWorkPanel() {
  if (!GameData::Instance().IsUnlockWorkId(post_->id)) {
    // A locked post whose station stands gets a toast that explains this and names the level; any
    // other locked post gets the general one.
    if (StationStands(post_->id)) {
      return Toast::Show(engine::Format(engine::Texts::Get(kWorksAloneToastText),
                                        LevelManager::Instance().GetLevelByStreetTipsStr(post_->unlock)));
    }
    return Toast::Show(kNotUnlockedText);
  }
  // The position of flyAnchor travels with the post id, and the panel passes it on when it assigns
  // somebody.
  Korvel::UIManager::Instance().Show<StaffWorkPanel>({.param = StaffWorkPanel::Post{post_->id, flyAnchor->Position()}});
}
