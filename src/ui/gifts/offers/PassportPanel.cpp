/*
 * Shows a pass, a ladder of steps with one reward for everyone and further rewards for holders of
 * its pack, and pays those rewards out. PassportModel takes payment and past progress from the
 * save record and writes raised progress back to it. UpdateView draws the panel from the model,
 * and FillCell hands the same values to the cells. A tap travels the other way, from item to cell
 * to panel, which grants the reward, records it and has the cell draw itself again. The model
 * needs its SetData before the panel has anything to show.
 */
#include "ui/gifts/offers/PassportPanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/PassportData.h"
#include "engine/scene/Node.h"
#include "engine/services/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "ui/gifts/offers/OfferHelpers.h"
#include "ui/shop/iap/IAPItem.h"
#include "ui/widgets/PropItemUI.h"

using Korvel::LocalizationManager;

namespace {

// A pass's `conditionType`.
enum PassportMeasure { kPlayerLevel = 1, kStaffScore, kStreetSquares };

PassportData& Passports() { return GameData::Instance().passportData(); }

}  // namespace

// --- PassportModel ---

void PassportModel::SetData(int id) {
  // The id has to be set first: the filter in SetType and the record lookups in UpdateData both
  // read it. An id without a config row gives type 0, which no measure uses, so the progress comes
  // out as 0.
  passportId = id;
  cfg = Korvel::ConfigMgr::Get<Korvel::PassportConfig>(id);
  SetType(cfg ? cfg->conditionType : 0);
  UpdateData();
}

void PassportModel::SetType(int type) {
  conditionType = type;
  list = Korvel::ConfigMgr::GetAll<Korvel::PassportRewardConfig>().Where(
      [this](const StepRow& row) { return row->passport == passportId; });
}

void PassportModel::UpdateData() {
  isPay = Passports().IsPay(passportId);
  conditionValue = GetConditionValue();
  // Writing the value back is what lets the maximum in GetConditionValue hold later on, when the
  // live measure may have dropped.
  Passports().SetCondition(passportId, conditionValue);
}

// Takes the larger of the live measure and the record. With 12 recorded and a live value of 10 the
// result is 12; once the live value is 15 it is 15, and UpdateData records that.
int PassportModel::GetConditionValue() const {
  const int stored = Passports().GetConditionValue(passportId);
  switch (conditionType) {
    case kPlayerLevel: return std::max(LevelManager::Instance().PlayerLevel(), stored);
    case kStaffScore: return std::max(GetWorkerPower(), stored);
    case kStreetSquares: return std::max(GetAreaCount(), stored);
    default: return 0;
  }
}

int PassportModel::GetWorkerPower() { return LevelManager::Instance().GetLevelScore(ScoreType::Staff); }

int PassportModel::GetAreaCount() { return MonopolyMapMgr::Instance().GetMonopolyMapDataMapCount(); }

// --- PassportCell ---

void PassportCell::Describe(engine::Type<PassportCell>& type) {
  type.Required("normal", &PassportCell::normal)
      .Required("advance", &PassportCell::advance)
      .Field("txtCondition", &PassportCell::txtCondition);
}

void PassportCell::SetData(int id, PassportModel::StepRow row, bool paid, int measure, Tap onNormal, Tap onAdvance) {
  passportId = id;
  cfg = std::move(row);
  isPay = paid;
  curConditionValue = measure;
  onTapNormal = std::move(onNormal);
  onTapAdvance = std::move(onAdvance);
  OnItemRender();
}

// Also called by the panel after a claim, so it reads the claimed flags from the record each time.
// All three flags must be fresh before either half is drawn, since both halves choose their marks
// from them. A step with target 10 is locked at 9 and open at 10.
void PassportCell::OnItemRender() {
  if (!cfg) return;
  isConditionLock = curConditionValue < cfg->target;
  isObtainNormal = Passports().IsObtain(passportId, cfg->id, EPassportRewardType::Normal);
  isObtainAdvance = Passports().IsObtain(passportId, cfg->id, EPassportRewardType::Advance);
  if (txtCondition) txtCondition->SetText(std::to_string(cfg->target));
  UpdateNormal();
  advance->SetData(cfg->rewarda, {this, &PassportCell::OnAdvancePropItemRender});
}

// The reward is a flat pair of item id and count, so fewer than two numbers means there is nothing
// to draw and the widget hides. The widget is shown again otherwise, because a cell may be filled
// with another step later.
void PassportCell::UpdateNormal() {
  const bool hasReward = cfg->rewardn.Count() >= 2;
  normal->GetNode().SetActive(hasReward);
  if (!hasReward) return;
  normal->SetData(cfg->rewardn[0], cfg->rewardn[1]);
  PropItemUI& item = normal->ui();
  item.ActiveSelect(isObtainNormal);
  item.ActiveClaim(!isConditionLock && !isObtainNormal);
  item.ActiveLock(isConditionLock);
  const bool open = !isConditionLock && !isObtainNormal;
  // The action is replaced on every draw, and `open` is captured by value, so a tap obeys the
  // state that was last drawn. After a claim the cell has to be drawn again for the tap to go
  // dead.
  item.SetClickAction({this, [this, open] {
                         if (open) OnTapNormal();
                       }});
}

// Runs for each item of the advanced reward, but the marks belong to the step as a whole: one flag
// covers them all, and a tap on any open item claims the full list. Without the pack an item stays
// locked even when the target is reached.
void PassportCell::OnAdvancePropItemRender(int, engine::Ref<ListItemCell> cell) {
  const auto view = cell.As<PropItemNormal>();
  if (!view) return;
  const bool locked = !isPay || isConditionLock;
  PropItemUI& item = view->ui();
  item.ActiveSelect(!locked && isObtainAdvance);
  item.ActiveClaim(!locked && !isObtainAdvance);
  item.ActiveLock(locked);
  const bool open = !locked && !isObtainAdvance;
  item.SetClickAction({this, [this, open] {
                         if (open) OnTapAdvance();
                       }});
}

void PassportCell::OnTapNormal() {
  if (onTapNormal) onTapNormal(engine::Ref<PassportCell>(this));
}

void PassportCell::OnTapAdvance() {
  if (onTapAdvance) onTapAdvance(engine::Ref<PassportCell>(this));
}

// --- PassportPanelUI ---

void PassportPanelUI::Describe(engine::Type<PassportPanelUI>& type) {
  // UpdateView tests imgChangeBg and listView because a template may lack them. Widgets bound as
  // required are used directly, so making one optional means adding such a test.
  type.Base<UIBind>()
      .Field("imgChangeBg", &PassportPanelUI::imgChangeBg)
      .Field("txtTime", &PassportPanelUI::txtTime)
      .Required("txtTitle", &PassportPanelUI::txtTitle)
      .Required("txtConditionName", &PassportPanelUI::txtConditionName)
      .Required("txtConditionValue", &PassportPanelUI::txtConditionValue)
      .Required("Buy", &PassportPanelUI::Buy)
      .Required("objPayed", &PassportPanelUI::objPayed)
      .Field("txtClaim", &PassportPanelUI::txtClaim)
      .Required("listLoopView", &PassportPanelUI::listLoopView)
      .Required("txtForever", &PassportPanelUI::txtForever)
      .Field("listView", &PassportPanelUI::listView)
      .Required("time", &PassportPanelUI::time);
}

// --- PassportPanel ---

void PassportPanel::Describe(engine::Type<PassportPanel>& type) { type.Base<Korvel::BaseUI>(); }

// The view is bound first because the list is reached through it. The list starts empty and gets
// its count in UpdateListView, once the model is known.
void PassportPanel::Awake() {
  BindView();
  ui->listLoopView->Init(0, {this, &PassportPanel::FillCell});
}

void PassportPanel::BindView() {
  if (!ui) ui = GetComponent<PassportPanelUI>();
}

void PassportPanel::OnEnable() {
  game::event().Add(this, MsgType::PayHelpBuyEvent, {this, &PassportPanel::OnPayHelpBuyEvent}, /*priority=*/0);
}

void PassportPanel::OnDisable() {
  game::event().RemoveAll(this);
  // Stops the countdown along with the panel, so that OnTimeEnd is not left waiting on a panel
  // that is no longer enabled.
  if (ui && ui->time) ui->time->Stop();
}

void PassportPanel::OnShow(const std::any&) {
  BindView();
  model = &Core::UI::GetModel<PassportModel>();
  UpdateView();
}

void PassportPanel::UpdateView() {
  if (!model || !model->cfg) return;
  const Korvel::PassportConfig& cfg = *model->cfg;
  UpdateTime();
  ui->txtTitle->SetText(LocalizationManager::GetString(cfg.name));
  if (ui->imgChangeBg && !cfg.icon.empty()) EngineEx::SetSprite(ui->imgChangeBg, cfg.icon);
  ui->txtConditionName->SetText(LocalizationManager::GetString(cfg.des));
  ui->txtConditionValue->SetText(std::to_string(model->conditionValue));
  ui->Buy->SetData(cfg.recharge);
  ShowIfThere(ui->Buy, !model->isPay);
  ShowIfThere(ui->objPayed, model->isPay);
  UpdateListView();
  if (ui->listView) ui->listView->SetData(cfg.reward);
}

// An end below 1 means a pass without end: the label takes the place of the countdown. Otherwise
// the milliseconds left are cut down to whole seconds, so 90500 gives 90. Stopping comes before
// the early return so that a countdown from an earlier draw does not run on under an endless pass.
void PassportPanel::UpdateTime() {
  const int64_t end = Passports().GetEndTime(model->passportId);
  ShowIfThere(ui->txtForever, end < 1);
  ShowIfThere(ui->time, end > 0);
  ui->time->Stop();
  if (end < 1) return;
  const int seconds = static_cast<int>((end - engine::Clock::UnixMilliseconds()) / 1000);
  ui->time->Play(seconds, 0, {}, {this, &PassportPanel::OnTimeEnd});
}

void PassportPanel::UpdateListView() {
  ui->listLoopView->SetCount(model->list.Count());
  MoveToUnObtainItem();
}

// Looks only at what was claimed, not at progress, so a step still locked counts as open too.
// Advanced rewards count only with the pack. Both "the first step" and "nothing left" give 0, and
// in either case the list goes to its top.
int PassportPanel::FirstUnObtainIndex() const {
  PassportData& passports = Passports();
  for (int i = 0; i < model->list.Count(); ++i) {
    const int step = model->list[i]->id;
    if (!passports.IsObtain(model->passportId, step, EPassportRewardType::Normal)) return i;
    if (model->isPay && !passports.IsObtain(model->passportId, step, EPassportRewardType::Advance)) return i;
  }
  return 0;
}

void PassportPanel::MoveToUnObtainItem() {
  const int index = FirstUnObtainIndex();
  // One step before the open one stays visible above it: index 3 scrolls to 2, and index 1 scrolls
  // to 0.
  ui->listLoopView->ScrollToIndex(index == 0 ? 0 : std::min(model->list.Count(), index - 1));
}

void PassportPanel::FillCell(const engine::ListCell& shown) {
  const auto cell = ListItemCell::Of(shown).As<PassportCell>();
  if (!cell || !model || !model->list.HasIndex(shown.index)) return;
  cell->SetData(model->passportId, model->list[shown.index], model->isPay, model->conditionValue,
                {this, &PassportPanel::OnTapNormalReward}, {this, &PassportPanel::OnTapAdvanceReward});
}

// The record is written before the cell is drawn, since OnItemRender reads the claimed flag back
// from it; in the other order the item would still look claimable and take another tap.
void PassportPanel::OnTapNormalReward(engine::Ref<PassportCell> cell) {
  if (!cell || !cell->cfg) return;
  PropsManager::Instance().ShowGetEverythingPanel(cell->cfg->rewardn, /*isShowPanel=*/true, /*isAddReward=*/true);
  Passports().ObtainReward(model->passportId, cell->cfg->id, EPassportRewardType::Normal);
  cell->OnItemRender();
}

void PassportPanel::OnTapAdvanceReward(engine::Ref<PassportCell> cell) {
  if (!cell || !cell->cfg) return;
  PropsManager::Instance().ShowGetEverythingPanel(cell->cfg->rewarda, /*isShowPanel=*/true, /*isAddReward=*/true);
  Passports().ObtainReward(model->passportId, cell->cfg->id, EPassportRewardType::Advance);
  cell->OnItemRender();
}

void PassportPanel::OnTimeEnd() { Hide(); }

// Purchases of other packs arrive here too and are dropped by the id check. The model reads the
// record again before the view is drawn, or the buy button would stay. The list may also jump
// back: with the first three normal rewards claimed the open step was index 3, but with the pack
// it becomes 0 if that step's advanced reward is unclaimed.
void PassportPanel::OnPayHelpBuyEvent(engine::Ptr<const Korvel::PurchaseConfig> cfg) {
  if (!cfg || !model || !model->cfg || cfg->id != model->cfg->recharge) return;
  model->UpdateData();
  UpdateView();
}
