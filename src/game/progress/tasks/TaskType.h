#pragma once

// What a progress report is about. The comments name the report's param, or its value where that is not a count of 1.
enum class TaskType : int {
  None = 0,
  UnlockRegion = 1,  // region id
  UnlockArea = 2,    // area id
  UpToLevel = 3,     // level
  ServeTable = 4,
  UnlockFoodByCategory = 5,  // dish id
  ServeCustomer = 6,         // value: guests at the table
  UnlockFacility = 7,        // facility id
  EmployCount = 8,           // value: staff recruited
  GetGold = 9,               // value: gold from dishes
  GetGood = 10,              // a praise reward taken
  StaffWorkCountByJob = 11,  // job; value: staff at work in it
  UnlockFood = 12,           // value: all dishes unlocked
  DevelopmentFood = 13,      // value: researches done
  UpgradeFood = 14,
  ManualBill = 15,
  ManualOrder = 16,
  ManualServerFood = 17,
  FusionCount = 18,
  MonopolyRoll = 19,
  ManualClean = 20,
  CleanStage = 21,     // a checkpoint won
  CaishenReward = 22,  // a diamond spin of the fruit slots
  StaffLevelUp = 23,
  KitchenwareLevelUp = 24,
  GetOfflineReward = 25,
  GetBranchReward = 26,
  GetTheItem = 27,     // item id
  ExpendDiamond = 28,  // value: diamonds
  EventComplate = 29,  // a travelling merchant served
  GetCommissionCount = 30,
  GetBreakingTaskCount = 31,
  CompleteIDMonopoly = 32,  // map id
  MonopolyIDGrid = 33,
  StoreScore = 34,  // value: the whole score
  FoodScore = 35,   // value: the whole score
  StaffScore = 36,  // value: the whole score
  BuyFacility = 37,
  MarketLevel = 38,  // value: the level
  HasOrangeStaffCount = 39,
  HasLevelStaffCount = 40,              // level reached
  StreetCompleteId = 41,                // map id
  OpenCardCaseCountToId = 42,           // item id; value: packs
  GetResourceCountToId = 43,            // item id; value: amount gained
  ConsumeResourceCountToId = 44,        // item id; value: amount lost
  MonopolyIdBossBattleCount = 45,       // map id
  MonopolyBranchIdStaffWorkCount = 46,  // branch id; value: staff there
  PlayAdCount = 47,
  StreetUpLevel = 999,  // street level
};
