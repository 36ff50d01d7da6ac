/*
 * Describes the cabinet's fields to the engine and, on Awake, gives each place an entry without an
 * order in drinksMap.
 */
#include "game/restaurant/kitchen/WineCabinet.h"

void WineCabinet::NodeConfig::Describe(engine::Type<NodeConfig>& type) {
  type.Field("hud", &NodeConfig::hud).Field("hudFollow", &NodeConfig::hudFollow);
}

void WineCabinet::Describe(engine::Type<WineCabinet>& type) {
  type.Base<Component>().Field("drinksNodes", &WineCabinet::drinksNodes);
}

void WineCabinet::Awake() {
  for (const NodeConfig& place : drinksNodes) drinksMap.TryAdd(&place, nullptr);
}
