/*
 * Runs the board from the entry into a map to the end of a square's event. Init prepares the token
 * and the item pools and then spawns the map; GetPoint and GetControlPoint choose a point, hand it
 * to the token as steps, charge for it and report it. Three messages, listened to while the
 * component is enabled, pause the board for an event and release it again. Without a map or a
 * token, both rolls return 0 and cost nothing.
 */
#include "minigames/street/MonopolyGameController.h"

#include <fmt/core.h>

#include "data/config/rows/StreetRows.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/services/Random.h"
#include "framework/assets/Assets.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/items/LotteryManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyCardMgr.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyItemBuilder.h"
#include "minigames/street/board/MonopolyMap.h"
#include "minigames/street/board/MonopolyPlayer.h"
#include "minigames/street/board/MonopolyRole.h"
#include "online/analytics/Analytics.h"

void MonopolyGameController::Describe(engine::Type<MonopolyGameController>& type) {
  type.Base<engine::Component>()
      .Field("initMapPath", &MonopolyGameController::initMapPath)
      .Field("mapHolder", &MonopolyGameController::mapHolder)
      .Field("role", &MonopolyGameController::role)
      .Field("itemBuilder", &MonopolyGameController::itemBuilder);
}

void MonopolyGameController::OnEnable() {
  auto& events = game::event();
  events.Add(this, MsgType::MonopolyEventShow, {this, &MonopolyGameController::OnEventShow});
  events.Add(this, MsgType::EventPanelHide, {this, &MonopolyGameController::OnEventPanelHide});
  events.Add(this, MsgType::MonopolyEventEnd, {this, &MonopolyGameController::OnEventEnd});
}

void MonopolyGameController::OnDisable() {
  auto& events = game::event();
  events.Remove(MsgType::MonopolyEventShow, {this, &MonopolyGameController::OnEventShow});
  events.Remove(MsgType::EventPanelHide, {this, &MonopolyGameController::OnEventPanelHide});
  events.Remove(MsgType::MonopolyEventEnd, {this, &MonopolyGameController::OnEventEnd});
}

void MonopolyGameController::Init(engine::Shared<MonopolyMapData> data) {
  // The flag starts out true and SpawnMap refuses to work while it is set, so it has to be cleared
  // before the first map can appear.
  mapLoading = false;
  // A board entered anew waits for no event: the panels of the last visit were all put away on the way in.
  IsPause = false;
  if (role) role->Init(data);
  if (itemBuilder) {
    itemBuilder->ClearAllMoveItemObjs();
    // The items of the last visit go back before the new map is set up with the same builder.
    itemBuilder->ClearAllPlayerItemObjs();
  }
  const auto cfg = data ? data->MapCfg() : nullptr;
  // Without a map row nothing is spawned, and the board that was there before stays the current
  // one.
  if (cfg) SpawnMap(cfg->map_url, data);
}

void MonopolyGameController::SpawnMap(const std::string& mapPath, engine::Shared<MonopolyMapData> data) {
  if (mapLoading) return;
  mapLoading = true;
  if (currentMap) {
    // The squares must give up their items while they still exist, so this comes before their node
    // is destroyed.
    currentMap->RecycleAllGridItems();
    Assets::Destroy(engine::Ref<engine::Node>(&currentMap->GetNode()));
    // Cleared before the new map is made: if that fails, the rolls find no map and return 0
    // instead of using the destroyed one.
    currentMap = nullptr;
  }
  const engine::Ref<engine::Node> node = Assets::Instantiate(mapPath, mapHolder);
  if (node) {
    node->SetLocalPosition({0, 0, 0});
    node->SetActive(true);
    currentMap = node->GetComponent<MonopolyMap>();
  }
  if (currentMap) {
    // The map is initialised first, because the token is then placed on it.
    currentMap->Init(itemBuilder, data);
    if (role) role->ResetToMap(currentMap);
  }
  mapLoading = false;
}

// GetPoint and GetControlPoint do not look at `IsPause`, so a caller has to ask here first if a
// roll must wait for an open event.
bool MonopolyGameController::IsDice() const { return !IsPause && role && !role->IsMove() && role->StepCount() == 0; }

int MonopolyGameController::WeightedPoint(const engine::List<int>& dicePoints, int r) {
  for (int i = 0; i + 1 < dicePoints.Count(); i += 2) {
    // With the pairs (1, 10), (2, 20), (3, 30) and r = 35, the first two weights are taken off,
    // leaving 25 and then 5; 30 is at least 5, so the point is 3.
    if (dicePoints[i + 1] >= r) return dicePoints[i];
    r -= dicePoints[i + 1];
  }
  return 1;
}

int MonopolyGameController::GetPoint(int dice) {
  if (!currentMap || !role || role->IsMove() || role->StepCount() > 0) return 0;
  // Each source is asked only while the point is still 0 or less, so their order is their
  // priority.
  int point = dice;
  if (point <= 0) point = MonopolyCardMgr::Instance().GetCardDicePoint();
  const auto data = MonopolyMapMgr::Instance().OpenMapData();
  if (point <= 0 && data && data->IsInitDiceCount()) point = data->GetFixedDice();
  if (point <= 0) {
    const auto grid = role->Grid();
    const auto gridData = grid ? grid->GridData() : nullptr;
    const auto cfg = gridData ? gridData->GridCfg() : nullptr;
    const engine::List<int> points = cfg ? cfg->dice_points : engine::List<int>();
    int total = 0;
    // The weights stand at the odd places of the list. A square without points gives a total of 0
    // and an empty list, for which WeightedPoint returns 1.
    for (int i = 1; i < points.Count(); i += 2) total += points[i];
    point = WeightedPoint(points, total > 0 ? engine::Random::Range(0, total) : 0);
  }
  // The token waits, marked moving, until the die has settled.
  role->SetStartMoveState(true);
  role->SetMoveStep(point, true);
  PropsManager::Instance().AddProps(StreetItem::Dice, -MonopolyManager::Instance().RewardRate());
  TaskUtil::Send(TaskType::MonopolyRoll, {}, 1);
  ReportRoll(point);
  return point;
}

int MonopolyGameController::GetControlPoint(int dice) {
  if (!currentMap || !role || role->IsMove() || role->StepCount() > 0) return 0;
  MonopolyCardMgr::SpendOne(StreetItem::ControlDice);
  // The chosen point is taken as it is, without a look at cards, fixed dice or weights, and no
  // MonopolyRoll task is sent.
  role->SetStartMoveState(true);
  role->SetMoveStep(dice, true);
  ReportRoll(dice);
  return dice;
}

void MonopolyGameController::ReportRoll(int point) {
  lastPoint = point;
  const auto data = MonopolyMapMgr::Instance().OpenMapData();
  int stopCfgId = 0;
  if (currentMap && role && currentMap->MoveableGridsCount() > 0) {
    // The token has not walked yet, so its square is still the start of the roll. The ring wraps
    // round: from square 37 of 40 a 5 leads to (37 + 5) % 40 = 2.
    const int index = (role->GridIdx() + point) % currentMap->MoveableGridsCount();
    const auto grid = currentMap->GetMoveableGrid(index);
    if (grid && grid->GridData()) stopCfgId = grid->GridData()->_cfgId;
  }
  // The second argument joins the map's id and the id of the square the roll leads to, such as
  // "3,120"; either is 0 when it is not known.
  Analytics::game_dice(point, fmt::format("{0},{1}", data ? data->CfgId() : 0, stopCfgId));
}

void MonopolyGameController::SetMonopolyPlayerStep(int gridIdx) {
  if (!itemBuilder) return;
  for (const auto& figure : itemBuilder->PlayerItems()) {
    if (figure) figure->SetMoveStep(gridIdx, true);
  }
}

void MonopolyGameController::RecycleMonopolyPlayerItem(int gridId) {
  if (itemBuilder) itemBuilder->RecycleGridIndexMonopolyPlayerItem(gridId);
}

void MonopolyGameController::RecycleMonopolyPlayerItem(engine::Ref<MonopolyPlayer> figure) {
  if (itemBuilder && figure) itemBuilder->RecycleMonopolyPlayerItem(figure);
}

void MonopolyGameController::GiveBoxReward(int gridId) {
  if (!currentMap) return;
  if (const auto grid = currentMap->GetByIdMonopolyGrid(gridId)) {
    grid->ShowAsPaid();
    grid->GetBoxReward();
  }
}

engine::Ref<MonopolyGrid> MonopolyGameController::GetGridByCell(int cell) const {
  return currentMap ? currentMap->GetGridByCell(cell) : engine::Ref<MonopolyGrid>();
}

void MonopolyGameController::OnEventShow() { IsPause = true; }

void MonopolyGameController::OnEventPanelHide() { IsPause = false; }

void MonopolyGameController::OnEventEnd(bool isEnd) {
  // The merchant is a plain pointer that belongs to the event, so it is dropped with it, also when
  // the event was not finished.
  _merchant = nullptr;
  IsPause = false;
  if (!isEnd) return;
  const auto& lottery = MonopolyGlobal::Instance().LotteryData();
  const int chance = lottery.Count() > 0 ? lottery[0] : 0;
  // The draw runs from 0 to 9999, so a chance of 2500 pays on 0 to 2499, a quarter of the events,
  // and a chance of 0 pays on none.
  if (engine::Random::Range(0, 10000) >= chance || lottery.Count() < 2) return;
  // A staff member or dish is applied by the draw itself; only items and cards are granted here.
  const LotteryManager::Prize prize = LotteryManager::Instance().Draw(lottery[1]);
  if (prize.isOwed) {
    // This panel also grants the prize, as `isAddReward` asks, so there is no AddProps call beside
    // it.
    PropsManager::Instance().ShowGetEverythingPanel(PropsManager::Pairs{prize.record.itemId, prize.record.num},
                                                    /*isShowPanel=*/true, /*isAddReward=*/true);
  } else if (prize.record.isShow) {
    PropsManager::Instance().ShowItemPanel({prize.record});
  }
}
