#pragma once

#include "engine/core/List.h"
#include "framework/core/singletons/SingletonBase.h"

// Refills the dice (item 6) on a timer up to the cap, also for the time the game was closed, and keeps the roll
// multiples that the dice held allow. The saved refresh time marks the start of the interval being counted, so the
// next start pays exactly the intervals that passed meanwhile. A refill may pass the cap; it then stops the timer.
class MonopolyDiceMgr : public SingletonBase<MonopolyDiceMgr> {
 public:
  // Once at game start, after the street manager's Init: pays the closed time, then counts down every frame. The time
  // the game spends in the background is paid the same way when it comes back.
  void Init();
  // Seconds to the next refill.
  int NowTime() const { return static_cast<int>(_nowTime); }
  bool IsAddDice() const { return _isAddDice; }
  const engine::List<int>& DiceRate() const { return _diceRate; }
  // Per frame while the game runs.
  void OnUpdate();

  // The frame step, for the update above and for tests.
  void CheckAddDice(float deltaTime);

 private:
  // Pays the whole intervals since the saved refresh time, up to the cap, and sets the countdown to the next one.
  void PayElapsed();
  void OnAppPause(bool pause);
  void OnAddDice();
  void OnMonopolyDice();
  void CheckDiceRate();
  int DiceHeld() const;

  float _nowTime = 0;
  float _tolTime = 0;
  bool _isAddDice = false;
  bool _listening = false;
  engine::List<int> _diceRate;
};
