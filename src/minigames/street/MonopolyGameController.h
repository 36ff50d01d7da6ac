#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}
class MonopolyGrid;
class MonopolyItemBuilder;
class MonopolyMap;
class MonopolyPlayer;
class MonopolyRole;
class TravellingMerchant;
struct MonopolyMapData;

// The board of the scene "Monopoly": spawns the open map, rolls (which point, what it costs, what it reports), rolls
// with a control die (item 21), pauses while an event panel is open and pays the extra prize after an event.
class MonopolyGameController : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyGameController>& type);

  // The street manager enters a map: the token, pools and map are set up for it.
  void Init(engine::Shared<MonopolyMapData> data);
  // A roll: `dice` when above 0, else the card's point, the map's fixed opening dice or the weighted point of the
  // token's square. Costs RewardRate dice (the caller checks that they are held); 0 without effect while the token
  // moves or before a map exists.
  int GetPoint(int dice);
  // A roll of the chosen point; costs one control die and no dice.
  int GetControlPoint(int dice);
  // A roll may start: not paused, the token idle with no steps left.
  bool IsDice() const;
  // Every figure on the board walks from the start square.
  void SetMonopolyPlayerStep(int gridIdx);
  void RecycleMonopolyPlayerItem(int gridId);
  void RecycleMonopolyPlayerItem(engine::Ref<MonopolyPlayer> figure);
  // The square of that grid id on the current board hands out its box reward.
  void GiveBoxReward(int gridId);
  // For the debug controls: the square of the current map found by MonopolyMap::GetGridByCell.
  engine::Ref<MonopolyGrid> GetGridByCell(int cell) const;
  engine::Ref<MonopolyMap> CurrentMap() const { return currentMap; }
  engine::Ref<MonopolyRole> Role() const { return role; }
  engine::Ref<MonopolyItemBuilder> ItemBuilder() const { return itemBuilder; }
  TravellingMerchant* Merchant() const { return _merchant; }
  void SetMerchant(TravellingMerchant* merchant) { _merchant = merchant; }
  bool MapLoading() const { return mapLoading; }
  // The point of the last roll on this board, lucky or not; 0 before the first.
  int LastPoint() const { return lastPoint; }

  // The weighted point from pairs (point, weight) and a draw r in [0, sum of weights): the first pair whose weight
  // is at least r, else r less that weight and on; 1 when none is chosen.
  static int WeightedPoint(const engine::List<int>& dicePoints, int r);

  bool IsPause = false;
  std::string initMapPath;
  engine::Ref<engine::Node> mapHolder;
  engine::Ref<MonopolyRole> role;
  engine::Ref<MonopolyItemBuilder> itemBuilder;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SpawnMap(const std::string& mapPath, engine::Shared<MonopolyMapData> data);
  void OnEventShow();
  void OnEventPanelHide();
  void OnEventEnd(bool isEnd);
  void ReportRoll(int point);

  engine::Ref<MonopolyMap> currentMap;
  bool mapLoading = true;
  int lastPoint = 0;
  TravellingMerchant* _merchant = nullptr;
};
