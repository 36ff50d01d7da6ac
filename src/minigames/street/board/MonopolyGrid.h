#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class Node;
class SpriteRenderer;
class WorldText;
}  // namespace engine
namespace Korvel {
struct StreetConfig;
}
struct MonopolyEnemyRole;
struct MonopolyGridData;
class MonopolyItem;
class MonopolyItemBuilder;
struct MonopolyMapData;

// One square of a street board. Its kind, rewards and figures come from its saved record and the record's row; the
// token makes it act when it stops on it.
class MonopolyGrid : public engine::Component {
 public:
  // What a square does: the first entry of StreetConfig.type, also in the saved square record.
  enum class GridType : int {
    Empty = 0,
    FixedReward = 1,
    RandomChest = 2,
    RandomEvent = 3,
    TaskItem = 4,
    TaxCash = 5,
    NeutralGrid = 6,
    OpponentGrid = 7,
    ChestGrid = 8,
    TrapGrid = 9,
  };
  // Figures stand this far above the square's own drawing order.
  static constexpr int kGridMonsterLayer = 50;

  static void Describe(engine::Type<MonopolyGrid>& type);

  // Binds the square to its record of `data` (by grid id), reads its row, and puts its figures on it.
  void Init(engine::Ref<MonopolyItemBuilder> itemBuilder, const engine::Shared<MonopolyMapData>& data);
  void RefshGridCfg();
  // Every square shows the neutral mark.
  void SetBelongType();
  // Puts a figure on the square for each enemy of its record; an enemy without a row clears the list.
  void RefreshPlaySkin();
  void AddMonopolyPlayer(const engine::Shared<MonopolyEnemyRole>& enemy);
  void OnPlayIconAnim();
  void SetItem(engine::Ref<MonopolyItem> newItem);
  void RecycleItem(MonopolyItemBuilder& builder);
  // The reward icons are hidden while the token stands here.
  void SetGridItemIconShow(bool show);
  // The token passes over the square.
  void PlayAnim();
  // From the roll until the token stops here, the square is ringed and names its kind above it.
  void ShowAsDestination(bool on);
  // Where that name stands in the world while it shows; none otherwise.
  std::optional<engine::Rect> DestinationNameBounds() const;
  // Paid by another square (a gift square's two): ringed in the gift square's blue while its rewards rise, so that
  // they are seen to come from the gift.
  void ShowAsPaid();
  // A rival's square says VS while its battle waits, and that it is beaten from the win until the token moves on, when
  // its next battle waits in turn.
  void RefreshDuel();
  // Fixed rewards and score at rate 1, as paid when the token passes the start or a chest pays this square.
  void GetBoxReward();
  // The token stopped here: pays the square's rewards, then tells the board the move is over.
  virtual void Interactive();
  // A second after it is asked, the square shows its ownership mark again.
  engine::Routine PlayMyAnimation();

  bool IsStayTrigger() const { return isStayTrigger; }
  GridType Type() const { return type; }
  int GridId() const { return gridId; }
  int Cell() const { return cell; }
  int SortLayer() const { return _sortLayer; }
  int GridMonsterLayer() const { return _sortLayer + kGridMonsterLayer; }
  engine::Ptr<const Korvel::StreetConfig> Cfg() const { return _cfg; }
  engine::Ref<MonopolyItemBuilder> ItemBuilder() const { return _itemBuilder; }
  engine::Shared<MonopolyGridData> GridData() const { return _gridData; }
  engine::Ref<MonopolyItem> Item() const { return item; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnInvestLevel();
  engine::Routine HidePaidRing();
  void OnMonopolyRandomRole(int mapId, int gridId, engine::Shared<MonopolyEnemyRole> enemy);

  bool isStayTrigger = true;
  GridType type = GridType::Empty;
  int gridId = 0;
  int cell = 0;
  int investorsId = 0;
  engine::Ref<engine::SpriteRenderer> cellIcon, icon, rewardRateIcon;
  engine::Ref<engine::WorldText> levelText;
  engine::Ref<engine::Node> myNode, enemyNode, otherNode;
  engine::Ref<engine::ClipPlayer> animation, iconAnimation;
  engine::Ref<engine::Node> targetNode;  // the ring and the name of a destination
  engine::Ref<engine::Node> paidNode;    // the ring of a square that a gift square has pay
  engine::Ref<engine::WorldText> targetText;
  engine::Ref<engine::Node> duelNode;    // the VS of a rival's square whose battle waits
  engine::Ref<engine::Node> beatenNode;  // its mark once the battle is won, until the token moves on
  engine::Ref<engine::WorldText> beatenText;
  engine::Ptr<const Korvel::StreetConfig> _cfg;
  int _sortLayer = 0;
  engine::Ref<MonopolyItemBuilder> _itemBuilder;
  engine::Shared<MonopolyGridData> _gridData;
  engine::Shared<MonopolyMapData> _mapData;
  engine::Ref<MonopolyItem> item;
  int _paidRings = 0;  // rings under way; the last to end takes it away
};

ENGINE_ENUM_NAMES(MonopolyGrid::GridType, Empty, FixedReward, RandomChest, RandomEvent, TaskItem, TaxCash, NeutralGrid,
                  OpponentGrid, ChestGrid, TrapGrid)
