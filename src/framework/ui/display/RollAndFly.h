#pragma once

#include <functional>

#include "engine/anim/Curve.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/display/ListItemCell.h"

// The counter of a currency: its number rolls to a new amount, or rises as icons fly in from where it was earned.
class RollAndFly : public engine::Component {
 public:
  // How the icons fly: out in a random direction, a short hang, then a curve onto the counter. Ranges are min, max.
  struct Flying {
    static void Describe(engine::Type<Flying>& type);

    engine::Vec2 _randomWait{0, 0.3f};
    engine::Vec2 _randomAngle{-180, 180};  // off the direction to the counter
    engine::Vec2 _randomSpeed{10, 10};     // world units a second
    engine::Curve _curve;                  // the speed's factor over the time since launch
    float _boomTime = 0.05f;
    float _deadDistance = 0.25f;
    bool rotate = false;
    engine::Ref<engine::Node> template_;
  };

  // Where icons that fly in from a point of the world fly: under the bubbles over the world (`under`), which they
  // would hide on their way, and over the widgets of the screen, such as the bar of the counter, wherever
  // `overWidgets` says that a point of the screen lies on one.
  struct FromWorld {
    engine::Ref<engine::Node> under;
    std::function<bool(engine::Vec2)> overWidgets;
  };

  static void Describe(engine::Type<RollAndFly>& type);

  void Init();
  void SetFromWorld(FromWorld layers) { fromWorld_ = std::move(layers); }
  void Set(int value);
  void Roll(int value);
  // Counts down to a smaller value within the roll's frames, so that a spend is seen to leave the counter.
  void CountDown(int value);
  int Target() const { return target; }
  // `fromPosition` is in the world of the interface. Nothing flies for a value that is not above the last.
  // `fromWorld` says that the point lies in the world.
  void Fly(int value, engine::Vec3 fromPosition, std::string sprite, bool fromWorld = false);
  // Only the icons; the number's goal stays.
  void Play(int count, engine::Vec3 fromPosition, std::string sprite, bool fromWorld = false);

  int CurValue() const { return engine::ToInt(curValue); }
  int Count() const { return _flyDatas.Count(); }
  bool IsFlying() const { return !_flyDatas.empty(); }

  std::string flyIcon;

 protected:
  void Awake() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnUpdate();

 private:
  // One icon in flight.
  struct FlyData {
    // True once it has arrived.
    bool Update(const Flying& style, float deltaTime);

    engine::Ref<engine::Node> _flyObj;
    engine::Vec3 _endPos;
    float _randomAngle = 0;
    float _randomWait = 0;
    float _randomSpeed = 0;
    float t = 0;
    float t2 = 0;  // of steering
    bool fromWorld = false;
  };

  void Update() override { OnUpdate(); }
  bool CanFly() const { return fly.template_ && targetNode; }
  void Launch(int count, engine::Vec3 from, bool fromWorld);
  // Puts an icon from the world under the bubbles or over the widgets, by where it is; or back beside the counter.
  void Layer(const FlyData& flight, bool home = false);
  // Icons fly under the number, which they never hide: a copy beside the number stands before it among its siblings.
  void PlaceUnderNumber(engine::Node& copy) const;
  // Nor do they hide the number of another counter on their way, such as a thumb that crosses the diamonds on its way
  // to the praise, nor blur their own as coins come in across it: over the digits of any counter they show faint, so
  // that the number reads as it counts.
  static void FadeOverNumbers(engine::Node& copy);
  void StepFlight();
  void StepRoll();
  void OnReach(bool end);
  engine::Routine ScaleAnimalte();
  void Show(int value);

  engine::Ref<engine::Label> text;
  engine::Ref<engine::RectTransform> icon;  // pulses at each arrival
  int rollTimes = 60;                       // frames
  int maxCount = 10;                        // icons of one flight
  // Icons in the air at once: a burst of rewards, such as a whole floor bought at once, lets the icons in flight
  // carry the rest of the amount rather than sending a crowd of copies that the pool would keep for good.
  int maxInFlight = 30;
  engine::Ref<engine::Node> targetNode;
  std::string flyEndEffect;
  float effectTime = 1;
  std::string flySound;
  Flying fly;
  FromWorld fromWorld_;

  ShownCopies<engine::Node> pool;
  engine::List<FlyData> _flyDatas;
  bool isInit = false;
  engine::Vec2 origSize;
  int target = 0;
  double minStep = 1;  // what an arrival adds
  double curValue = 0;
  double speed = 0;
  bool isRolling = false;
};
