#pragma once

#include <string>

// What a lottery prize or a reward line stands for. `None` is a plain item that no lottery drew.
enum class LotteryItemType { None, Staff, Item, Recipe, Card };

// One line of a reward. The reward pop-up's lines know it as GetEverythingItem::ItemData.
struct RewardItemData {
  std::string iconPath;
  std::string name;  // in the player's language
  int num = 0;
  std::string numText;  // shown for the count when set: for a line whose number is not a count of things
  int itemId = 0;       // the dish id of a dish, the staff id of a staff member
  LotteryItemType type = LotteryItemType::None;
  std::string qualityUrl;  // frame sprite
  bool isShow = false;     // the reward pop-up lists it
  bool isDish = false;     // `itemId` is a dish, which opens no item details
};
