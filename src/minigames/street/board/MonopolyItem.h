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
  static void Describe(engine::Type<MonopolyMoveItem>& type);

  void Init(int itemId, int amount, engine::Ref<MonopolyGrid> grid, int extraItem = 0, int extraAmount = 0);
  engine::Ref<MonopolyGrid> Grid() const { return _grid; }

  // Floaters that rise from about the same place at about the same time stand in a column, the newest at its foot:
  // whether this one rose near enough to `newer` to make room for it.
  bool SharesColumnWith(const MonopolyMoveItem& newer) const;
  // Moves it up the column, on top of its rise, until its lowest line stands clear above `newer`'s highest.
  void MakeRoomFor(const MonopolyMoveItem& newer);
  float Lift() const { return _liftTo; }

 private:
  void Update() override;
  void SetRise(float rise);
  void OnRiseEnd();
  // In the world, where it is headed: the top of its amount and the foot of its lowest line.
  float Top() const;
  float Bottom() const;

  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::WorldText> nameText;
  engine::Ref<engine::SpriteRenderer> extraIcon;
  engine::Ref<engine::WorldText> extraNameText;
  float moveLength = 1.2f;
  float moveTime = 1.0f;
  float lineHeight = 0.6f;  // of one line of amounts, with the gap to the next
  engine::Ref<MonopolyGrid> _grid;
  engine::Vec3 _base{};  // where it began to rise
  float _rise = 0;
  float _lift = 0;
  float _liftTo = 0;
};
