#pragma once

#include "game/restaurant/kitchen/CookData.h"

class DishProgressHudItem;

// A spot on a station where one dish at a time is worked on. It belongs to one post, and works with or without staff.
struct WorkPlace {
  static void Describe(engine::Type<WorkPlace>& type);

  // Takes the dish away, with its bubble and effect.
  void Clear();
  const engine::Shared<CookData>& GetCookData() const { return _cookData; }

  engine::Ref<engine::Node> hudFollow;
  engine::Ref<engine::Node> effect;  // shown while busy
  engine::Ref<engine::Node> tool;    // works by itself while busy with nobody at the post, as a knife that chops
  int workId = 0;
  engine::Shared<CookData> _cookData;
  engine::Lease<DishProgressHudItem> _hud;
};

// What preparation tables and stoves share: places that each draw the next dish for their post's tables from a queue,
// and keep it until its phase is over.
class KitchenStation : public engine::Component {
 public:
  using PlaceList = engine::List<WorkPlace*>;

  static void Describe(engine::Type<KitchenStation>& type);

  void OnUpdate();
  // Frees the places whose dish is done, and fills the free ones.
  void CheckAllNode();
  void ClearAllNode();

 protected:
  explicit KitchenStation(CookData::CookState phase) : phase_(phase) {}

  // Makes a place one of this station's, and of the kitchen's, until the station is destroyed.
  void AddPlace(WorkPlace& place);

  virtual void GetQueue(CookData::List& result) const = 0;
  virtual void Advance(engine::Shared<CookData> dish, float dt) = 0;
  // Times the dish and credits it with the skill of `staff`, who may be null.
  virtual void Begin(CookData& dish, engine::Ref<Staff> staff) = 0;
  virtual engine::Ref<DishProgressHudItem> AddHud(engine::Ref<engine::Node> target) = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FindWaitingDishes();
  void TakeNextDish(WorkPlace& place);

  FloorType floorType = FloorType::FirstFloor;
  CookData::CookState phase_;
  PlaceList places_;
  CookData::List _cookDataList;  // the dishes that wait for a place
};
