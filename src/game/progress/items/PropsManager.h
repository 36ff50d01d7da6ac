#pragma once

#include "data/save/records/PropsData.h"
#include "framework/core/singletons/Singleton.h"
#include "game/progress/items/RewardItemData.h"

namespace Korvel {
struct ItemConfig;
}

// Why an item's details were opened.
enum class ItemSource { Bag = 1, Other, Shop, ItemNotEnough };
ENGINE_ENUM_NAMES(ItemSource, Bag, Other, Shop, ItemNotEnough)

// Counts, grants, spends and shows everything that the player can own. It keeps the stacks of countable items, turns
// the others into their effects, and reports each change to the tasks. An id without an item row is logged and ignored.
class PropsManager : public Korvel::Singleton<PropsManager> {
 public:
  enum class ItemType {
    None = 0,
    Cash = 1,
    Diamond = 2,
    Exp = 3,
    ShoppingCoupon = 4,
    RefreshTicket = 5,
    Dice = 6,
    TalentPoint = 7,
    RecruitTicket = 8,
    MainIngredient = 9,
    Praise = 11,
    SideIngredient = 13,
    Prestige = 14,
    KitchenwareExp = 15,
    Staff = 17,
    Fragment = 18,
    RandomItem = 19,
    Food = 20,
    Recipe = 21,
    Meat = 22,
    Produce = 23,
    Seasoning = 24,
    Seafood = 25,
    RecipeCollection = 27,
    DecorItem = 30,
    DrinkCollection = 31,
    CardCollection = 32,
    Card = 33,
    Privilege = 34,
    ShelfPoints = 35,
    StreetCard = 36,
  };
  enum class ItemUseType { UseDirectly = 1, UseFromBag };
  enum class ItemQuality { None, Blue, Purple, Orange };
  // The items that the rules name. They are plain ints, like any other item id.
  struct ItemId {
    enum : int {
      None = 0,
      Cash = 1,
      Diamond = 2,
      Power = 4,
      Dice = 6,
      RecruitTicket = 8,
      PraisePoint = 10,
      Prestige = 11,
      GourmetTicket = 12,
      GourmetCookie = 14,
      StreetPoints = 15,
      ActivityTaskItem = 18,
      MainTaskItem = 19,
      ControlDice = 21,
      IntermediateRecipeGuide = 10001,
      AdvancedRecipeGuide = 10002,
      CookingInspiration = 10008,
      AdvancedPrivilege = 40002,
      SupremePrivilege = 40003,
      TurtleCard = 50001,
      RabbitCard = 50002,
      DoubleCard = 50003,
    };
  };

  using Row = engine::Ptr<const Korvel::ItemConfig>;
  using Ints = engine::List<int>;
  using Pairs = engine::List<int>;               // id, amount, id, amount, ...
  using Amounts = engine::OrderedMap<int, int>;  // by id
  using Stacks = engine::List<engine::Shared<PropsData>>;
  using Rewards = engine::List<RewardItemData>;

  static constexpr int kPanelLayer = 11;

  // --- Counting ---

  // The balance for cash and diamonds, else the stack.
  int GetPropsCount(int id) const;
  // The same, plus what the item's substitute can stand in for.
  int GetPropsToSubstituteCount(int id) const;
  // Null for an item that was never stacked.
  engine::Shared<PropsData> GetPropsData(int id) const { return propsDataMap.Get(id); }
  std::string GetItemName(int itemId) const;
  // These refill `list`: with the stacks of a type, with the ingredients in stock, and with what the bag shows.
  void GetPropsByType(Stacks& list, ItemType itemType) const;
  void GetPropsByAll(Stacks& list) const;
  Stacks& GetAllPropsDatas(Stacks& list) const;

  // Whether all of it is owned. The flags choose how the first shortfall is explained: by a toast, by the ad offer when
  // it is cash, and by the item's details.
  bool CheckRewardNum(int id, int num, bool isShowTips = false, bool isOpenAdPanel = false,
                      bool isOpenTipsPanel = false);
  bool CheckRewardNum(const Pairs& pairs, bool isShowTips = false, bool isOpenAdPanel = false,
                      bool isOpenTipsPanel = false);
  bool CheckRewardNum(const Amounts& amounts, bool isShowTips = false, bool isOpenAdPanel = false,
                      bool isOpenTipsPanel = false);

  // --- Gaining and spending ---

  // A gain, or with a negative amount a loss. A stack never goes below 0.
  void AddProps(int id, int num);
  void AddPropsList(const Pairs& pairs);
  void CostProps(int id, int num);
  void CostPropsList(const Pairs& pairs);
  void CostPropsList(const Amounts& amounts);
  // Takes what is missing from the item's substitute.
  void CostPropsToSubstituteCount(int id, int num);
  // Uses an item that is used on gain; of any other it changes only the stack, and tells no task.
  void AddItem(int id, int num);
  // As AddProps, except that cash counts for no task.
  void GetReward(int itemId, int itemNum);
  void GetReward(const Ints& itemIds, const Ints& itemNums);
  void GetReward(const Pairs& pairs);

  // Applies `num` of the item without spending it. What came out is returned, and waits in ItemLists to be shown.
  // A pack with nothing left to draw gives no result.
  Rewards ItemUse(Row itemConfig, int num = 1);
  // Opens `num` random boxes, grants the prizes and appends their lines to `items`.
  void GetWeightItem(Row itemConfig, Rewards& items, int num = 1);

  // --- Showing ---

  // These two grant nothing.
  RewardItemData GetEverythingItemData(int itemId, int itemNum) const;
  void GetEverythingItemDatas(const Ints& itemIds, const Ints& itemNums, Rewards& list) const;

  // Grants the rewards and lists them in the reward pop-up.
  void ShowGetEverythingPanel(const Pairs& pairs, bool isShowPanel = true, bool isAddReward = true);
  void ShowGetEverythingPanel(const Amounts& amounts, bool isShowPanel = true, bool isAddReward = true);
  void ShowGetEverythingPanel(const Ints& ids, const Ints& numbers, bool isShowPanel = true, bool isAddReward = true);
  // Lists one reward, and grants nothing.
  void ShowGetEverythingPanel(int itemId, int itemNum);
  // Shows and empties ItemLists. With `checkOther`, new staff and dishes get their notices too.
  void ShowItemListPanel(bool checkOther = true, int layer = kPanelLayer);
  // Lists a caller's rewards in the reward pop-up, all but its staff and dishes, which have notices of their own; a
  // list that starts with a dish shows only those notices. What ItemLists holds of the lines is not shown again after;
  // with no line to list, ItemLists shows as ShowItemListPanel does.
  void ShowItemPanel(const Rewards& items);
  // Opens the details of an item or of the staff member that it stands for.
  void OnOpenTipsPanel(int itemId, int itemNum, ItemSource type, bool isShowWay = true, int uiLayer = kPanelLayer);

  // The results of used items that the player has not seen yet.
  Rewards& ItemLists() { return itemLists; }

 protected:
  void OnCreate() override;

 private:
  // Null, with an error in the log, when there is none.
  Row RowOf(int id) const;
  int CutToCap(const Korvel::ItemConfig& item, int num) const;
  void ApplyChange(const Korvel::ItemConfig& item, int num);
  void AddItemNum(int id, int num);
  void ShowRewards(const Rewards& lines, int layer);

  engine::OrderedMap<int, Row> cfgMap;
  engine::OrderedMap<int, engine::Shared<PropsData>> propsDataMap;
  engine::Shared<Stacks> propsDataList = engine::MakeShared<Stacks>();  // in the order they were first gained
  Rewards itemLists;
};
