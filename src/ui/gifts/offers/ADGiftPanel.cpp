/*
 * Shows an activity's ad gift: a daily reward, a list of tasks with targets, and the time left.
 * ADGiftPanelModel gets the activity before the panel opens and loads its task rows; onItemRender
 * pairs a row with its progress from ADGiftData and passes both to an ADGiftCell. Claims are
 * granted through PropsManager and recorded in ADGiftData, after which the part concerned is drawn
 * again. A watched video raises a counter in ADGiftData, and UpdateTasks then brings the cells up
 * to date.
 */
#include "ui/gifts/offers/ADGiftPanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Texts.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskType.h"
#include "online/ads/AD.h"
#include "ui/gifts/offers/OfferHelpers.h"
#include "ui/widgets/PropItemUI.h"

namespace {
constexpr int kFirstTitleStyle = 1;
constexpr int kGiftEndsIn = 2255042;
// The placement that videos asked for from this panel travel under.
constexpr const char* kWatchPlacement = "video_getPanel_adGet";

// Counts a video watched from the panel; the count stands even if the panel closed meanwhile.
void OnWatchedHere(bool ok, ADId) {
  // A video that did not succeed counts for nothing. The counter is raised before the panel is
  // looked up, so that the refreshed cells read the new value.
  if (!ok) return;
  GameData::ADGiftData()->AddDailyData(TaskType::PlayAdCount, 1);
  if (const auto panel = Korvel::UIManager::Instance().FindUI<ADGiftPanel>()) panel->UpdateTasks();
}

}  // namespace

// --- ADGiftPanelModel ---

void ADGiftPanelModel::SetData(int activityId) { SetData(Korvel::ConfigMgr::Get<Korvel::ActivityConfig>(activityId)); }

void ADGiftPanelModel::SetData(engine::Ptr<const Korvel::ActivityConfig> row) {
  cfg = std::move(row);
  UpdateList();
}

void ADGiftPanelModel::UpdateList() {
  // Cleared first, so that an activity without a row leaves an empty list and not the tasks of the
  // one before.
  list.clear();
  if (cfg) list = Korvel::ConfigMgr::Instance().FindConfigArray<Korvel::ActivityTaskConfig>(cfg->id);
}

// --- ADGiftCell ---

void ADGiftCell::Describe(engine::Type<ADGiftCell>& type) {
  type.Base<ListItemCell>()
      .Required("objTitleName", &ADGiftCell::objTitleName)
      .Required("txtTitle", &ADGiftCell::txtTitle)
      .Required("objTitleName2", &ADGiftCell::objTitleName2)
      .Required("txtTitle2", &ADGiftCell::txtTitle2)
      .Required("listView", &ADGiftCell::listView)
      .Required("btnClaim", &ADGiftCell::btnClaim)
      .Required("objNotObtain", &ADGiftCell::objNotObtain)
      .Required("objObtain", &ADGiftCell::objObtain)
      .Required("objObtained", &ADGiftCell::objObtained)
      .Required("txtTimes", &ADGiftCell::txtTimes)
      .Action("OnTapReward", &ADGiftCell::OnTapReward)
      .Action("OnTapWatch", &ADGiftCell::OnTapWatch);
}

void ADGiftCell::SetData(engine::Ptr<const Korvel::ActivityConfig> activity, ADGiftPanelModel::TaskRow task,
                         int value) {
  activtyCfg = std::move(activity);
  cfg = std::move(task);
  curValue = value;
  OnItemRender();
}

void ADGiftCell::OnItemRender() {
  if (!cfg || !activtyCfg) return;
  // Exactly one of the three states shows. With a target of 5, a value of 3 is not yet obtainable
  // and a value of 5 is; once claimed, the task stays obtained whatever the value.
  isObtained = GameData::ADGiftData()->IsObtained(activtyCfg->id, cfg->id);
  const bool reached = curValue >= cfg->target;
  isCanObtain = reached && !isObtained;
  ShowIfThere(objNotObtain, !isObtained && !reached);
  ShowIfThere(objObtain, isCanObtain);
  ShowIfThere(objObtained, isObtained);

  const bool firstStyle = cfg->title == kFirstTitleStyle;
  ShowIfThere(objTitleName, firstStyle);
  ShowIfThere(objTitleName2, !firstStyle);
  (firstStyle ? txtTitle : txtTitle2)->SetText(std::to_string(cfg->target));
  txtTimes->SetText(engine::Format("{0}/{1}", curValue, cfg->target));
  // Has to follow the reading of isObtained, which OnPropItemRender uses to mark the prizes as
  // claimed.
  listView->SetData(cfg->reward, {this, &ADGiftCell::OnPropItemRender});
}

void ADGiftCell::OnPropItemRender(int, engine::Ref<ListItemCell> cell) {
  if (const auto item = cell.As<PropItemNormal>()) item->ui().ActiveClaim(isObtained);
}

void ADGiftCell::OnTapReward() {
  // isCanObtain dates from the last render. The OnItemRender at the end reads the recorded claim
  // back, which turns it false and stops a second tap.
  if (!isCanObtain) return;
  PropsManager::Instance().ShowGetEverythingPanel(cfg->reward, /*isShowPanel=*/true, /*isAddReward=*/true);
  GameData::ADGiftData()->ObtainReward(activtyCfg->id, cfg->id);
  OnItemRender();
}

void ADGiftCell::OnTapWatch() {
  if (!cfg || isObtained || curValue >= cfg->target) return;
  // The callback is a free function and holds no cell, because by the time the video ends the cell
  // may be gone or show another task.
  AD::Instance().ShowVideo(kWatchPlacement, ADId::None, &OnWatchedHere);
}

// --- ADGiftPanelUI ---

void ADGiftPanelUI::Describe(engine::Type<ADGiftPanelUI>& type) {
  type.Base<UIBind>()
      .Field("imgChangeBg", &ADGiftPanelUI::imgChangeBg)
      .Required("txtTitle", &ADGiftPanelUI::txtTitle)
      .Required("btnClaim", &ADGiftPanelUI::btnClaim)
      .Field("imgClaim", &ADGiftPanelUI::imgClaim)
      .Required("listLoopView", &ADGiftPanelUI::listLoopView)
      .Required("time", &ADGiftPanelUI::time)
      .Required("txtForever", &ADGiftPanelUI::txtForever)
      .Field("dailyList", &ADGiftPanelUI::dailyList);
}

// --- ADGiftPanel ---

void ADGiftPanel::Describe(engine::Type<ADGiftPanel>& type) {
  type.Base<Korvel::BaseUI>().Action("OnTapClaim", &ADGiftPanel::OnTapClaim);
}

void ADGiftPanel::Awake() {
  ui = GetComponent<ADGiftPanelUI>();
  ui->listLoopView->Init(0, {this, &ADGiftPanel::onItemRender});
}

void ADGiftPanel::OnShow(const std::any&) {
  model = &Core::UI::GetModel<ADGiftPanelModel>();
  UpdateView();
}

void ADGiftPanel::UpdateView() {
  if (!model || !model->cfg) return;
  UpdateDailyReward();
  ui->listLoopView->SetCount(model->list.Count());
  ui->txtTitle->SetText(Korvel::LocalizationManager::GetString(model->cfg->name));
  UpdateCountDownTime();
}

void ADGiftPanel::UpdateDailyReward() {
  // The row is read without a test here, so a caller checks model->cfg first, as UpdateView and
  // OnTapClaim do.
  const bool open = !GameData::ADGiftData()->IsObtainedDailyReward(model->cfg->id);
  ui->btnClaim->GetNode().SetActive(open);
  ui->btnClaim->SetInteractable(open);
  ShowIfThere(ui->imgClaim, !open);
  if (ui->dailyList) ui->dailyList->SetData(model->cfg->daily_reward);
}

void ADGiftPanel::UpdateCountDownTime() {
  const int64_t end = GameData::ADGiftData()->GetEndTime(model->cfg->id, /*offStartTime=*/false);
  // An earlier countdown is stopped first, so that it can't close the panel once the gift has no
  // end. Only a negative end means forever here; 0 counts as a time, unlike in IFuncButton, where
  // 0 never ends.
  ui->time->Stop();
  ui->txtForever->GetNode().SetActive(end < 0);
  ui->time->GetNode().SetActive(end >= 0);
  if (end < 0) return;
  // The clock is the gift's own end; the tasks start over every day before it.
  ui->time->SetFormatStr(engine::Texts::Get(kGiftEndsIn));
  ui->time->Play(SecondsUntil(end, kEndedOfferSeconds), 0, {}, {this, &ADGiftPanel::OnEndTime});
}

void ADGiftPanel::OnTapClaim() {
  if (!model || !model->cfg) return;
  PropsManager::Instance().ShowGetEverythingPanel(model->cfg->daily_reward, /*isShowPanel=*/true,
                                                  /*isAddReward=*/true);
  GameData::ADGiftData()->ObtainDailyReward(model->cfg->id);
  UpdateDailyReward();
}

void ADGiftPanel::OnEndTime() { Hide(); }

// Draws the tasks alone; the countdown and the daily reward stay as they are.
void ADGiftPanel::UpdateTasks() { ui->listLoopView->Refresh(); }

void ADGiftPanel::onItemRender(const engine::ListCell& shown) {
  const auto cell = ListItemCell::Of(shown).As<ADGiftCell>();
  if (!cell || !model || !model->list.HasIndex(shown.index)) return;
  const ADGiftPanelModel::TaskRow& task = model->list[shown.index];
  // Tasks of one type read the same counter and differ by target: at a count of 3, a task with
  // target 3 can be claimed while one with target 5 shows 3/5.
  const int value = GameData::ADGiftData()->GetTaskData(model->cfg->id, static_cast<TaskType>(task->type));
  cell->SetData(model->cfg, task, value);
}
