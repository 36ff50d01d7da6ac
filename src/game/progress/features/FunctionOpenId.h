#pragma once

// The features that stay locked until their row of FunctionConfig is met.
enum class FunctionOpenId : int {
  Supermarket = 1,
  Research = 2,
  Checkpoint = 3,
  Praise = 4,
  Street = 5,
  Branch = 6,
  Invest = 7,
  DailyTask = 8,
  Staff = 9,
  Recruit = 10,
  Assign = 11,
  Shop = 12,
  Event = 13,  // the travelling merchant
  Offline = 14,
  RecruitChest = 15,
  SignIn = 16,
  Task = 17,
  RatingPopup = 18,  // shows each gain of level score
  Illusion = 19,     // facility skins
  Codex = 20,        // the dish collection and its stories
  Commission = 21,
  Card = 23,
  BreakingTask = 24,
  SecondFloor = 25,
  RecipeStarUp = 26,
  NewbieGift = 27,
  MonthCard = 28,
  StaffPass = 30,
  StreetPass = 31,
  FirstRechargePopup = 32,
  Mail = 35,
  SkipBattle = 36,
  LevelPass = 39,
};

// What the `param` of a feature's row is.
enum class FunctionOpenType {
  All = -1,    // in no row: selects every kind
  Any,         // a value to be reached
  StoreLevel,  // a player level
  TaskId,      // a task to finish
  StreetId,    // a street map to stand on
};
