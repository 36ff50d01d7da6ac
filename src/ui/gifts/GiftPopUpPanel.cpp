/*
 * Draws a pop-up gift as a snake of steps and lets the player take them in order. A button puts
 * the offer's row in FuncGiftModel before the panel opens; UpdateView then sizes the grid, and
 * onItemRender works out the step of a cell and hands it to a FuncGiftItem. Progress is one number
 * in the save, the index of the last step taken, from which the lock, the taken mark and the
 * scroll position follow. A free step is taken here and a pack step by its delivery; both end in
 * UpdateView, which reads the save afresh.
 */
#include "ui/gifts/GiftPopUpPanel.h"

#include "data/config/ConfigHelpers.h"
#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Clock.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/IFuncButton.h"
#include "ui/shop/ShopTexts.h"
#include "ui/shop/iap/IAPManagerEx.h"

namespace {

constexpr int kLockedStepText = 900000019;
constexpr int kPageCells = 6;
constexpr int kSecondsOfAnEndedOffer = 50;

GiftPopData& PopGifts() { return GameData::Instance().giftPop(); }

// Without a record the answer is -1, one before the first step, which leaves step 0 open: -1 + 1
// is not below 0.
int ObtainIndexOf(int giftId) {
  const auto info = PopGifts().Get(giftId);
  return info ? info->obtainIndex : -1;
}

}  // namespace

// --- A step ---

void FuncGiftItem::Describe(engine::Type<FuncGiftItem>& type) {
  type.Base<UIBind>()
      .Required("imgBg", &FuncGiftItem::imgBg)
      .Required("imgIcon", &FuncGiftItem::imgIcon)
      .Required("txtNum", &FuncGiftItem::txtNum)
      .Required("objGet", &FuncGiftItem::objGet)
      .Required("btnBuy", &FuncGiftItem::btnBuy)
      .Required("txtBuy", &FuncGiftItem::txtBuy)
      .Field("packPrice", &FuncGiftItem::packPrice)
      .Required("txtFree", &FuncGiftItem::txtFree)
      .Required("objLock", &FuncGiftItem::objLock)
      .Required("objArrowRight", &FuncGiftItem::objArrowRight)
      .Required("objArrowDown", &FuncGiftItem::objArrowDown)
      .Action("OnTapBuy", &FuncGiftItem::OnTapBuy);
}

void FuncGiftItem::SetData(FuncGiftModel* giftModel, engine::Ptr<const Korvel::PurchaseConfig> pack, int item,
                           int count, int time, int gift, int step) {
  model = giftModel;
  iapCfg = std::move(pack);
  itemId = item;
  itemCount = count;
  openTime = time;
  giftId = gift;
  giftIndex = step;
  OnItemRender();
}

int FuncGiftItem::ObtainIndex() const { return ObtainIndexOf(giftId); }

void FuncGiftItem::OnItemRender() {
  ConfigEx::SetItemIcon(*imgIcon, itemId);
  if (model && model->cfg) EngineEx::SetSprite(imgBg, model->cfg->icoimg);
  txtNum->SetText(std::to_string(itemCount));
  txtBuy->SetActive(static_cast<bool>(iapCfg));
  // No money changes hands in this build: a pack step says so, as the shop's pack buttons do.
  if (packPrice && !engine::PurchaseService::Current().SellsForMoney())
    packPrice->SetText(Korvel::LocalizationManager::GetString(ShopText::kFree));
  txtFree->SetActive(!iapCfg);
  // With step 1 the last one taken, steps 0 and 1 show as obtained, step 2 is open (1 + 1 is not
  // below 2) and step 3 is locked (2 < 3). A locked step keeps its button, so that a tap can still
  // bring up the locked text.
  const int obtained = ObtainIndex();
  isLock = obtained + 1 < giftIndex;
  objLock->SetActive(isLock);
  btnBuy->GetNode().SetActive(obtained < giftIndex);
  objGet->SetActive(obtained >= giftIndex);
  if (view) UpdateArrow(view->CellCount());
}

void FuncGiftItem::UpdateArrow(int count) {
  const bool isLastCell = index + 1 == count;
  const bool isOddRow = row % 2 == 1;
  // The right arrow joins the two cells of a row, so column 0 alone shows it, and not when it is
  // the last cell and has no neighbour. Odd rows run from right to left, hence the mirrored scale
  // of -1.
  objArrowRight->SetActive(column == 0 && !isLastCell);
  objArrowRight->SetLocalScale(engine::Vec3(isOddRow ? -1.0f : 1.0f, 1, 1));
  // An odd row runs back, so its last step may stand in its first column: no arrow leads on from the last step.
  const bool isLastStep = model && model->cfg && giftIndex + 1 == model->cfg->recharge.Count();
  const bool isRowEnd = isOddRow ? column == 0 : column == GiftPopUpPanel::kColumns - 1;
  objArrowDown->SetActive(isRowEnd && !isLastCell && !isLastStep);
}

void FuncGiftItem::OnTapBuy() {
  if (isLock) return Toast::Show(kLockedStepText);
  if (!iapCfg) return OnTapFreeObtain();
  // Its delivery takes the step, grants its stack and tells the panel.
  if (ObtainIndex() < giftIndex) IAPManagerEx::Buy(iapCfg->id);
}

void FuncGiftItem::OnTapFreeObtain() {
  // A step is taken once, and only the open one.
  if (isLock || ObtainIndex() >= giftIndex) return;
  PopGifts().ObtainReward(giftId, giftIndex);
  PropsManager& props = PropsManager::Instance();
  props.GetReward(itemId, itemCount);
  props.ShowGetEverythingPanel(itemId, itemCount);
  // Comes last: it reads the progress recorded above, and drawing the grid again may bind this
  // cell to another step.
  if (view) view->UpdateView();
}

// --- The panel ---

void GiftPopUpPanel::Describe(engine::Type<GiftPopUpPanel>& type) {
  type.Base<BaseUI>()
      .Field("txtTime", &GiftPopUpPanel::txtTime)
      .Required("txtTitle", &GiftPopUpPanel::txtTitle)
      .Required("gridGridView", &GiftPopUpPanel::gridGridView)
      .Required("time", &GiftPopUpPanel::time)
      .Field("moveToIndex", &GiftPopUpPanel::moveToIndex);
}

void GiftPopUpPanel::Awake() {
  BaseUI::Awake();
  gridGridView->Init(0, {this, &GiftPopUpPanel::onItemRender});
}

void GiftPopUpPanel::OnEnable() {
  game::event().Add(this, MsgType::GiftPopPaySuccess, {this, &GiftPopUpPanel::GiftPopPaySuccess});
  if (const auto manager = game::manager()) manager->AddPauseAction({this, &GiftPopUpPanel::OnAppPause});
}

void GiftPopUpPanel::OnDisable() {
  game::event().RemoveAll(this);
  if (const auto manager = game::manager()) manager->RemovePauseAction({this, &GiftPopUpPanel::OnAppPause});
}

void GiftPopUpPanel::OnAppPause(bool paused) {
  if (paused || !model || !model->cfg) return;
  const auto info = PopGifts().Get(model->cfg->id);
  // An offer that ran out in the background must end here, before UpdateView, which would start
  // its countdown again with kSecondsOfAnEndedOffer. One still running gets its countdown set anew
  // from the clock.
  if (info && info->endTime < engine::Clock::UnixMilliseconds()) return OnEndTime();
  UpdateView();
}

void GiftPopUpPanel::OnShow(const std::any&) {
  model = &GetModel<FuncGiftModel>();
  if (!model->cfg) return Hide();
  UpdateView();
}

int GiftPopUpPanel::CellCount() const { return gridGridView->Count(); }

int GiftPopUpPanel::StepCount() const { return model && model->cfg ? model->cfg->recharge.Count() : 0; }

void GiftPopUpPanel::UpdateView() {
  if (!model || !model->cfg) return;
  const Korvel::GiftConfig& cfg = *model->cfg;
  gridGridView->SetCount(StepCount(), /*resetPosition=*/false);
  MoveToUnObtainItem();
  txtTitle->SetText(Korvel::LocalizationManager::GetString(cfg.name));
  int seconds = kSecondsOfAnEndedOffer;
  if (const auto info = PopGifts().Get(cfg.id)) {
    // Cut to whole seconds: 90,500 milliseconds left play as 90. A missing record, or an end a
    // second or more in the past, plays the fallback of 50; an end less than a second past is cut
    // to 0.
    const int64_t left = (info->endTime - engine::Clock::UnixMilliseconds()) / 1000;
    seconds = left < 0 ? kSecondsOfAnEndedOffer : static_cast<int>(left);
  }
  time->Play(seconds, 0, {}, {this, &GiftPopUpPanel::OnEndTime});
  // The offer's button on the home screen shows when nothing is left to take.
  if (const auto button = FuncBtnManager::Instance().Get(cfg.btn)) button->RefreshUI();
}

void GiftPopUpPanel::OnEndTime() {
  if (model && model->cfg) PopGifts().SetIsOpen(model->cfg->id, false);
  Hide();
}

void GiftPopUpPanel::GiftPopPaySuccess(int) { UpdateView(); }

// Integer division rounds the open step down to a multiple of 6: after step 3, (3 + 1) / 6 * 6 is
// 0; after step 5, 6 / 6 * 6 is 6, the start of the next page. With nothing taken, -1 gives 0.
int GiftPopUpPanel::PageOfStep(int obtainIndex) { return (obtainIndex + 1) / kPageCells * kPageCells; }

void GiftPopUpPanel::MoveToUnObtainItem() {
  if (!model || !model->cfg) return;
  gridGridView->ScrollToIndex(PageOfStep(ObtainIndexOf(model->cfg->id)));
}

void GiftPopUpPanel::Move() { gridGridView->ScrollToIndex(moveToIndex); }

// Even rows keep the cell's index and odd rows count backwards: in row 1, column 0 is step 3 and
// column 1 is step 2. The cap serves an odd last row with a single cell: of 3 steps, cell 2 would
// come out as step 3 and is held to 2.
int GiftPopUpPanel::StepOfCell(int row, int column, int index, int steps) {
  if (row % 2 == 0) return index;
  return std::min(2 * row - column + 1, steps - 1);
}

void GiftPopUpPanel::onItemRender(const engine::ListCell& cell) {
  if (!model || !model->cfg) return;
  const Korvel::GiftConfig& cfg = *model->cfg;
  const int steps = StepCount();
  const int step = StepOfCell(cell.row, cell.column, cell.index, steps);
  const engine::Ref<FuncGiftItem> item = cell.Get<FuncGiftItem>();
  cell.node->SetName("step" + std::to_string(step));
  // Place and view are set before SetData, because SetData draws at once and UpdateArrow needs
  // them.
  item->row = cell.row;
  item->column = cell.column;
  item->index = cell.index;
  item->SetView(this);
  // `recharge` holds one entry for each step, and 0 or less means the step is free. `reward` is a
  // flat list of item and count in turn: step 2 reads entries 4 and 5. A missing entry becomes 0.
  const int packId = cfg.recharge[step];
  const auto pack = packId > 0 ? Korvel::ConfigMgr::Get<Korvel::PurchaseConfig>(packId) : nullptr;
  const int pair = 2 * step;
  const int itemId = cfg.reward.HasIndex(pair) ? cfg.reward[pair] : 0;
  const int count = cfg.reward.HasIndex(pair + 1) ? cfg.reward[pair + 1] : 0;
  item->SetData(model, pack, itemId, count, 0, cfg.id, step);
}
