/*
 * Declares a cabinet with a list of places and a map from place to order.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"

class OrderForm;

// The drinks cabinet. Drinks need no cooking, so its places stay empty.
class WineCabinet : public engine::Component {
 public:
  struct NodeConfig {
    static void Describe(engine::Type<NodeConfig>& type);

    engine::Ref<engine::Node> HudFollow() const { return hudFollow; }

    engine::Ref<engine::Node> hud;
    engine::Ref<engine::Node> hudFollow;
  };

  static void Describe(engine::Type<WineCabinet>& type);

 private:
  void Awake() override;

  engine::List<NodeConfig> drinksNodes;
  // Keyed by the addresses of the elements of drinksNodes, so that list must not be resized after
  // Awake.
  engine::OrderedMap<const NodeConfig*, engine::Shared<OrderForm>> drinksMap;
};
