/*
 * Shows one card at a time for the staff waiting in StaffManager's show list. ShowIfAny opens the
 * panel when that list has an entry, and RefshUI takes the front one off the shared list as it
 * fills the card. OnHidePanel, bound as an action, goes on to the next card until the list is
 * empty, then hides. RefshUI reads the first entry without a check, so whatever leads to it must
 * make sure there is one.
 */
#include "ui/staff/recruit/StaffNoticePanel.h"

#include "data/config/GameConstant.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/save/GameData.h"
#include "engine/anim/UiFigure.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/Restaurant.h"
#include "ui/staff/StaffFace.h"

namespace {

constexpr int kPostAtLevelText = 2050056;   // no post for them yet: it opens at level {0}
constexpr int kPostWithRoomText = 2050057;  // no post for them yet: it opens with the {0}
constexpr int kAgainText = 2050060;         // {0} again: +{1} badges

}  // namespace

// One unlocked post of the job is enough for an empty answer; otherwise the post with the lowest
// unlock[0] is taken, so levels 12, 5 and 8 pick the 5.
std::string StaffNoticePanel::PostOpeningLine(int job) {
  engine::Ptr<const Korvel::WorkConfig> first;
  for (const auto& post : GameDataHelp::Instance().GetAllWorkConfig()) {
    if (post->job != job) continue;
    if (GameData::Instance().IsUnlockWorkId(post->id)) return "";
    // Posts with an empty unlock list are passed over, which is what lets unlock[0] be read here
    // and below. Of two equal levels the earlier row stays.
    if (!post->unlock.empty() && (!first || post->unlock[0] < first->unlock[0])) first = post;
  }
  if (!first) return "";
  // The post opens when its room does, and not before its level.
  const auto& rooms = GameConstant::Instance().WorkUnlockConditions();
  // A shut room is named even when the level is missing too; once the room is open, the level
  // decides.
  if (rooms.Contains(first->id)) {
    const auto room = static_cast<RestaurantRegion>(rooms.Get(first->id));
    if (!FacilityManager::Instance().IsUnlockRegion(room)) {
      return engine::Format(engine::Texts::Get(kPostWithRoomText), Restaurant::GetRestaurantRegionName(room));
    }
  }
  // At player level 5 a post for level 5 gives no line, and one for level 6 does.
  if (first->unlock[0] <= LevelManager::Instance().PlayerLevel()) return "";
  return engine::Format(engine::Texts::Get(kPostAtLevelText), first->unlock[0]);
}

void StaffNoticePanel::Describe(engine::Type<StaffNoticePanel>& type) {
  type.Base<BaseUI>()
      .Required("face", &StaffNoticePanel::face)
      .Required("figure", &StaffNoticePanel::figure)
      .Required("descriptionText", &StaffNoticePanel::descriptionText)
      .Required("jobText", &StaffNoticePanel::jobText)
      .Required("newTitle", &StaffNoticePanel::newTitle)
      .Required("knownTitle", &StaffNoticePanel::knownTitle)
      .Field("postText", &StaffNoticePanel::postText)
      .Field("againText", &StaffNoticePanel::againText)
      .Field("welcomeButton", &StaffNoticePanel::welcomeButton)
      .Field("againButton", &StaffNoticePanel::againButton)
      .Action("OnHidePanel", &StaffNoticePanel::OnHidePanel);
}

void StaffNoticePanel::ShowIfAny(int layer) {
  if (StaffManager::Instance().StaffShowList().empty()) return;
  Korvel::UIManager::Instance().Show<StaffNoticePanel>({.layer = layer});
}

void StaffNoticePanel::OnHidePanel() {
  if (StaffManager::Instance().StaffShowList().empty()) return Hide();
  RefshUI();
}

void StaffNoticePanel::RefshUI() {
  StaffManager::Staffs& queue = StaffManager::Instance().StaffShowList();
  // The pointer is copied before its entry goes, as queue is the manager's own list and the card
  // still needs the staff.
  const StaffManager::StaffPtr staff = queue[0];
  queue.Remove(staff);

  const Korvel::StaffConfig& row = *staff->StaffConfig();
  face->Show(*staff);
  figure->SetLook(staff->SkinConfig()->res);
  figure->Play("idle", /*loop=*/true);
  descriptionText->SetText(engine::Texts::Get(row.content));
  jobText->SetText(engine::Texts::Get(GameDataHelp::Instance().GetJobConfigById(row.job)->job_name));
  // A newcomer whose post has not opened yet would stand about with no word: the card says when it opens.
  const bool again = !staff->isNew;
  if (postText) {
    const std::string line = again ? "" : PostOpeningLine(row.job);
    postText->SetText(line);
    postText->GetNode().SetActive(!line.empty());
  }
  // Somebody already on the team came out of the draw as their badges: the card says so, not hello.
  if (againText) {
    againText->SetText(again && row.fragment.size() >= 2
                           ? engine::Format(engine::Texts::Get(kAgainText), staff->Name(), row.fragment[1])
                           : "");
    againText->GetNode().SetActive(again);
  }
  if (welcomeButton) welcomeButton->SetActive(!again);
  if (againButton) againButton->SetActive(again);
  newTitle->SetActive(!again);
  knownTitle->SetActive(again);
  // Cleared last, after the card has been chosen by it.
  staff->isNew = false;
}
