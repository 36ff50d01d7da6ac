#include "minigames/market/MarketGridBoard.h"

#include <algorithm>
#include <cmath>

#include "data/config/rows/MarketRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/TimeTool.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGameGlobal.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketUICell.h"
#include "online/ads/ADMgr.h"
#include "ui/rewards/FlyCell.h"

namespace {

constexpr int kStuckWithShelfText = 2150012;
constexpr int kStuckText = 2150013;
constexpr int kStuckForTheDayText = 2150015;
constexpr int kStuckShelfOnlyText = 2150019;  // the day's new goods are used up; the extra shelf is not
constexpr int kShelfClosedText = 2150020;     // the extra shelf has closed with the new goods
constexpr int kHowToClears = 1;               // a first clear shows that the player knows how the shelves play

}  // namespace

void MarketGridBoard::Describe(engine::Type<MarketGridBoard>& type) {
  type.Base<Component>()
      .Required("gridBuilder", &MarketGridBoard::gridBuilder)
      .Field("refreshShopTime", &MarketGridBoard::refreshShopTime)
      .Field("refreshShopNode", &MarketGridBoard::refreshShopNode)
      .Field("adGridNode", &MarketGridBoard::adGridNode)
      .Field("howToNode", &MarketGridBoard::howToNode)
      .Field("stuckNode", &MarketGridBoard::stuckNode)
      .Field("stuckText", &MarketGridBoard::stuckText)
      .Field("refreshOneItemFlyTime", &MarketGridBoard::refreshOneItemFlyTime)
      .Field("gridWaitTime", &MarketGridBoard::gridWaitTime);
}

void MarketGridBoard::OnEnable() {
  game::event().Add(this, MsgType::MarketItemRemove, {this, &MarketGridBoard::OnItemRemove});
  game::event().Add(this, MsgType::MarketLevelUp, {this, &MarketGridBoard::OnLevelUp});
  game::event().Add(this, MsgType::MarketDead, {this, &MarketGridBoard::OnDead});
  game::event().Add(this, MsgType::MarketUIShowOnMatch, [this] {
    ShowShelfOffer();
    ShowStuck();
  });
  game::event().Add(this, MsgType::MarketCheckMatch, {this, &MarketGridBoard::ShowStuck});
  game::event().Add(this, MsgType::MarketRestGroupTipsAnim, {this, &MarketGridBoard::ResetTips});
  game::event().Add(this, MsgType::MarketRefresh, [this] { OnRefreshAllCell(true); });
  game::event().Add(this, MsgType::ItemFly, {this, &MarketGridBoard::OnGridFly});
  game::event().Add(this, MsgType::ItemFlyOver, {this, &MarketGridBoard::OnGridFlyOver});
  // What changed while the board was away is not missed.
  if (shown) ShowStuck();
}

void MarketGridBoard::OnDisable() {
  game::event().RemoveAll(this);
  // A fly-in cut short: the goods are on the board already, only their flight is lost.
  if (flyingIn) EndFlyIn();
}

void MarketGridBoard::OnShow() {
  shown = true;
  MarketGameController& controller = MarketGameController::Instance();
  controller.gridBuilder = gridBuilder;
  marketItemRemoveComplete = false;
  ResetTips();
  gridBuilder->Initialization(controller.rowCount, controller.colCount);
  game::event().Send(MsgType::MarketUIShowOnMatch);
  InitRefreshShopTime();
  ShowShelfOffer();
  ShowHowTo();
  ShowStuck();
}

void MarketGridBoard::ResetTips() {
  if (gridBuilder) gridBuilder->OnStopTipsScaleAnim(gridTipsIds);
  gridTipsIds.clear();
  tipsTime = gridWaitTime;
  isPlayTipsAnim = false;
}

void MarketGridBoard::InitRefreshShopTime() {
  MarketGameController& controller = MarketGameController::Instance();
  const int left = controller.RefreshShopTimeLeft();
  if (left <= 0 && (controller.IsClearOver() || IsStuckForTheDay())) {
    OnRefreshAllCell(false);
  } else {
    nowShopTime = static_cast<float>(left);
  }
}

void MarketGridBoard::OnItemRemove() {
  marketItemRemoveComplete = true;
  ShowHowTo();
  ShowStuck();
  MarketGameController& controller = MarketGameController::Instance();
  if (!controller.IsClearOver()) return;
  controller.RestRefreshShopTime();
  nowShopTime = static_cast<float>(MarketGameGlobal::Instance().AutoRefreshShopTime);
}

// The wait of a used-up board runs in every frame, so that it ends while the player looks at it.
void MarketGridBoard::CheckRefreshShopTime(float dt) {
  if (refreshShopNode) refreshShopNode->SetActive(waitsForGoods && !flyingIn);
  if (!waitsForGoods || flyingIn) return;
  nowShopTime -= dt;
  if (refreshShopTime) refreshShopTime->SetText(TimeTool::FormatTimeStr(std::max(0, static_cast<int>(nowShopTime))));
  if (nowShopTime <= 0) OnRefreshAllCell(true);
}

void MarketGridBoard::CheckTips(float dt) {
  if (isPlayTipsAnim || flyingIn) return;
  tipsTime -= dt;
  if (tipsTime >= 0) return;
  isPlayTipsAnim = true;
  gridTipsIds = MarketGameController::Instance().GetGridTipsPosList();
  gridBuilder->OnPlayTipsScaleAnim(gridTipsIds);
}

void MarketGridBoard::Update() {
  // Idle until the screen hands it the board.
  if (!shown) return;
  const float dt = engine::Time::DeltaTime();
  CheckRefreshShopTime(dt);
  marketItemRemoveComplete = false;
  CheckTips(dt);
  // The screen lays its rows out after the board is shown, and again for another window's size.
  if (howToNode && howToNode->IsActiveSelf()) PlaceHowTo();
}

void MarketGridBoard::OnLevelUp() {
  MarketGameController& controller = MarketGameController::Instance();
  // The new shelves open at once; their cells take goods when the screen rebinds them after the running clear.
  if (const auto row = controller.SuperLevelCfg()) {
    for (const int shelf : row->unlock) {
      if (const auto view = gridBuilder->GetMarketGridUIGroup(shelf - 1)) view->SetUnlockState(true);
    }
  }
  TaskUtil::Send(TaskType::MarketLevel, {}, controller.Level());
  ShowShelfOffer();
}

void MarketGridBoard::OnDead() {
  // The special shelf comes onto the board at once, locked, with its offer over it.
  for (const auto& shelf : gridBuilder->MarketGridUIGroups()) {
    if (shelf && shelf->IsSpecialGrid()) shelf->SetUnlockState(GameData::MarketData()->GetIsUnlockSpecialGrid());
  }
  ShowShelfOffer();
  // With the day's ads used up, the wait for new goods starts now.
  if (IsStuckForTheDay()) {
    MarketGameController::Instance().RestRefreshShopTime();
    nowShopTime = static_cast<float>(MarketGameGlobal::Instance().AutoRefreshShopTime);
  }
  ShowStuck();
}

bool MarketGridBoard::IsStuck() const {
  return GameData::MarketData()->GetIsDead() && MarketGameController::Instance().IsBoardDead();
}

bool MarketGridBoard::CanRefreshByAd() {
  const auto refresh = ADMgr::Instance().GetADData(ADId::ShelfRefresh);
  return refresh && refresh->Limit() > 0;
}

bool MarketGridBoard::IsStuckForTheDay() const {
  if (!IsStuck()) return false;
  const auto shelf = ADMgr::Instance().GetADData(ADId::FreeShelf);
  const bool shelfLeft = !GameData::MarketData()->GetIsUnlockSpecialGrid() && shelf && shelf->Limit() > 0;
  return !CanRefreshByAd() && !shelfLeft;
}

// A stuck board says so for as long as it stays stuck, and names the way on that is left. Whether the board waits for
// new goods is settled here too: both change only with a move, a clear, a deal or an opened shelf.
void MarketGridBoard::ShowStuck() {
  const bool forTheDay = IsStuckForTheDay();
  waitsForGoods = MarketGameController::Instance().IsClearOver() || forTheDay;
  if (!stuckNode) return;
  const bool stuck = IsStuck();
  stuckNode->SetActive(stuck);
  if (!stuck || !stuckText) return;
  const bool canOpenShelf = adGridNode && adGridNode->IsActiveSelf() && !forTheDay;
  const bool canRefresh = CanRefreshByAd();
  int text = kStuckText;
  if (forTheDay) {
    text = kStuckForTheDayText;
  } else if (canOpenShelf) {
    text = canRefresh ? kStuckWithShelfText : kStuckShelfOnlyText;
  }
  stuckText->SetText(Korvel::LocalizationManager::GetString(text));
  // With no ad left the wait for new goods is the way out, and it shows on its own.
  if (const auto arrow = stuckNode->Find("arrow")) arrow->SetActive(!forTheDay);
}

void MarketGridBoard::ShowHowTo() {
  if (!howToNode) return;
  const bool firstLevel = MarketGameController::Instance().Level() <= 1;
  howToNode->SetActive(firstLevel && GameData::Instance().GetMarketCount() < kHowToClears);
  if (howToNode->IsActiveSelf()) PlaceHowTo();
}

// The word stands just under the shelves, open and locked, over the prize bar that the first clear starts to fill:
// it hides no shelf and goes with that clear.
void MarketGridBoard::PlaceHowTo() {
  constexpr float kGap = 6;
  const auto strip = howToNode->GetComponent<engine::RectTransform>();
  const auto cells = gridBuilder ? gridBuilder->GetNode().GetComponent<engine::RectTransform>() : nullptr;
  if (!strip || !cells) return;
  const engine::Rect own = strip->WorldRect();
  if (own.Height() <= 0) return;
  // The rectangles are measured on the screen; the strip moves in its parent's units.
  const float perUnit = strip->LocalRect().Height() / own.Height();
  const float shift = (cells->WorldRect().min.y - own.max.y) * perUnit - kGap;
  if (std::abs(shift) < 0.5f) return;
  engine::Vec2 at = strip->AnchoredPosition();
  at.y += shift;
  strip->SetAnchoredPosition(at);
}

// The offer of the special shelf stands on a stuck board until the shelf is open: then its goods are what the
// player looks at, and a second ad would open nothing.
void MarketGridBoard::ShowShelfOffer() {
  const auto market = GameData::MarketData();
  if (adGridNode) adGridNode->SetActive(market->GetIsDead() && !market->GetIsUnlockSpecialGrid());
}

void MarketGridBoard::OnRefreshAllCell(bool isBtn) {
  MarketGameController& controller = MarketGameController::Instance();
  if (flyingIn) {
    StopAllRoutines();
    flyingIn = false;
  }
  ResetTips();
  gridBuilder->FinishAllClears();
  // The extra shelf is for the board it opened on: it goes with the new goods, and the player is told so.
  const bool closesShelf = GameData::MarketData()->GetIsUnlockSpecialGrid();
  controller.RefreshBoard();
  if (closesShelf) Toast::Show(kShelfClosedText);
  game::event().Send(MsgType::MarketUIShowOnMatch);
  ShowShelfOffer();
  ShowStuck();
  nowShopTime = static_cast<float>(MarketGameGlobal::Instance().AutoRefreshShopTime);
  if (isBtn && GetNode().IsActiveInHierarchy()) {
    controller.IsMove = false;
    gridBuilder->HideAllCellData();
    flyingIn = true;
    flights.clear();
    StartRoutine(FlyIn());
  } else {
    controller.IsMove = true;
  }
}

engine::Routine MarketGridBoard::FlyIn() {
  const auto saved = MarketGameController::Instance().CellDatas();
  int depth = 0;
  for (const auto& [pos, list] : *saved) {
    if (list) depth = std::max(depth, list->Count());
  }
  for (int i = depth - 1; i >= 0; --i) {
    for (const auto& [pos, list] : *saved) {
      if (!list || !list->HasIndex(i)) continue;
      const auto cell = gridBuilder->CellAt(pos);
      if (!cell) continue;
      const int id = (*list)[i];
      if (id == 0) {
        cell->FlyRefresh();
        continue;
      }
      flights.push_back(cell);
      game::event().Send(MsgType::MarketAddGridFly, id, cell);
      co_await engine::WaitSeconds(refreshOneItemFlyTime);
    }
  }
  // Whatever has not landed after a while is taken as landed.
  float waited = 0;
  while (!flights.empty() && waited < flyInGrace) {
    co_await engine::WaitSeconds(0.1f);
    waited += 0.1f;
  }
  EndFlyIn();
}

void MarketGridBoard::OnGridFly(FlyType type, engine::Ref<engine::Node> end) {
  if (!flyingIn || type != FlyType::Supermarket || !end) return;
  Landed(end->GetComponent<MarketUICell>());
}

// The last good of a burst lands without naming its cell: it is the oldest one still in the air.
void MarketGridBoard::OnGridFlyOver(FlyType type, engine::Ref<FlyCell>) {
  if (!flyingIn || type != FlyType::Supermarket || flights.empty()) return;
  Landed(flights[0]);
}

void MarketGridBoard::Landed(const engine::Ref<MarketUICell>& cell) {
  const int index = flights.IndexOf(cell);
  if (index < 0) return;
  flights.RemoveAt(index);
  cell->FlyRefresh();
}

void MarketGridBoard::EndFlyIn() {
  flyingIn = false;
  flights.clear();
  MarketGameController::Instance().IsMove = true;
  game::event().Send(MsgType::MarketUIShowOnMatch);
}
