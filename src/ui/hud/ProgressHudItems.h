#pragma once

#include "engine/core/Ptr.h"
#include "game/restaurant/RestaurantEnums.h"
#include "ui/hud/BaseHudItem.h"

class CookData;

// A bar that fills while some timed work runs, and then goes. It only shows the work; its owner times it.
class SliderHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<SliderHudItem>& type);

  // Shows a bar over `target` that fills in `seconds`; taps on it hurry `work`.
  static engine::Ref<SliderHudItem> ShowOver(engine::Node& target, float seconds, engine::Ref<IHudAddProgress> work,
                                             ProgressKind kind);

  void Init(float max);
  void AddProgress(float progress) override { _cur += _max * progress; }
  void OnRestShow() override;

 private:
  void Update() override;

  engine::Ref<engine::Slider> slider;
  float _cur = 0;
  float _max = 0;
  int _initTime = 0;
};

// The dish at one place of a kitchen station, and how far it has come. Taps hurry the dish itself.
class DishProgressHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<DishProgressHudItem>& type);

  // Hides the item for null.
  void RefreshUI(engine::Shared<CookData> dish);
  void AddProgress(float progress) override;

 protected:
  virtual bool IsAtStove() const = 0;

 private:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Slider> slider;
  std::string currentIconPath;
  engine::Shared<CookData> cookData;
};

class PrepareHudItem : public DishProgressHudItem {
 protected:
  bool IsAtStove() const override { return false; }
};

class CookingHudItem : public DishProgressHudItem {
 protected:
  bool IsAtStove() const override { return true; }
};

// Over a sink: counts the floor's dirty dishes and, once the sink is full, washes them at a tap.
class WashHudItem : public BaseHudItem, public IHudAddProgress {
 public:
  static void Describe(engine::Type<WashHudItem>& type);

  void Init(FloorType floor);
  void OnWashing();
  void AddProgress(float progress) override { _t -= maxTime * progress; }

 private:
  void Update() override;
  void RefreshCount();

  engine::Ref<engine::Label> numText;
  engine::Ref<engine::Node> washImg;  // the count
  engine::Ref<engine::Node> bgImg;    // the bubble of a full sink
  bool _isDirtyDishMax = false;
  bool _isWashing = false;
  float _t = 0;
  float maxTime = 0;
  FloorType _floorType = FloorType::None;
};
