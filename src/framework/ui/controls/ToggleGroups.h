#pragma once

#include "engine/scene/Event.h"
#include "framework/ui/motion/UIPointer.h"

namespace engine {
class Label;
}

// A toggle, as its group sees it.
class IUIToggle {
 public:
  virtual void Toggle(bool isOn) = 0;
  // These two ask the group, which may refuse.
  virtual void ToggleOn() = 0;
  virtual void ToggleOff() = 0;
  // These two are the group's answer.
  virtual void OnSelect() = 0;
  virtual void OnUnSelect() = 0;
  virtual bool IsOn() const = 0;
  virtual int Id() const = 0;
  // Only the flag: nothing is shown and no event raised.
  virtual void SetIsOn(bool isOn) = 0;

 protected:
  ~IUIToggle() = default;
};

// Decides which of its toggles are on. They join when they wake, and the group settles them when it starts.
class IUIGroup : public engine::Component {
 public:
  using Member = engine::Ref<IUIToggle>;

  static void Describe(engine::Type<IUIGroup>& type);

  virtual void SetToggleOn(Member toggle) = 0;
  virtual void SetToggleOff(Member toggle) = 0;
  void SetToggleOnByIndex(int index) { SetToggleOn(GetToggle(index)); }
  void SetToggleOnById(int id) { SetToggleOn(GetToggleById(id)); }
  // Selects the toggle without raising the event.
  void SetCurrent(Member toggle, bool UnCheckPreToggle);
  // Selects as many members as may be on or, with `isForce`, all.
  void ToggleAll(bool isForce = false);
  void UncheckAll();
  // Puts every member that is on through `SetToggleOn`, and unselects the others.
  virtual void UpdateToggleState();

  void AddToggle(Member toggle);
  void RemoveToggle(Member toggle);
  Member GetToggle(int index) const { return items.HasIndex(index) ? items[index] : nullptr; }
  Member GetToggleById(int id) const;
  engine::List<Member> GetAllChecked() const;
  int GetToggleOnCount() const { return GetAllChecked().Count(); }
  int GetToggleOffCount() const { return items.Count() - GetToggleOnCount(); }
  void SetCheckMax(int count) { checkMax = count; }
  bool IsMax() const { return GetToggleOnCount() >= checkMax; }

  engine::Event<Member> OnValueChange;
  Member CurrentToggle;
  Member PreToggle;

 protected:
  virtual void OnInit() = 0;
  void Start() override { OnInit(); }
  // The members that still exist.
  engine::List<Member> Members() const;
  void Choose(Member toggle, bool replacesCurrent);

  int checkMax = std::numeric_limits<int>::max();
  engine::List<Member> items;
};

// Exactly one toggle is on.
class UIToggleGroup : public IUIGroup {
 public:
  void SetToggleOn(Member toggle) override { Choose(toggle, true); }
  void SetToggleOff(Member) override {}

 protected:
  void OnInit() override;
};

// Between a least and a most toggles are on. When it is full, a new choice replaces the last one or is refused.
class UICheckBoxGroup : public IUIGroup {
 public:
  static void Describe(engine::Type<UICheckBoxGroup>& type);

  void SetToggleOn(Member toggle) override;
  void SetToggleOff(Member toggle) override;
  // Leaves only this toggle selected, without events.
  void NotifyToggleOn(Member toggle);
  void InitToggles();
  // Brings the flags within the bounds.
  void UpdateValidCheckCount();
  void UpdateToggleState() override;

  int CheckMin() const { return isRadio ? 1 : m_checkMin; }
  int CheckMax() const { return isRadio ? 1 : m_checkMax; }
  bool CanOverWrite() const { return isRadio || canOverWrite; }

 protected:
  void OnInit() override;

 private:
  bool isRadio = true;
  int m_checkMin = 1;
  int m_checkMax = 99;
  bool canOverWrite = true;
};

// A toggle that shows its state by two marks, a page and a tint. Without a group, every tap flips it.
class UIToggleButton : public PointerListener, public IUIToggle {
 public:
  static void Describe(engine::Type<UIToggleButton>& type);

  void Click() { Toggle(!isOn); }
  void Toggle(bool on) override { on ? ToggleOn() : ToggleOff(); }
  void ToggleOn() override { owner ? owner->SetToggleOn(this) : OnSelect(); }
  void ToggleOff() override { owner ? owner->SetToggleOff(this) : OnUnSelect(); }
  void OnSelect() override { ShowState(true); }
  void OnUnSelect() override { ShowState(false); }
  bool IsOn() const override { return isOn; }
  int Id() const override { return id; }
  void SetIsOn(bool on) override { isOn = on; }

  int id = 0;
  bool SelectAble = true;
  engine::Ref<engine::Label> Lable;
  engine::Event<bool> onValueChanged;

 protected:
  void Awake() override;
  void DoPointer(PointerTrigger trigger, const engine::PointerEvent& event) override;

 private:
  void ShowState(bool on);

  bool isOn = false;
  engine::Ref<IUIGroup> owner;
  PointerTrigger SelectType = PointerTrigger::PointerDown;
  engine::Ref<engine::Node> checkMark, unCheckMark, panel;
  engine::Ref<engine::Graphic> graphic;
  engine::Color normalColor, selectColor;
};
