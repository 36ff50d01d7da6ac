#pragma once

#include "engine/scene/Event.h"
#include "framework/reddot/RedDotManager.h"
#include "framework/ui/panels/UIBind.h"

namespace Core {

// What the two kinds of badge share: they show the sum of their counters, and hide when there is nothing to show.
class RedDotBadge : public IRedDotItem {
 public:
  // With `isAnyShow` false, every counter must be above 0.
  void SetData(RedDotFuncId functionId, engine::List<RedDotFuncId> functionIds = {}, bool isAnyShow = true);
  int Count() const { return count; }

  RedDotFuncId GetFunctionId() const override { return functionId; }
  const engine::List<RedDotFuncId>& GetFunctionIds() const override { return functionIds; }
  void Hide() override { SetShown(false); }
  void Show() override { SetShown(true); }
  void UpdateRedState() override;

  std::string comment;
  bool isActive = false;
  engine::Event<RedDotBadge*> OnValueChange;

 protected:
  ~RedDotBadge() = default;
  void SetShown(bool shown);
  void WriteNumber();

  RedDotFuncId functionId = RedDotFuncId::none;
  engine::List<RedDotFuncId> functionIds;
  bool IsAnyShow = true;
  engine::Ref<engine::Node> redObj;
  engine::Ref<engine::Label> txtNum;
  int MaxShowNumber = 99;
  int count = 0;
};

// A badge in a template. It registers when it starts, and stays hidden until it has ids.
class RedDotItem : public UIBind, public RedDotBadge {
 public:
  static void Describe(engine::Type<RedDotItem>& type);

  void ResetData() { game::red().RemoveRedItem(*this); }
  int GetInstanceId() const override { return GetNode().InstanceId(); }
  bool IsValid() const override { return true; }
  std::string GetName() const override { return GetNode().Path(); }

 protected:
  void Start() override { game::red().AddRedItem(this); }
  void OnDestroy() override { ResetData(); }
};

// A badge for an owner that has no component of its own.
class IRedDotEntity : public engine::Object, public RedDotBadge {
 public:
  IRedDotEntity() { functionId = RedDotFuncId{-1}; }

  void Init();
  void Release();
  void SetRedObj(engine::Ref<engine::Node> obj);
  void SetTextCount(engine::Ref<engine::Label> text);
  void SetMaxShowNumber(int number);

  int GetInstanceId() const override { return redDotInstanceId; }
  bool IsValid() const override { return functionId > RedDotFuncId::none || !functionIds.empty(); }
  std::string GetName() const override { return redObj ? redObj->Path() : "ReddotEntity"; }

 private:
  int redDotInstanceId = 0;
};

class RedDotEntity : public IRedDotEntity {};

// On a panel's root: registers the badges below it, so that those on hidden pages count before they first show.
class AutoRegisterRedItem : public engine::Component {
 public:
  static void Describe(engine::Type<AutoRegisterRedItem>& type);
  // Lists the badges below that are not listed yet.
  void CollectItems();
  void ClearItems() { Items.clear(); }

 protected:
  void Awake() override;

 private:
  engine::List<engine::Ref<RedDotItem>> Items;
};

}  // namespace Core

// Shows one dot while any of the watched nodes is switched on.
class RedDotGroup : public engine::Component {
 public:
  static void Describe(engine::Type<RedDotGroup>& type);

  void SetRedObj(engine::Ref<engine::Node> obj) { redObj = obj; }
  void AddItem(engine::Ref<engine::Node> item);
  void RemoveItem(engine::Ref<engine::Node> item) { items.Remove(item); }
  void Show(bool shown);
  void Hide() { Show(false); }

 protected:
  void Awake() override;

 private:
  void Update() override;

  engine::Ref<engine::Node> redObj;
  engine::List<engine::Ref<engine::Node>> items;
  float interval = 1;
  float time = 0;
};

// Lets two buttons raise and lower a counter, for trying badges out.
class RedDotTest : public engine::Component {
 public:
  static void Describe(engine::Type<RedDotTest>& type);
  void AddRed() { game::red().AddRed(functionId, count); }
  void RemoveRed() { game::red().RemoveRed(functionId, count); }

 private:
  RedDotFuncId functionId{1};
  int count = 1;
};
