#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

enum class FlyType : int;
class FlyCell;
class MarketGridBuilder;
class MarketUICell;

// The root of the board that the market screen loads: it hands its cells to the board's model, counts down the wait
// of a used-up board, plays the hint after a while without input, and deals a new board with goods flying in.
class MarketGridBoard : public engine::Component {
 public:
  static void Describe(engine::Type<MarketGridBoard>& type);

  // Called by the market screen once the board is loaded.
  void OnShow();
  // A new deal: with `isBtn` the goods fly in back to front and the board waits for them; without, they are there.
  void OnRefreshAllCell(bool isBtn);
  // Stops the hint and waits the whole idle time again.
  void ResetTips();
  void OnItemRemove();

  engine::Ref<MarketGridBuilder> Builder() const { return gridBuilder; }
  bool IsFlyingIn() const { return flyingIn; }
  // No move is left and the board waits for a way out: an ad's shelf or deal, or, with both used up for the day,
  // the new goods that come when its wait runs out.
  bool IsStuck() const;
  // Stuck with no ad left today: the board waits for new goods as a used-up one does.
  bool IsStuckForTheDay() const;
  // Whether an ad can still deal new goods today.
  static bool CanRefreshByAd();
  float NowShopTime() const { return nowShopTime; }
  const engine::List<int>& TipsIds() const { return gridTipsIds; }
  // The word on how the shelves play: the screen holds it above everything of its own, and the board shows it and
  // puts it in place.
  void SetHowTo(engine::Ref<engine::Node> node) { howToNode = node; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void InitRefreshShopTime();
  void CheckRefreshShopTime(float dt);
  void CheckTips(float dt);
  void OnLevelUp();
  void OnDead();
  void ShowShelfOffer();
  // How the shelves play, for a player's first clears.
  void ShowHowTo();
  void PlaceHowTo();
  // Also settles `waitsForGoods`.
  void ShowStuck();
  void OnGridFly(FlyType type, engine::Ref<engine::Node> end);
  void OnGridFlyOver(FlyType type, engine::Ref<FlyCell> fly);
  void Landed(const engine::Ref<MarketUICell>& cell);
  void EndFlyIn();
  engine::Routine FlyIn();

  engine::Ref<MarketGridBuilder> gridBuilder;
  engine::Ref<engine::Label> refreshShopTime;
  engine::Ref<engine::Node> refreshShopNode;
  engine::Ref<engine::Node> adGridNode;
  engine::Ref<engine::Node> howToNode;
  engine::Ref<engine::Node> stuckNode;
  engine::Ref<engine::Label> stuckText;
  float refreshOneItemFlyTime = 0.1f;
  float gridWaitTime = 30;
  // After the last good has been sent, the longest the board waits for it before it takes the goods as landed.
  float flyInGrace = 3;

  float nowShopTime = 0;
  bool waitsForGoods = false;  // used up, or stuck for the day: the wait for new goods runs
  bool marketItemRemoveComplete = false;
  engine::List<int> gridTipsIds;
  float tipsTime = 0;
  bool isPlayTipsAnim = false;
  bool shown = false;
  bool flyingIn = false;
  // The goods in the air, in the order they left.
  engine::List<engine::Ref<MarketUICell>> flights;
};
