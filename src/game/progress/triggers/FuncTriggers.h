#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"

namespace Korvel {
struct FuncTriggerConfig;
}

// The `type` of a trigger's row.
enum class FuncTriggerType { GameStart = 1, TaskFinish, FuncOpen, BattleLost };

// Where the sources send their triggers.
class IFuncTriggerManager {
 public:
  virtual void Trigger(int triggerId) = 0;

 protected:
  ~IFuncTriggerManager() = default;
};

// A source of triggers: it listens to one kind of event, and fires the row that names the event's value.
class IFuncTrigger : public engine::Object {
 public:
  void Init(IFuncTriggerManager& owner);
  // Fires the first row with this value, if any.
  void Trigger(int value);
  void Destroy();
  virtual bool IsNil() const { return isDispose; }
  virtual FuncTriggerType TriggerType() const = 0;

 protected:
  // Listens, with this source as the owner.
  virtual void OnInit() = 0;
  virtual void OnDestroy() {}

 private:
  engine::Ptr<IFuncTriggerManager> manager;
  engine::List<engine::Ptr<const Korvel::FuncTriggerConfig>> cfgs;
  bool isDispose = false;
};

// Fires with 0 when the game is entered.
class GameStartTrigger : public IFuncTrigger {
 public:
  FuncTriggerType TriggerType() const override { return FuncTriggerType::GameStart; }

 private:
  void OnInit() override;
  void OnEnterGame() { Trigger(0); }
};

// Fires with the id of a finished task.
class TaskTrigger : public IFuncTrigger {
 public:
  FuncTriggerType TriggerType() const override { return FuncTriggerType::TaskFinish; }

 private:
  void OnInit() override;
};

// Fires with the id of a feature that opened.
class FuncOpenTrigger : public IFuncTrigger {
 public:
  FuncTriggerType TriggerType() const override { return FuncTriggerType::FuncOpen; }

 private:
  void OnInit() override;
  void OnFuncOpen(int featureId);
};

// Fires after a lost street battle, with the number lost so far.
class BattleEndTrigger : public IFuncTrigger {
 public:
  FuncTriggerType TriggerType() const override { return FuncTriggerType::BattleLost; }

 private:
  void OnInit() override;
  void OnBattleEnd(bool isWin);
};
