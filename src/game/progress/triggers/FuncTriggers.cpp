/*
 * Carries game events to the trigger manager as row ids. Init picks the config rows of the
 * source's own type and then lets it subscribe; each event's value goes through Trigger, which
 * looks it up among those rows. Destroy drops the subscriptions.
 */
#include "game/progress/triggers/FuncTriggers.h"

#include "data/config/ConfigTables.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/features/FeatureNews.h"

void IFuncTrigger::Init(IFuncTriggerManager& owner) {
  manager = &owner;
  isDispose = false;
  // Picked before OnInit subscribes, so the first event already finds its rows.
  cfgs = game::cfg().FuncTriggerConfig().DataList().Where(
      [&](auto row) { return row->type == static_cast<int>(TriggerType()); });
  OnInit();
}

void IFuncTrigger::Trigger(int value) {
  if (const auto fired = cfgs.Find([&](auto row) { return row->value == value; })) manager->Trigger(fired->id);
}

void IFuncTrigger::Destroy() {
  isDispose = true;
  game::event().RemoveAll(this);
  OnDestroy();
}

void GameStartTrigger::OnInit() {
  game::event().Add(this, Core::Event::EventId::OnEnterGame, {this, &GameStartTrigger::OnEnterGame});
}

void TaskTrigger::OnInit() { game::event().Add(this, MsgType::TaskFinish, {this, &TaskTrigger::Trigger}); }

void FuncOpenTrigger::OnInit() { game::event().Add(this, MsgType::FuncOpen, {this, &FuncOpenTrigger::OnFuncOpen}); }

// A feature's trigger fires on the first word of its opening, not again on the echo.
void FuncOpenTrigger::OnFuncOpen(int featureId) {
  if (!FeatureNews::IsEcho()) Trigger(featureId);
}

void BattleEndTrigger::OnInit() {
  game::event().Add(this, MsgType::MonopolyBattleEnd, {this, &BattleEndTrigger::OnBattleEnd});
}

void BattleEndTrigger::OnBattleEnd(bool isWin) {
  // The count must equal a row's value: after 3 losses only a row with 3 fires, and a count
  // without a row does nothing.
  if (!isWin) Trigger(GameData::MonopolyData()->GetBattleLoseCount());
}
