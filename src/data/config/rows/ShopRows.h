#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// Goods for sale.
struct ShopConfig : ConfigRow<ShopConfig> {
  static constexpr std::string_view kName = "ShopConfig";
  static void Describe(engine::Type<ShopConfig>& type);

  int GetWeight() const { return weight; }

  int type = 0;  // 1 random store, 2 commission privilege, 3 food shop
  ItemPairs item;
  ItemPairs cost;
  int discount = 0;  // number on the label; 0 hides it
  int unlock = 0;    // player level needed
  int weight = 0;    // draw weight in the random store
  int limit = 0;     // purchases allowed
  int dailyre = 0;   // seconds between resets of the food shop
};

// A gift pack, found by `type` and `sub`.
struct GiftConfig : ConfigRow<GiftConfig> {
  static constexpr std::string_view kName = "GiftConfig";
  static void Describe(engine::Type<GiftConfig>& type);

  TextId name = 0;
  int type = 0;  // EGiftType
  int sub = 0;   // the pop-up's reason, the newbie stage, or the pack list's tab
  int time = 0;  // seconds that a pop-up offer stays
  ItemPairs reward;
  engine::List<int> recharge;  // PurchaseConfig ids; a pop-up has one per reward
  int preposition = 0;         // unused
  std::string titleimg;
  std::string icoimg;
  engine::List<int> open;    // a pop-up's first day since install, and the feature it needs
  engine::List<int> pop_up;  // features whose opening shows the newbie gift
  int btn = 0;               // BtnConfig id
  int daily = 0;             // above 0: always listed; 1 also restarts its count daily
  int limit = 0;             // purchases allowed
  int discount = 0;
};

// A pack that can be bought.
struct PurchaseConfig : ConfigRow<PurchaseConfig> {
  static constexpr std::string_view kName = "PurchaseConfig";
  static void Describe(engine::Type<PurchaseConfig>& type);

  std::string iapId;            // product id, and the key of its saved counters
  engine::List<int> iapItemId;  // PurchaseItemConfig ids
  engine::List<int> num;        // count of each
  std::string bonusKey;         // names a one-time bonus; empty is none
  engine::List<int> bonusItemId;
  engine::List<int> bonusNum;
  std::string bonusEndTime;  // time stamp, in decimal
  int starLevel = 0;         // unused
  int vipPoint = 0;
  int payType = 0;        // 0 grants on every purchase, otherwise only on the first
  int payHandler = 0;     // EIAPHandlerType
  ItemPairs dailyReward;  // of a month card
};

// An entry in a pack's contents.
struct PurchaseItemConfig : ConfigRow<PurchaseItemConfig> {
  static constexpr std::string_view kName = "PurchaseItemConfig";
  static void Describe(engine::Type<PurchaseItemConfig>& type);

  int itemId = 0;
  int itemType = 0;  // unused
  int name = 0;      // unused
  std::string icon;  // unused
};

// A privilege, granted by a privilege item.
struct PrivilegeConfig : ConfigRow<PrivilegeConfig> {
  static constexpr std::string_view kName = "PrivilegeConfig";
  static void Describe(engine::Type<PrivilegeConfig>& type);

  int type = 0;  // ESpecialRightType, which decides what `value` means
  engine::List<int> value;
  int time = 0;  // seconds; 0 or less is for ever
};

// A VIP level; the id is the level plus 1.
struct VipConfig : ConfigRow<VipConfig> {
  static constexpr std::string_view kName = "VipConfig";
  static void Describe(engine::Type<VipConfig>& type);

  int level = 0;
  int exp = 0;       // points to pass it
  ItemPairs reward;  // claimed once
  ItemPairs daily;   // claimed every day
};

// A rewarded-ad placement, by ADId.
struct ADConfig : ConfigRow<ADConfig> {
  static constexpr std::string_view kName = "ADConfig";
  static void Describe(engine::Type<ADConfig>& type);

  int type = 0;              // ADType
  engine::List<int> reward;  // item pairs, or one multiplier in 1/10000
  int limit = 0;             // plays a day; below 0 is unlimited
  int time = 0;              // cool-down in seconds
  int diamond = 0;           // price of skipping the ad
  int vipPoint = 0;
};

}  // namespace Korvel
