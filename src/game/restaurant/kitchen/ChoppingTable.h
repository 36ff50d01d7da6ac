/*
 * Declares the station for the first phase of a dish, which fills in the KitchenStation hooks with
 * the prepare queue and preparation times.
 */
#pragma once

#include "game/restaurant/kitchen/KitchenStation.h"

// A preparation table, where every dish begins.
class ChoppingTable : public KitchenStation {
 public:
  // Adds no fields to WorkPlace, but gives this table's places a described type of their own.
  struct NodeConfig : WorkPlace {
    static void Describe(engine::Type<NodeConfig>& type);
  };

  static void Describe(engine::Type<ChoppingTable>& type);

  // The state tells the base which phase this station serves; Cooktop passes Making instead.
  ChoppingTable() : KitchenStation(CookData::CookState::Preparing) {}

 private:
  void Awake() override;
  void InitAllNode();

  void GetQueue(CookData::List& result) const override;
  void Advance(engine::Shared<CookData> dish, float dt) override;
  void Begin(CookData& dish, engine::Ref<Staff> staff) override;
  engine::Ref<DishProgressHudItem> AddHud(engine::Ref<engine::Node> target) override;

  engine::List<NodeConfig> foodNodes;
};
