/*
 * Hands out dice from a countdown in memory whose start is kept in the save. PayElapsed settles
 * the time that passed without frames, CheckAddDice counts the frames down to OnAddDice, and
 * OnMonopolyDice reacts when the number of dice changes. The saved start and `_nowTime` describe
 * the same interval, so code that changes one has to keep the other in step.
 */
#include "minigames/street/MonopolyDiceMgr.h"

#include <cmath>
#include <cstdint>

#include "data/save/GameData.h"
#include "engine/core/Time.h"
#include "framework/core/Game.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/util/TimeTool.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/StreetTypes.h"
#include "online/GameTime.h"

namespace {

int64_t DiceClockNow() { return TimeTool::GetTimeStamp(GameTime::UtcNow()); }

}  // namespace

int MonopolyDiceMgr::DiceHeld() const { return PropsManager::Instance().GetPropsCount(StreetItem::Dice); }

void MonopolyDiceMgr::Init() {
  _tolTime = MonopolyManager::Instance().DiceTime();
  // The listener comes later, so these grants do not restart the interval.
  if (GameData::Instance().GetMonopolyRefreshDiceTime() == 0)
    PropsManager::Instance().AddProps(StreetItem::Dice, MonopolyGlobal::Instance().DiceMaxNum());
  PayElapsed();
  CheckDiceRate();
  game::update().Add(this);
  // Init may run again: the flag keeps the handler from being added twice, and the pause action
  // below is removed before it is added for the same reason.
  if (!std::exchange(_listening, true)) {
    game::event().Add(this, MsgType::MonopolyDiceChange, {this, &MonopolyDiceMgr::OnMonopolyDice});
  }
  if (const auto manager = game::manager()) {
    manager->RemovePauseAction({this, &MonopolyDiceMgr::OnAppPause});
    manager->AddPauseAction({this, &MonopolyDiceMgr::OnAppPause});
  }
}

// A frame's time is capped after a stall, so the hours in the background would otherwise count for a third of a second.
void MonopolyDiceMgr::OnAppPause(bool pause) {
  if (pause) return;
  PayElapsed();
  CheckDiceRate();
}

void MonopolyDiceMgr::PayElapsed() {
  const MonopolyGlobal& global = MonopolyGlobal::Instance();
  GameData& save = GameData::Instance();
  const int64_t now = DiceClockNow();
  // A clock set back since the interval began leaves its start ahead of now. The interval starts again from now, or
  // no die would come until the clock had caught up.
  if (save.GetMonopolyRefreshDiceTime() > now) save.SetMonopolyRefreshDiceTime(now);
  const int64_t t0 = save.GetMonopolyRefreshDiceTime();
  const int cap = global.DiceMaxNum();
  const int count = DiceHeld();
  // A full store counts no time, and an interval of 0 must not reach the division below. The start
  // moves to now, so that the time spent full is not paid out later.
  if (count >= cap || _tolTime <= 0) {
    _isAddDice = false;
    save.SetMonopolyRefreshDiceTime(now);
    _nowTime = _tolTime;
  } else {
    _isAddDice = true;
    const float elapsed = static_cast<float>(now - t0);
    const float rest = std::fmod(elapsed, _tolTime);
    const float k = elapsed / _tolTime;
    if (k <= 0) {
      _nowTime = _tolTime - rest;
    } else {
      // With an interval of 600 s, 1500 s elapsed and 1 die per refill, 2 intervals are paid, the
      // saved start moves on by 1200 s and 300 s stay on the countdown. The started interval is
      // thus not lost.
      const int intervals = static_cast<int>(k);
      const int n = global.DiceNum() * intervals;
      const int missing = cap - count;
      if (n < missing) {
        save.SetMonopolyRefreshDiceTime(t0 + static_cast<int64_t>(_tolTime * static_cast<float>(intervals)));
        _nowTime = _tolTime - rest;
        if (n > 0) PropsManager::Instance().AddProps(StreetItem::Dice, n);
      } else {
        // The refill reaches the cap, so the surplus is dropped: with 3 dice missing and 5 earned,
        // 3 are added and the timer stops.
        _isAddDice = false;
        save.SetMonopolyRefreshDiceTime(now);
        _nowTime = _tolTime;
        PropsManager::Instance().AddProps(StreetItem::Dice, missing);
      }
    }
  }
}

void MonopolyDiceMgr::OnUpdate() { CheckAddDice(engine::Time::DeltaTime()); }

void MonopolyDiceMgr::CheckAddDice(float deltaTime) {
  if (!_isAddDice) return;
  _nowTime -= deltaTime;
  if (_nowTime <= 0) OnAddDice();
}

void MonopolyDiceMgr::OnAddDice() {
  if (DiceHeld() >= MonopolyGlobal::Instance().DiceMaxNum()) _isAddDice = false;
  _nowTime = _tolTime;
  GameData::Instance().SetMonopolyRefreshDiceTime(DiceClockNow());
  PropsManager::Instance().AddProps(StreetItem::Dice, MonopolyGlobal::Instance().DiceNum());
  CheckDiceRate();
}

void MonopolyDiceMgr::OnMonopolyDice() {
  // Equal whole seconds mean that the countdown has not begun to run, as after a full store. The
  // interval then starts with this change; one already under way keeps its start.
  if (static_cast<int>(_nowTime) == static_cast<int>(_tolTime)) {
    GameData::Instance().SetMonopolyRefreshDiceTime(DiceClockNow());
  }
  _isAddDice = DiceHeld() < MonopolyGlobal::Instance().DiceMaxNum();
  CheckDiceRate();
}

void MonopolyDiceMgr::CheckDiceRate() {
  _diceRate.clear();
  const auto& multiples = MonopolyGlobal::Instance().DiceMultiple();
  const int held = DiceHeld();
  // The list holds pairs of multiple and dice needed. With (1, 1), (2, 10), (5, 50) and 12 dice
  // held, the multiples 1 and 2 are allowed.
  for (int i = 0; i + 1 < multiples.Count(); i += 2) {
    if (held >= multiples[i + 1]) _diceRate.push_back(multiples[i]);
  }
}
