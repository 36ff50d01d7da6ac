#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

#include <deque>
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine
namespace Korvel {
struct StreetConfig;
}
class MonopolyGrid;
class MonopolyItemBuilder;

// The thing that stands on a square and pays its rewards: fixed rewards, score, chests, traps, chest squares and the
// event. Every reward it pays floats up from it, one every 0.3 s.
class MonopolyItem : public engine::Component {
 public:
  enum class ItemType { Gold = 0 };
  static constexpr int kDataLen = 4;        // ints per queued reward
  static constexpr float kShowTime = 0.3f;  // seconds between floaters

  static void Describe(engine::Type<MonopolyItem>& type);

  void Init(engine::Ptr<const Korvel::StreetConfig> cfg, engine::Ref<MonopolyItemBuilder> builder,
            engine::Ref<MonopolyGrid> grid);
  // The token stopped on the square.
  void OnGetGridReward();
  void GetFixedReward(float rate);
  void OnAddScore(float rate);
  // One draw of each lottery; `add` false takes the drawn items away (a trap).
  void GetProbabilityRewards(const engine::List<int>& lotteries, bool add);
  void GetTrapRewards(const engine::List<int>& lotteries);
  // Opens the memory game or a street event; the board waits for its end.
  void GetEvent();
  // Pays one reward (scaled by the roll multiple and the map's bonuses when `scaled`), queues its floater and tells
  // the board.
  // Returns the amount paid, after the street's scaling when scaled.
  int GetReward(int itemId, int amount, bool scaled, int extraItem = 0, int extraAmount = 0);
  // While GetReward pays, the world point of its square, where the flights to the counters set off.
  static std::optional<engine::Vec3> PayingFrom();
  // The street random event that no flow starts; true when it hit.
  bool GetEventItem();
  void GetFirstReward();
  // What the enemy standing on the square does, paid as it comes (the roll's multiple does not apply); `call` runs as
  // MonopolyGridData::SetGridRandomReward says.
  void GetGridRandomReward(engine::Callback call = {});
  void AddMoveItem(int itemId, int amount, int extraItem, int extraAmount);
  // Shows one floater after `delay` seconds.
  engine::Routine MoveObject(float delay, int itemId, int amount, int extraItem, int extraAmount);

  int InsId() const { return _insId; }
  void SetInsId(int id) { _insId = id; }
  engine::Ref<MonopolyGrid> Grid() const { return _grid; }
  // The rewards still waiting for their floater: item, amount, extra item, extra amount.
  const std::deque<int>& RewardList() const { return _rewardList; }

 private:
  void Update() override;

  ItemType type = ItemType::Gold;
  int num = 0;
  int _insId = 0;
  float _showTime = 0;
  std::deque<int> _rewardList;
  engine::Ptr<const Korvel::StreetConfig> _cfg;
  engine::Ref<MonopolyItemBuilder> _itemBuilder;
  engine::Ref<MonopolyGrid> _grid;
};

// A reward rising from a square: the item's icon and its amount, red for a loss, with an optional extra item.
class MonopolyMoveItem : public engine::Component {
 public:
  // From the chef's feet, the top of the pin over his cap.
  static constexpr float kChefTop = 2.45f;

  static void Describe(engine::Type<MonopolyMoveItem>& type);

  void Init(int itemId, int amount, engine::Ref<MonopolyGrid> grid, int extraItem = 0, int extraAmount = 0);
  engine::Ref<MonopolyGrid> Grid() const { return _grid; }
  // What it shows: the item and the amount, and the extra item and its amount (0 for none).
  int ItemId() const { return _itemId; }
  int Amount() const { return _amount; }
  int ExtraItemId() const { return _extraItemId; }
  int ExtraAmount() const { return _extraAmount; }

  // Floaters that rise from about the same place at about the same time stand in a column, the newest at its foot:
  // whether this one rose near enough to `newer` to make room for it.
  bool SharesColumnWith(const MonopolyMoveItem& newer) const;
  // Moves it up the column, on top of its rise, until its lowest line stands clear above `newer`'s highest.
  void MakeRoomFor(const MonopolyMoveItem& newer);
  float Lift() const { return _liftTo; }
  // Where it rises, as it sets off among those that rise already: over the line of the column it joins, so that a
  // column stands straight, and clear above the chef's cap and pin, or beside them where the top row of buttons
  // leaves no room above.
  void Place(const engine::List<engine::Ref<MonopolyMoveItem>>& rising);
  // In the world, where it stands now: the top of its amount, the foot of its lowest line, and its sides.
  engine::Rect Shown() const;
  // The part of the street screen that no button covers, in the world; none without the street screen.
  static std::optional<engine::Rect> ClearPart();

 private:
  void Update() override;
  void SetRise(float rise);
  void OnRiseEnd();
  void SetAlpha(float alpha);
  // In the world, where it is headed: the top of its amount and the foot of its lowest line.
  float Top() const;
  float Bottom() const;
  float AmountLine() const;
  float LowestLine() const;

  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::WorldText> nameText;
  engine::Ref<engine::SpriteRenderer> extraIcon;
  engine::Ref<engine::WorldText> extraNameText;
  float moveLength = 1.2f;
  float moveTime = 1.0f;
  float lineHeight = 0.6f;  // of one line of amounts, with the gap to the next
  float halfWidth = 0.9f;   // from its middle to the end of its icon or its amount
  // What of the chef no floater covers, from his feet: from his chin to the top of his pin, and as wide as the pin.
  engine::Vec2 chefHead{0.55f, kChefTop};
  float chefHalfWidth = 0.45f;
  float fadeTime = 0.2f;  // going out where it reaches the top row of buttons
  engine::Ref<MonopolyGrid> _grid;
  std::optional<float> _amountX;  // where the amount stands in the template
  int _itemId = 0, _amount = 0, _extraItemId = 0, _extraAmount = 0;
  engine::Vec3 _from{};  // the square's point where it began
  engine::Vec3 _base{};  // where it began to rise
  float _floor = 0;      // the lowest that its foot may stand, over the chef's pin; 0 for none
  bool _hasFloor = false;
  float _rise = 0;
  float _lift = 0;
  float _liftTo = 0;
  float _fade = -1;  // seconds since it began to go out, or below 0
};
