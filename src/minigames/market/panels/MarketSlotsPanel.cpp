/*
 * Runs the market's draw visit on a FruitSlots wheel. OnShow loads the lottery rows, fills the
 * lamps from the first one and starts a spin without taking a price. Each MsgType::FruitSlotsEnd
 * then leads OnFruitSlotsEnd to take the bar item, list and log the prizes, advance lotteryCount
 * and hand the wheel the next price. lotteryCount is the row index that these steps share. The
 * handler is registered only between OnEnable and OnDisable, so closing settles a running spin
 * before hiding.
 */
#include "minigames/market/panels/MarketSlotsPanel.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/MarketRows.h"
#include "data/save/GameData.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/items/LotteryManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/slots/FruitSlots.h"
#include "online/analytics/Analytics.h"
#include "ui/widgets/CheckList.h"

namespace {

constexpr int kDiamond = 2;

// The static empty list gives the returned reference something to refer to when the row is
// missing; the loops over pairs then simply do not run.
const engine::List<int>& FirstDrawLamps() {
  static const engine::List<int> none;
  const auto row = Korvel::ConfigMgr::Get<Korvel::GlobalConfig>(Korvel::EnumGlobal::FirstLotteryGift);
  return row ? row->list : none;
}

// The prizes won so far, as the list of items below the wheel shows them.
void ShowWon(CheckList& list, const engine::List<RewardItemData>& won) {
  engine::List<int> ids;
  engine::List<int> amounts;
  for (const RewardItemData& prize : won) {
    ids.push_back(prize.itemId);
    amounts.push_back(prize.num);
  }
  list.Show2(ids, amounts);
}

}  // namespace

void MarketSlotsPanel::Describe(engine::Type<MarketSlotsPanel>& type) {
  type.Base<BaseUI>()
      .Required("fruitSlots", &MarketSlotsPanel::fruitSlots)
      .Required("checkList", &MarketSlotsPanel::checkList)
      .Action("HidePanel", &MarketSlotsPanel::HidePanel);
}

void MarketSlotsPanel::OnEnable() {
  game::event().Add(this, MsgType::FruitSlotsEnd, {this, &MarketSlotsPanel::OnFruitSlotsEnd});
}

void MarketSlotsPanel::OnDisable() { game::event().RemoveAll(this); }

void MarketSlotsPanel::OnShow(const std::any&) {
  lotteryCount = 0;
  items.clear();
  ShowWon(*checkList, items);
  marketLotteryConfigs = GameDataHelp::Instance().GetAllMarketLotteryConfig();
  maxLotteryCount = marketLotteryConfigs.Count();
  fruitSlots->Init(maxLotteryCount);
  isFirstMarketLottery = GameData::Instance().GetIsFirstMarketLottery();
  RefreshUI();
  // With no rows there is nothing to spin for, and CurrentRow would index an empty list.
  if (marketLotteryConfigs.empty()) return;
  int lamp = -1;
  if (isFirstMarketLottery) {
    const auto forced = Korvel::ConfigMgr::Get<Korvel::GlobalConfig>(Korvel::EnumGlobal::FirstLotteryItem);
    lamp = forced ? forced->value : -1;
  }
  fruitSlots->OnRotate(lamp);
  // The member keeps the value read above, so later refreshes of this visit still take their pairs
  // from FirstDrawLamps.
  GameData::Instance().SetIsFirstMarketLottery();
}

const Korvel::MarketLotteryConfig& MarketSlotsPanel::CurrentRow() {
  // After the last spin the index has run past the table: with 3 rows it becomes 3 and is set back
  // to 2, so the last row stays in use. Callers check for an empty table first.
  lotteryCount = std::clamp(lotteryCount, 0, std::max(0, maxLotteryCount - 1));
  return *marketLotteryConfigs[lotteryCount];
}

void MarketSlotsPanel::RefreshUI() {
  if (marketLotteryConfigs.empty()) return;
  const Korvel::MarketLotteryConfig& row = CurrentRow();
  // A row without a full item and amount pair counts as a price of zero diamonds.
  const int costId = row.cost.Count() >= 2 ? row.cost[0] : kDiamond;
  const int costNum = row.cost.Count() >= 2 ? row.cost[1] : 0;
  SetLotteryData(row);
  fruitSlots->UpdateSlotsItems(lotterys, costId, costNum, weights);
  fruitSlots->RefreshUI();
}

void MarketSlotsPanel::SetLotteryData(const Korvel::MarketLotteryConfig& row) {
  const engine::List<int>& pairs = isFirstMarketLottery ? FirstDrawLamps() : row.lottery;
  weights.clear();
  // The list is flat, id then weight: {5, 10, 7, 30} gives the weights 10 and 30 here and the ids
  // 5 and 7 below. A last number without a partner is skipped.
  for (int i = 0; i + 1 < pairs.Count(); i += 2) weights.push_back(pairs[i + 1]);
  // The lamps keep the prizes of the visit's first spin; only weights and price follow the row.
  if (lotteryCount != 0) return;
  lotterys.clear();
  for (int i = 0; i + 1 < pairs.Count(); i += 2)
    lotterys.push_back(LotteryManager::Instance().GetLotteryData(pairs[i]));
}

void MarketSlotsPanel::OnFruitSlotsEnd(const engine::List<RewardItemData>& won) {
  if (marketLotteryConfigs.empty()) return;
  // Each draw empties the replenishment bar that opened it.
  if (const auto level = MarketGameController::Instance().SuperLevelCfg(); level && level->Refresh.Count() >= 2) {
    const int item = level->Refresh[0];
    const int held = PropsManager::Instance().GetPropsCount(item);
    // Takes the larger of the two amounts, so no surplus carries over: with 100 configured and 130
    // held, 130 go.
    PropsManager::Instance().AddProps(item, -std::max(level->Refresh[1], held));
  }
  // Read before lotteryCount moves on, so the logged price is that of the spin that just ended.
  const Korvel::MarketLotteryConfig& row = CurrentRow();
  const int price = row.cost.Count() >= 2 ? row.cost[1] : 0;
  for (const RewardItemData& prize : won) {
    items.push_back(prize);
    Analytics::game_market_slot(prize.itemId, prize.num, price);
  }
  ShowWon(*checkList, items);
  ++lotteryCount;
  RefreshUI();
  game::event().Send(MsgType::MarketFruitSlotsEnd);
}

void MarketSlotsPanel::HidePanel() {
  // Must come before the clear and Hide: GetReward sends the FruitSlotsEnd that adds the prize to
  // items, and OnDisable drops the handler.
  fruitSlots->GetReward();
  items.clear();
  ShowWon(*checkList, items);
  Hide();
}
