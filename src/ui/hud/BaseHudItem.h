#pragma once

#include "engine/core/TextCodec.h"
#include "engine/scene/Node.h"
#include "framework/ui/panels/UIBind.h"
#include "game/restaurant/IHudAddProgress.h"

class FingerHudItem;
class HudAddProgressUI;

// The bubbles that a story task can point a finger at. Tables hold these numbers.
enum class HudItemType : int { None, Clean, CarryDish, Checkout, Order, Dishwashing, TaskDialog };
ENGINE_ENUM_NAMES(HudItemType, None, Clean, CarryDish, Checkout, Order, Dishwashing, TaskDialog)

// A small widget that floats over something in the world. `HudManager` takes it from its pool and gives it back; it
// keeps its fields from one use to the next. Its template is named as its class, and listed in HudPanel.xml.
class BaseHudItem : public UIBind {
 public:
  static void Describe(engine::Type<BaseHudItem>& type);

  virtual void OnShow(engine::Ref<engine::Node> followTarget);
  virtual void OnHide();
  // Every frame between the two, whether or not the item is active.
  virtual void OnUpdate() { UpdatePos(); }
  // The player is back from the street; items with a lifetime catch up.
  virtual void OnRestShow() {}
  // A tap has hurried the work by this share of its time.
  virtual void AddProgress(float /*progress*/) {}

  // Makes taps on this item hurry `work`, which may be null.
  void SetAddProgressHud(engine::Ref<IHudAddProgress> work, ProgressKind type);
  engine::Ref<IHudAddProgress> hudAddProgress() const { return _hudAddProgress; }
  // As a tap on the item's own button, for a tap on what the item stands over.
  void Hurry();
  void SetAddHudUI(engine::Ref<HudAddProgressUI> button) { _hudAddProgressUI = button; }

  HudItemType GetHudItemType() const { return hudItemType; }
  // Points a finger at this item when the current story task is about its kind.
  void RefreshUI();
  void UpdatePos();
  // The finger pointing at this item, while there is one.
  engine::Ref<FingerHudItem> Finger() const { return _hud.Get(); }

  void SetOriginParent(engine::Ref<engine::Node> parent) { originParent = parent; }
  void ResetOriginParent();
  // Lent out of the HUD to stand in a panel, whose own words it then says.
  bool IsLent() const { return originParent && GetNode().Parent() != originParent; }

 protected:
  // Gives this item back to its pool.
  void RemoveSelf();
  // Points a finger at this item, or takes it away, whatever the story task; a finger that the story task wants
  // stays.
  void PointFinger(bool points);

 private:
  HudItemType hudItemType = HudItemType::None;
  engine::Ref<engine::Node> fingerHudPos;
  engine::Lease<FingerHudItem> _hud;
  engine::Ref<engine::Node> _followTarget;
  engine::Ref<IHudAddProgress> _hudAddProgress;
  engine::Ref<HudAddProgressUI> _hudAddProgressUI;
  engine::Ref<engine::Node> originParent;
};

// The finger that points at the bubble a story task is about.
class FingerHudItem : public BaseHudItem {
 public:
  void OnShow(engine::Ref<engine::Node>) override {}
  void OnHide() override {}
};
