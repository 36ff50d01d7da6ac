#pragma once

#include "engine/core/OrderedMap.h"
#include "game/restaurant/kitchen/KitchenStation.h"

enum class FoodSubType : int;

// A stove or a cold-dish counter. Its techniques decide what guests may order, but any of its places takes any dish.
class Cooktop : public KitchenStation {
 public:
  struct NodeConfig : WorkPlace {
    static void Describe(engine::Type<NodeConfig>& type);

    void Init(int index);
    FoodSubType CookType() const { return cookType; }
    // Its number among the stove's places of the same technique.
    int Index() const { return _index; }

    FoodSubType cookType{};
    int _index = 0;
  };

  static void Describe(engine::Type<Cooktop>& type);

  Cooktop() : KitchenStation(CookData::CookState::Making) {}

  // The techniques of its places, each once.
  const engine::List<FoodSubType>& CheckCookType();

 private:
  void Awake() override { InitAllNode(); }
  void InitAllNode();

  void GetQueue(CookData::List& result) const override;
  void Advance(engine::Shared<CookData> dish, float dt) override;
  void Begin(CookData& dish, engine::Ref<Staff> staff) override;
  engine::Ref<DishProgressHudItem> AddHud(engine::Ref<engine::Node> target) override;

  engine::List<NodeConfig> foodNodes;
  engine::List<FoodSubType> _types;
  engine::OrderedMap<FoodSubType, PlaceList> _nodeMap;
};
