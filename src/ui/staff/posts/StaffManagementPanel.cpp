/*
 * Runs the page of posts: it lists the work areas with their posts, shows the total staff score
 * and can fill the open posts by itself. OnTagSelected loads the rows on first use and later only
 * resets the list. The list asks OnGetItemByIndex for its entries, and each StaffAreaCell makes
 * one StaffManagementCell for each of its posts. The job to focus on is kept outside the panel, so
 * that OpenFor can set it without an instance.
 */
#include "ui/staff/posts/StaffManagementPanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/save/GameData.h"
#include "engine/core/PerRun.h"
#include "engine/services/Strings.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Texts.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "ui/staff/posts/StaffManagementCell.h"
#include "ui/staff/posts/StaffWorkPanel.h"

namespace {

struct Focus {
  int pendingJob = 0;  // asked for by a profile, for the next opening
  int markedJob = 0;   // marked on the page as it shows now
};

Focus& PostsFocus() { return engine::PerRun<Focus>(); }

}  // namespace

void StaffManagementPanel::OpenFor(int staffId) {
  const auto staff = StaffManager::Instance().GetStaffData(staffId);
  // An id without staff data clears the request, and the page then opens as it does without a
  // profile.
  PostsFocus().pendingJob = staff ? static_cast<int>(staff->JobType()) : 0;
}

int StaffManagementPanel::MarkedJob() { return PostsFocus().markedJob; }

void StaffManagementPanel::Describe(engine::Type<StaffManagementPanel>& type) {
  type.Required("areaList", &StaffManagementPanel::areaList)
      .Required("autoButton", &StaffManagementPanel::autoButton)
      .Required("scoreText", &StaffManagementPanel::scoreText)
      .Action("OnAutoSetStaffToWork", &StaffManagementPanel::OnAutoSetStaffToWork);
}

void StaffManagementPanel::OnEnable() {
  // The page listens only while it is enabled; OnDisable removes the handler again. A change of
  // staff data redraws the score but not the list.
  game::event().Add(this, MsgType::StaffDataChange, {this, &StaffManagementPanel::RefreshScoreText});
}

void StaffManagementPanel::OnDisable() { game::event().RemoveAll(this); }

void StaffManagementPanel::OnShow() {
  OnTagSelected();
  RefreshScoreText();
}

void StaffManagementPanel::OnTagSelected() {
  Focus& focus = PostsFocus();
  // A request lasts for one opening: a pending job of 4 becomes the marked job and leaves 0, so
  // the next opening marks nothing. This has to happen before the list is filled, because the
  // cells read the marked job as they draw.
  focus.markedJob = std::exchange(focus.pendingJob, 0);
  if (areas_.empty()) {
    areas_ = Korvel::ConfigMgr::GetAll<Korvel::StaffWorkConfig>();
    // The map must be ready before Init, whose callback reads it. It is also filled just once, as
    // SetWorkConfigMap appends and a second run would double the posts.
    SetWorkConfigMap();
    areaList->Init(areas_.Count(), {this, &StaffManagementPanel::OnGetItemByIndex});
  } else {
    // Each time the page comes it starts at its top, as it did the first time, rather than where the player left
    // it: a tap aimed at the post that they saw there lands where they expect.
    areaList->SetCount(areas_.Count(), /*resetPosition=*/true);
  }
  // A job from a profile goes before the story task. If neither yields an area, the list stays at
  // its top.
  const std::optional<int> area = focus.markedJob > 0 ? AreaOfJob(focus.markedJob) : AreaToShow();
  if (area) areaList->BringIntoView(*area);
}

std::optional<int> StaffManagementPanel::AreaOfJob(int job) const {
  std::optional<int> held;
  for (int i = 0; i < areas_.Count(); ++i) {
    const auto found = postsByArea_.Find(areas_[i]->id);
    if (!found) continue;
    for (const auto& post : *found) {
      if (!post || post->job != job || !GameData::Instance().IsUnlockWorkId(post->id)) continue;
      if (!StaffManager::Instance().GetStaffByWork(post->id)) return i;
      // The first area with a held post is only a fallback, and the search goes on for a free one.
      // With a held post in area 0 and a free one in area 2 the result is 2; with both held it is
      // 0.
      if (!held) held = i;
    }
  }
  return held;
}

std::optional<int> StaffManagementPanel::AreaToShow() const {
  // The story task in hand that asks for a job's post shows the area of its first open post.
  const auto task = TaskManager::Instance().curStoryTaskData;
  // A task that can already be completed needs no more staff at work, so it does not move the
  // page.
  if (!task || task->GetTaskType() != TaskType::StaffWorkCountByJob || task->CanComplete()) return std::nullopt;
  // The parameter is text; if it is not a number, no area is chosen.
  const std::optional<int> job = engine::ParseInt(task->cfg->param);
  if (!job) return std::nullopt;
  for (int i = 0; i < areas_.Count(); ++i) {
    const auto found = postsByArea_.Find(areas_[i]->id);
    if (!found) continue;
    for (const auto& post : *found) {
      if (post && post->job == *job && GameData::Instance().IsUnlockWorkId(post->id)) return i;
    }
  }
  return std::nullopt;
}

void StaffManagementPanel::SetWorkConfigMap() {
  for (const auto area : areas_) {
    auto& posts = postsByArea_[area->id];
    // The posts keep the order of the area's work_id list, which is also the order of the cells.
    for (const int workId : area->work_id) posts.push_back(GameDataHelp::Instance().GetWorkConfigById(workId));
  }
}

void StaffManagementPanel::OnGetItemByIndex(const engine::ListCell& entry) {
  const Korvel::StaffWorkConfig& area = *areas_[entry.index];
  entry.Get<StaffAreaCell>()->UpdateData(area, postsByArea_[area.id]);
}

void StaffManagementPanel::UpdateList() { areaList->Refresh(); }

void StaffManagementPanel::RefreshScoreText() {
  scoreText->SetText(std::to_string(StaffManager::Instance().GetAllStaffScore()));
}

void StaffManagementPanel::OnAutoSetStaffToWork() {
  // The plan is made in full before anyone moves, so no move can affect the choice for a later
  // post. Being keyed by staff id, it holds each member once.
  engine::OrderedMap<int, int> postByStaff;
  for (const auto post : GameDataHelp::Instance().GetAllWorkConfig()) {
    if (!GameData::Instance().IsUnlockWorkId(post->id)) continue;
    const auto isFree = [&](const auto& staff) { return !postByStaff.Contains(staff->Id()); };
    // Earlier posts choose first. For two posts of one job and scores of 90 and 70, the first gets
    // 90 and the second 70; a third post finds nobody and is left out of the plan.
    if (const auto best = StaffWorkPanel::CandidatesFor(*post).Find(isFree)) postByStaff[best->Id()] = post->id;
  }

  StaffManager& roster = StaffManager::Instance();
  // The score is taken before the moves, because only the difference is passed on: from 1200 to
  // 1350 counts as 150.
  const int before = roster.GetAllStaffScore();
  for (const auto& [staffId, workId] : postByStaff) {
    roster.SetStaffToWork(roster.GetStaffData(staffId), workId, /*isAuto=*/true);
  }
  LevelManager::Instance().SetLevelScore(ScoreType::Staff, roster.GetAllStaffScore() - before, /*isShowPanel=*/true,
                                         autoButton->Position());
}

void StaffAreaCell::Describe(engine::Type<StaffAreaCell>& type) {
  type.Required("nameText", &StaffAreaCell::nameText).Required("postTemplate", &StaffAreaCell::postTemplate);
}

void StaffAreaCell::UpdateData(const Korvel::StaffWorkConfig& area, Korvel::RowList<Korvel::WorkConfig> posts) {
  nameText->SetText(engine::Texts::Get(area.name));
  posts_ = std::move(posts);
  UpdateList();
}

void StaffAreaCell::UpdateList() {
  cells_.Init(postTemplate);
  cells_.Clear();
  for (int i = 0; i < posts_.Count(); ++i) {
    StaffManagementCell& cell = *cells_.Add();
    cell.GetNode().SetName("post" + std::to_string(posts_[i]->id));
    // The index puts each copy back in the order of the posts, wherever it stood before.
    cell.GetNode().SetSiblingIndex(i);
    cell.UpdateData(posts_[i]);
  }
}
