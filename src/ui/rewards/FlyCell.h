#pragma once

#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/UObjectPool.h"

// Which gain flies.
enum class FlyType : int {
  Supermarket = 1,
  NewRecipe,
  Research,
  SupermarketClear,
  SupermarketSpecialReward,
  SupermarketOneTapMerge,
  StaffCheckout,
};
ENGINE_ENUM_NAMES(FlyType, Supermarket, NewRecipe, Research, SupermarketClear, SupermarketSpecialReward,
                  SupermarketOneTapMerge, StaffCheckout)

// One icon on its way. Angles are in degrees.
struct FlyCellData {
  engine::Ref<engine::Node> FlyObj;
  engine::Ref<engine::Node> EndFTransform;
  engine::Vec3 _endPos;    // fixed at the start, wherever the target moves
  float _randomAngle = 0;  // the heading of the burst
  float _randomSpeed = 0;
  float _randomWait = 0;
  float t = 0;   // age
  float t2 = 0;  // seconds since the burst ended
};

// Sends out a burst of icons that scatter, pause, and curve into a target. Each arrival sends `ItemFly`, and the last
// one `ItemFlyOver`.
class FlyCell : public engine::Component {
 public:
  static void Describe(engine::Type<FlyCell>& type);

  // An empty `icon` keeps the template's picture.
  void Play(engine::Node& target, engine::Vec3 start, const std::string& icon, int count);
  // Ends every flight, without events.
  void Kill();
  void OnUpdate();

  int Count() const { return static_cast<int>(_flyDatas.size()); }
  engine::Vec3 EndSkewPos() const { return _endSkewPos; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Move(FlyCellData& flight, float dt) const;
  void Remove(int index);

  engine::Vec2 _randomWait{0, 0.3f};
  engine::Vec2 _randomAngle{-180, 180};
  engine::Vec2 _randomSpeed{10, 10};
  engine::Curve _curve;  // speed factor by age
  float _boomTime = 0.05f;
  float _deadDistance = 0.25f;
  bool rotate = false;
  engine::Ref<engine::Node> template_;
  FlyType flyType = FlyType::Supermarket;
  engine::Vec3 _endSkewPos;
  int maxCount = 10;

  Korvel::UObjectPool<engine::Node> pool;
  std::vector<FlyCellData> _flyDatas;
};
