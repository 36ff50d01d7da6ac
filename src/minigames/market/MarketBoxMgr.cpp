/*
 * Runs the market box on one saved record, MarketBoxData, whose endTime decides whether a box
 * waits: ahead of now it does, at or behind now it has gone. IsShowBox corrects that time, answers
 * from it and, when asked, rolls a new box over the old record. PayAndOpen checks the price and
 * hands over to GetReward, which sets endTime to 0 but keeps the record, so Box still finds a
 * spent box. Changes are made on a new object that is then set in the save.
 */
#include "minigames/market/MarketBoxMgr.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/MarketRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/core/Math.h"
#include "engine/services/Random.h"
#include "framework/util/TimeTool.h"
#include "framework/util/UtilTool.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/market/MarketGameController.h"

engine::Shared<MarketBoxData> MarketBoxMgr::Box() { return GameData::MarketData()->GetMarketBoxData(); }

engine::Ptr<const Korvel::SuperboxConfig> MarketBoxMgr::BoxConfig(const MarketBoxData& box) {
  return GameDataHelp::Instance().GetSuperboxConfigById(box.cfgId);
}

int MarketBoxMgr::EndTime(const MarketBoxData& box) {
  return engine::ClampToInt(box.endTime - MarketGameController::NowSeconds());
}

int MarketBoxMgr::BoxOpenType(const MarketBoxData& box) {
  const auto row = BoxConfig(box);
  return row ? row->type : 0;
}

engine::Ptr<const Korvel::SuperboxConfig> MarketBoxMgr::GetMarketBoxConfig() {
  const auto level = MarketGameController::Instance().SuperLevelCfg();
  if (!level) return {};
  // prop counts in ten-thousandths: at 2500 the draws 0 to 2499 go on, a chance of one in four,
  // and at 0 none does.
  if (engine::Random::Range(0, 10000) >= level->prop) return {};
  engine::List<engine::Ptr<const Korvel::SuperboxConfig>> rows;
  engine::List<int> weights;
  for (const int id : level->box_id) {
    const auto row = GameDataHelp::Instance().GetSuperboxConfigById(id);
    // An id without a row is left out of both lists, so that weights[i] still belongs to rows[i].
    if (!row) continue;
    rows.push_back(row);
    weights.push_back(row->quality);
  }
  if (rows.empty()) return {};
  const int index = UtilTool::RandomIndex(weights);
  return rows.HasIndex(index) ? rows[index] : rows[0];
}

bool MarketBoxMgr::IsShowBox(bool isGetNewCfg) {
  auto box = Box();
  // A box that came on a clock that has been set back since would wait for longer than it lasts.
  if (const auto row = box ? BoxConfig(*box) : engine::Ptr<const Korvel::SuperboxConfig>()) {
    const int64_t kept = TimeTool::EndWithinLength(box->endTime, row->time, MarketGameController::NowSeconds());
    if (kept != box->endTime) {
      box = engine::MakeShared<MarketBoxData>(*box);
      box->endTime = kept;
      GameData::MarketData()->SetMarketBoxData(box);
    }
  }
  if (box && EndTime(*box) > 0) return true;
  if (!isGetNewCfg) return false;
  const auto row = GetMarketBoxConfig();
  if (!row) return false;
  auto made = engine::MakeShared<MarketBoxData>();
  made->cfgId = row->id;
  made->endTime = MarketGameController::NowSeconds() + row->time;
  GameData::MarketData()->SetMarketBoxData(made);
  return true;
}

void MarketBoxMgr::GetReward() {
  const auto box = Box();
  if (!box || EndTime(*box) <= 0) return;
  const auto row = BoxConfig(*box);
  auto opened = engine::MakeShared<MarketBoxData>(*box);
  opened->endTime = 0;
  // Saved as opened before anything is granted, so that no second tap or restart grants it again.
  GameData::MarketData()->SetMarketBoxData(opened);
  // When the row is missing the box has still been ended above, and nothing is granted.
  if (row && !row->reward.empty()) PropsManager::Instance().ShowGetEverythingPanel(row->reward, true, true);
}

bool MarketBoxMgr::PayAndOpen() {
  const auto box = Box();
  if (!box || EndTime(*box) <= 0) return false;
  const auto row = BoxConfig(*box);
  if (!row) return false;
  // The price is checked before anything changes, so a refusal leaves the box waiting with its
  // time running.
  if (!PropsManager::Instance().CheckRewardNum(row->param, true)) return false;
  GetReward();
  PropsManager::Instance().CostPropsList(row->param);
  return true;
}
