/*
 * Feeds the content checker small sets of made-up files, each with one deliberate mistake, and
 * expects it to report that mistake alone. A case lists the files to write, then the file, column
 * and line where the fault belongs. The constants hold paths that several cases share, and also
 * rows or a template that more than one case needs. The single parameterised test at the end runs
 * a case through FaultsOf and compares the result with the start that FaultStart builds from the
 * same case. A second fault fails a case as surely as a missing one, so the supporting rows must
 * satisfy the other rules too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentScrap.h"

namespace {

using Case = content_test::ContentScrap;
using content_test::FaultsOf;

const std::string kItems = "tables/ItemConfig.csv";
const std::string kTasks = "tables/TaskConfig.csv";
const std::string kLevels = "tables/PlayerLevelConfig.csv";
const std::string kRegions = "tables/RegionConfig.csv";
const std::string kFacilities = "tables/FacilityConfig.csv";
const std::string kGuideSteps = "tables/GuideStepConfig.csv";
// GuideThatRestartsAtEachLaunch blames the guide and not the step. Guide 1 ends at step 1, which
// saves; guide 2 runs through steps 2 and 3, and although step 2 saves, its last step does not.
const std::string kGuides = "tables/GuideConfig.csv";
// In TaskEndedFromItsBubbleWithAnEndStory both tasks have done 1 and name an end story, yet only
// task 1 is at fault: its story 12 has a page here, while story 22 of task 2 has none. Adding a
// page for 22 would bring a second fault.
const std::string kStoryPages = "tables/StoryConfig.csv";
// The two rows of CommissionThatAnOrderBookBringsLater hold the same numbers, 14 and 12, in
// opposite order, and only the one that begins with 12 is at fault. The order within unlock
// therefore matters.
const std::string kCommissions = "tables/ContractsConfig.csv";
// With three cells to a shelf, level 1 opens two shelves and has 6 cells. Level 2 has 9 in the
// case of the skipped shelf 3, which the deal still fills, and 12 in the case of the undersized
// deal, which it does not. That keeps each of the two cases to its own fault.
const std::string kMarketLevels = "tables/SupermarketLevel.csv";
const std::string kMarketLibraries = "tables/RefreshLibrary.csv";
const std::string kGoods = "tables/CommodityConfig.csv";
const std::string kGifts = "tables/GiftConfig.csv";
// The boss_battle cell holds pairs whose second number is a row of the battle table: 300|4|700|5
// leads to battle 4, then battle 5. Where the second boss asks less, battle 5 has 150 as its first
// new_score against 190 for battle 4.
const std::string kStreetMaps = "tables/MapConfig.csv";
// The staff cell holds pairs of a job and its number of seats. 6|1|2|1|1|1 makes 1 + 1 + 1 = 3
// seats, and 6|2|2|1|1|1 makes four, one too many for the first boss of the first street. Battle 5
// has five seats in that case and passes, since it comes later.
const std::string kStreetBattles = "tables/StreetBattleConfig.csv";
const std::string kStreetSquares = "tables/StreetConfig.csv";
const std::string kJobs = "tables/JobConfig.csv";
// A square of each of two maps that scores towards their bosses, and the six jobs that a battle's seats name.
const std::string kScoringSquares = "id,sub_id,map,score\n1,1,1,10|20\n2,1,2,10|20";
const std::string kJobRows = "id\n1\n2\n3\n4\n5\n6";
const std::string kMemoryGame = "templates/cards/CardGamePanel.xml";

// The memory game's panel with that many cards, laid out by a repeat on line 5.
std::string MemoryGameOf(int cards) {
  return "<Dialog>\n"
         "  <CardGamePanel cards=\"#cards/*\"/>\n"
         "  <Column>\n"
         "    <Label text=\"Find the pairs\"/>\n"
         "    <Grid name=\"cards\" columns=\"4\">\n"
         "      <Repeat count=\"" +
         std::to_string(cards) +
         "\"><Use template=\"CardGameItem\"/></Repeat>\n"
         "    </Grid>\n"
         "  </Column>\n"
         "</Dialog>\n";
}

const Case kCases[] = {
    {"MissingText", {{kItems, "id,name\n1,7\n2,8"}, {"text/a.csv", "id,English\n7,Gold"}}, kItems, "name", 3},
    {"MissingSprite",
     {{kItems, "id,res\n1,gem\n# a comment\n2,coin\n3,icons/coin"}, {"art/icons/coin.svg", ""}},
     kItems,
     "res",
     2},
    {"CharacterThatNoFontHas", {{"text/a.csv", "id,English\n1,Soup ★\n2,\U0010FFFD"}}, "text/a.csv", "English", 3},
    {"PortraitOfNoLook",
     {{kItems, "id,res\n1,head_cook\n2,head_cat"},
      {"figures/a.xml", R"(<Portrait prefix="head_"/><Look name="cook"/>)"}},
     kItems,
     "res",
     3},
    {"PersonWhoseFigureIsNoTemplate",
     {{"tables/PersonConfig.csv", "id,res,res2\n1,Role_cook,Figure_cook\n2,Role_cat,Figure_cook"},
      {"templates/people/Role_cook.xml", "<Node/>"},
      {"templates/people/figures/Figure_cook.xml", "<Node/>"}},
     "tables/PersonConfig.csv",
     "res",
     3},
    {"PraiseStageWithAPrizeForTooFewLamps",
     {{"tables/PraiseConfig.csv",
       "id,level,num,reward,lottery,Weight,cost,limit\n"
       "1,2,10,14|1,14|1|14|2|14|3|2|1,4|3|2|1,2|10,2\n"
       "2,2,20,14|1,14|1|14|2|14|3,4|3|2,2|10,2"},
      {kItems, "id\n2\n14"},
      {"templates/slots/FruitSlots.xml", "<Rect><FruitSlots fruitSlotsItems=\"#a #b #c #d\"/></Rect>"}},
     "tables/PraiseConfig.csv",
     "lottery",
     3},
    {"StreetCardThatTheStreetNeverHandsOut", {{kItems, "id,itemType\n1,2\n50009,36"}}, kItems, "id", 3},
    {"StreetWithoutItsContest",
     {{"tables/StreetTaskConfig.csv", "id,type,item\n1,1,19"}},
     "tables/StreetTaskConfig.csv",
     "type",
     0},
    // The second boss of the ladder asks less than the first.
    {"StreetBossThatAsksLessThanTheOneBefore",
     {{kStreetMaps, "id,unlock_map,boss_battle\n1,0,300|4|700|5\n2,1,500|4|1100|6"},
      {kStreetSquares, kScoringSquares},
      {kJobs, kJobRows},
      {kStreetBattles,
       "id,new_score,staff\n4,190|140|210,6|1|2|1|1|1\n5,150|140|200,6|1|2|1|1|1\n6,300|200|300,6|2|2|2|1|2"}},
     kStreetMaps,
     "boss_battle",
     2},
    // Bistro Street's first boss opens a second cooking seat, which a restaurant of the street's level may not fill.
    {"FirstStreetsFirstBossWithMoreThanThreeSeats",
     {{kStreetMaps, "id,unlock_map,boss_battle\n1,0,300|4|700|5\n2,1,500|5|1100|6"},
      {kStreetSquares, kScoringSquares},
      {kJobs, kJobRows},
      {kStreetBattles,
       "id,new_score,staff\n4,190|140|210,6|2|2|1|1|1\n5,340|140|370,6|2|2|1|1|2\n6,400|200|400,6|2|2|2|1|2"}},
     kStreetBattles,
     "staff",
     2},
    {"CharacterRowUnderAnotherId",
     {{"tables/StaffFettersConfig.csv", "id,character_id\n1,1\n2,3"}},
     "tables/StaffFettersConfig.csv",
     "character_id",
     3},
    // Sixteen cards deal eight dishes, where the table has seven; an odd card would never find its pair.
    {"MemoryGameWithMorePairsThanDishes",
     {{kMemoryGame, MemoryGameOf(16)},
      {"tables/FoodConfig.csv", "id\n10001\n10002\n10003\n10004\n10005\n10006\n10007"}},
     kMemoryGame,
     "cards",
     5},
    {"MemoryGameWithAnOddCard",
     {{kMemoryGame, MemoryGameOf(15)},
      {"tables/FoodConfig.csv", "id\n10001\n10002\n10003\n10004\n10005\n10006\n10007\n10008"}},
     kMemoryGame,
     "cards",
     5},
    // The street score belongs to the board; a task of the restaurant, a pack or another lottery pays it nowhere.
    {"StreetScoreOfARestaurantTask",
     {{kTasks, "id,reward\n1,1|5\n2,1|5|15|20"}, {kItems, "id\n1\n15"}},
     kTasks,
     "reward",
     3},
    {"StreetScoreOfACommission",
     {{"tables/ContractsConfig.csv", "id,reward\n1,1|5\n2,15|300"}, {kItems, "id\n1\n15"}},
     "tables/ContractsConfig.csv",
     "reward",
     3},
    // Question 2 is asked on a visit to the restaurant; question 3 only on the street, where it may pay street points.
    {"StreetScoreFromTheMerchantsVisit",
     {{"tables/EventCustomerConfig.csv", "id,storeevent\n1,1"},
      {"tables/EventConfig.csv", "id,option\n1,1|2\n2,3"},
      {"tables/EventQuestionConfig.csv", "id,reward\n1,1|14|2\n2,1|15|5\n3,1|15|5"},
      {kItems, "id\n14\n15"}},
     "tables/EventQuestionConfig.csv",
     "reward",
     3},
    {"StreetScoreInAPack", {{kGifts, "id,reward\n1,15|1|1|5\n2,1|5"}, {kItems, "id\n1\n15"}}, kGifts, "reward", 2},
    {"StreetScoreInALotteryThatTheBoardDoesNotDraw",
     {{"tables/LotteryConfig.csv", "id,subid,type,itemid,itemnum,weights\n1,7,2,15,5,1\n2,9,2,15,5,1"},
      {"tables/StreetConfig.csv", "id,sub_id,map,type,param1\n1,1,1,2,7"},
      {kItems, "id\n15"}},
     "tables/LotteryConfig.csv",
     "itemid",
     3},
    // 600.999 s less the cells' 600 s leaves nothing: the game takes the interval in whole seconds first.
    {"DiceIntervalThatTheWholeSecondsUseUp",
     {{"tables/StreetGlobalConfig.csv", "id,param\n1,600999|1"},
      {"tables/CellLevelConfig.csv", "id,sub_id,level,type,param1\n1,2,1,5,599500"},
      {"tables/StreetLevelConfig.csv", "id,level,attr\n1,1,0|500"}},
     "tables/StreetGlobalConfig.csv",
     "param",
     2},
    {"DanglingRow", {{kTasks, "id,reward\n1,1|5\n2,1|5|2|5"}, {kItems, "id\n1"}}, kTasks, "reward", 3},
    {"GapInATableReadByPosition", {{kRegions, "id\n1\n3\n4"}}, kRegions, "id", 3},
    {"WordInANumberColumn", {{kItems, "id,sale\n1,5\n2,five"}}, kItems, "sale", 3},
    {"ThresholdBeyondItsLevel",
     {{kLevels, "id,build\n1,11\n2,30"},
      {kRegions, "id,level\n1,1"},
      {kFacilities, "id,areaType,lv,score\n1,1,1,10\n2,1,2,20"}},
     kLevels,
     "build",
     2},
    // The three first dishes at two stars give 42; only a research that the story does not pay for reaches 50.
    {"RecipeScoreThatHangsOnResearchLuck",
     {{kLevels, "id,food\n1,30\n2,50"},
      {"tables/FoodConfig.csv",
       "id,score,unlockConditions,unlocklevel,research_weight\n10001,10|14,2,1,\n10002,10|14,2,1,\n"
       "10003,10|14,2,1,\n10004,30,,1,5"},
      {"tables/SupermarketGlobal.csv", "id,info\n10,10008|10\n12,10004"},
      {kTasks, "id,task_class,type,param,reward\n1,3,3,2,10008|5"}},
     kLevels,
     "food",
     3},
    {"LevelWithNothingNewInTheStore",
     {{kLevels, "id\n1\n2\n3"},
      {kRegions, "id,level\n1,1\n2,3"},
      {kFacilities, "id,areaType,type,lv\n1,1,1,1\n2,1,0,2\n3,2,1,1"}},
     kLevels,
     "id",
     3},
    // The second table's second version opens at level 7, where the first table's waits for level 10; another
    // room's table and the first versions keep to their own order.
    {"LaterTablesVersionBeforeAnEarlierOnes",
     {{kFacilities,
       "id,sub_id,areaType,categoryType,preID,type,lv\n11,1,2,1,,1,1\n12,1,2,1,11,1,10\n21,2,2,1,,1,2\n"
       "22,2,2,1,21,1,7\n31,3,4,1,,1,1\n32,3,4,1,31,1,5"}},
     kFacilities,
     "lv",
     5},
    {"OpeningThatCanBeOverspent",
     {{kRegions, "id,gold\n1,0\n2,20\n3,60"},
      {kTasks, "id,task_class,reward\n1,3,1|20\n2,3,1|60\n3,3,"},
      {kFacilities, "id,gold\n1,1|60"}},
     kRegions,
     "gold",
     4},
    {"StoryGoalThatCanBeMissed", {{kTasks, "id,task_class,type,auto\n1,3,4,1\n2,3,2,1\n3,3,2,0"}}, kTasks, "auto", 3},
    {"TaskForAShutFeature",
     {{kTasks, "id,type\n1,13\n2,18"},
      {kLevels, "id\n1"},
      {"tables/FunctionConfig.csv", "id,type,param\n1,1,999\n2,1,1"}},
     kTasks,
     "type",
     3},
    {"GuideInACircle", {{kGuideSteps, "id,nextId\n1,2\n2,0\n3,3"}}, kGuideSteps, "nextId", 4},
    {"GuideTargetThatNothingRegisters",
     {{kGuideSteps, "id,save,target\n1,1,home_staff\n2,1,Staff_First\n3,1,home_stuff"},
      {"templates/home/Home.xml", R"(<Rect><GuideTargetCollect targetName="home_staff"/></Rect>)"}},
     kGuideSteps,
     "target",
     4},
    {"GuideThatRestartsAtEachLaunch",
     {{kGuides, "id,stepId\n1,1\n2,2"}, {kGuideSteps, "id,nextId,save\n1,0,1\n2,3,1\n3,0,0"}},
     kGuides,
     "stepId",
     3},
    {"StoryRightAfterAStoryWithoutADelay",
     {{kGuideSteps, "id,nextId,storyId,delayTime\n1,2,1,\n2,3,1,0.5\n3,0,1,"}},
     kGuideSteps,
     "nextId",
     3},
    {"GuideStartedFromBothTables",
     {{"tables/FuncTriggerConfig.csv", "id,type,value,funcCfgId\n1,3,2,5"},
      {"tables/GuideTriggerConfig.csv", "id,type,value,triggerGuideId\n1,3,4,6\n2,3,2,5"},
      {kGuides, "id,stepId\n5,1\n6,1"}},
     "tables/GuideTriggerConfig.csv",
     "triggerGuideId",
     3},
    {"GuideForAFeatureThatNeverOpens",
     {{"tables/FuncTriggerConfig.csv", "id,type,value\n1,3,2\n2,3,1"},
      {"tables/FunctionConfig.csv", "id,function,type,param\n1,1,1,999\n2,2,1,1"},
      {kLevels, "id\n1"}},
     "tables/FuncTriggerConfig.csv",
     "value",
     3},
    {"StoryStepOfAKindThatNeverEnds",
     {{"tables/StoryStepConfig.csv", "id,type\n1,21\n2,8"}},
     "tables/StoryStepConfig.csv",
     "type",
     3},
    {"ChoiceBeforeTheLastPage",
     {{kStoryPages, "id,sub_id,talk,option,option_reward\n1,5,7,7,1|1\n2,5,7,,"},
      {kTasks, "id,task_class,start_story\n1,3,5"},
      {"text/a.csv", "id,English\n7,Yes"}},
     kStoryPages,
     "option",
     2},
    {"DialogueWithATagButColour",
     {{kStoryPages, "id,sub_id,talk\n1,5,7\n2,5,8"},
      {"text/a.csv", "id,English,ChineseSimplified\n7,<color=#E8594A>Hi</color>,嗨\n8,<b>Hi</b>,嗨"}},
     "text/a.csv",
     "English",
     3},
    {"TaskEndedFromItsBubbleWithAnEndStory",
     {{kTasks, "id,task_class,done,start_story,end_story\n1,3,1,11,12\n2,3,1,21,22"},
      {kStoryPages, "id,sub_id\n1,11\n2,12\n3,21"}},
     kTasks,
     "end_story",
     2},
    {"BreakingTaskOnOfferFromTheStart", {{kTasks, "id,task_class,auto\n1,4,1\n2,4,0"}}, kTasks, "auto", 3},
    {"FeatureRowApartFromItsFeature",
     {{"tables/FunctionConfig.csv", "id,function,type\n1,1,1\n2,3,1"}},
     "tables/FunctionConfig.csv",
     "function",
     3},
    {"LastLevelThatStillLevelsUpByExperience", {{kLevels, "id,exp\n1,100\n2,50"}}, kLevels, "exp", 3},
    {"SkinWhoseLookIsAnotherFacilitys",
     {{"tables/IllusionConfig.csv", "id,facilityId\n1,7\n2,8"},
      {kFacilities, "id,resId\n7,7\n8,7"},
      {"tables/FacilityInfoConfig.csv", "id\n7\n8"}},
     kFacilities,
     "resId",
     3},
    {"CheckpointThatAsksLessThanTheOneBefore",
     {{"tables/LevelConfig.csv", "id,target\n1,100\n2,50"}},
     "tables/LevelConfig.csv",
     "target",
     3},
    {"JudgesWhoWouldSitIndoors",
     {{"tables/LevelConfig.csv", "id,customer\n1,5"}, {"tables/CustomerGroupConfig.csv", "id,room\n5,1"}},
     "tables/CustomerGroupConfig.csv",
     "room",
     2},
    {"SecondOutdoorTableThatWouldTakeTheJudges",
     {{"templates/world/map/Garden.xml",
       "<Node>\n  <TableSlot name=\"judges\" region=\"Outdoor\" facilityTag=\"关卡\"/>\n"
       "  <TableSlot name=\"picnic\" region=\"Outdoor\" facilityTag=\"picnic\"/>\n"
       "  <TableSlot name=\"inside\" region=\"Lobby\" facilityTag=\"table1\"/>\n</Node>"}},
     "templates/world/map/Garden.xml",
     "TableSlot",
     3},
    {"ItemThatSaysNotWhereItComesFrom",
     {{kItems, "id,way\n1,7|8|1\n2,"}, {"text/a.csv", "id,English\n7,Tasks"}},
     kItems,
     "way",
     3},
    {"NamingBoxOfferingANameThatTheSignDoesNotShow",
     {{"text/a.csv", "id,English,ChineseSimplified\n29,Little Bistro,小馆\n1903,Corner Kitchen,小馆"}},
     "text/a.csv",
     "English",
     3},
    {"UsableItemOfAKindThatWouldVanish", {{kItems, "id,itemType,use\n1,30,1\n2,5,1"}}, kItems, "itemType", 3},
    {"CommissionThatTheStaffCannotMeet",
     {{kCommissions, "id,staffquality,staffnum,marking\n1,1,1,1|1\n2,1,2,1|2"},
      {"tables/StaffConfig.csv", "id,quality,marking\n101,1,1|3\n102,1,3"},
      {"tables/StaffMarkingConfig.csv", "id\n1\n3"},
      {"tables/StaffQualityConfig.csv", "id\n1"}},
     kCommissions,
     "marking",
     3},
    {"CommissionThatAnOrderBookBringsLater",
     {{kCommissions, "id,unlock\n1,14|12\n2,12|14"}},
     kCommissions,
     "unlock",
     3},
    {"ButtonBadgeOfACounterNoRuleSets",
     {{"tables/BtnConfig.csv", "id,redDotFuncIds,redDotAnyShow\n1,120|121,1\n2,107,0"}},
     "tables/BtnConfig.csv",
     "redDotFuncIds",
     3},
    {"StaffBondLevelAskingForNoMoreStarsThanTheOneBefore",
     {{"tables/BondsConfig.csv", "id,attr\n1,1|5|3|6\n2,3|5|3|6"}, {"tables/AttributeConfig.csv", "id\n5\n6"}},
     "tables/BondsConfig.csv",
     "attr",
     3},
    {"CollectionStepBeyondWhatTheCollectionLists",
     {{"tables/BondsAttrConfig.csv", "id,type,target\n1,2,1\n2,2,3"}, {"tables/FoodConfig.csv", "id\n1\n2"}},
     "tables/BondsAttrConfig.csv",
     "target",
     3},
    // The board deals positions 0 ... in order, so the shelves must open 1, 2, 3 ...
    {"MarketShelvesOpeningOutOfOrder",
     {{kMarketLevels,
       "id,exp,refresh_goods_num,refresh_goods_library,unlock,same,blank,research_need,Refresh\n"
       "1,5,2,1,1|2,1,3,10008|10,35|10\n2,5,2,1,4,1,3,10008|10,35|10"},
      {kMarketLibraries, "id,refresh_goods,refresh_goods_weight\n1,1|2,5|5"},
      {kGoods, "id,getItem,getweight\n1,1,1\n2,1,1"},
      {"tables/SupermarketConfig.csv", "id,getItem,getNum\n1,1,1|2"},
      {kItems, "id\n1"}},
     kMarketLevels,
     "unlock",
     3},
    // A deal of two goods cannot fill twelve cells: the rest would be blanks that never clear.
    {"MarketLevelWithMoreCellsThanItsDealFills",
     {{kMarketLevels,
       "id,exp,refresh_goods_num,refresh_goods_library,unlock,same,blank,research_need,Refresh\n"
       "1,5,2,1,1|2,1,3,10008|10,35|10\n2,5,2,1,3|4,1,3,10008|10,35|10"},
      {kMarketLibraries, "id,refresh_goods,refresh_goods_weight\n1,1|2,5|5"},
      {kGoods, "id,getItem,getweight\n1,1,1\n2,1,1"},
      {"tables/SupermarketConfig.csv", "id,getItem,getNum\n1,1,1|2"},
      {kItems, "id\n1"}},
     kMarketLevels,
     "same",
     3},
    // Drinks are capped by the day's drink count, so a library of drinks alone deals blanks once it runs out.
    {"MarketLibraryOfDrinksOnly",
     {{kMarketLibraries, "id,refresh_goods,refresh_goods_weight\n1,1|2,5|5\n2,2|3,5|5"},
      {kGoods, "id,name,getItem,getweight\n1,,1,1\n2,1,1,1\n3,1,1,1"},
      {"tables/SupermarketConfig.csv", "id,getItem,getNum,limitmax\n1,1,1|2,"},
      {kItems, "id\n1"}},
     kMarketLibraries,
     "refresh_goods",
     3},
    // Points on the double card make the roll spend it, and its bonus never applies.
    {"DoubleCardWithDicePoints", {{kItems, "id,value,value2\n50001,1,\n50003,1|2|3|4|5|6,10000"}}, kItems, "value", 3},
    {"SkinThatNobodyCanWin",
     {{"tables/IllusionConfig.csv", "id,facilityId\n1,20|21"},
      {kFacilities, "id,suitTag\n20,a\n21,a\n30,a"},
      {kItems, "id,itemType,facility,use\n1,30,20,1\n2,30,21,0"}},
     kFacilities,
     "id",
     3},
    // Packs cost nothing here: a limited pack that stays on offer must renew only daily, or be once-only.
    {"LimitedPackThatNeverRunsOut",
     {{"tables/PurchaseConfig.csv", "id,iapId,iapItemId,num,payType,payHandler\n1,p.a,1,5,0,1\n2,p.b,1,5,2,1"},
      {"tables/PurchaseItemConfig.csv", "id,itemId\n1,1"},
      {kItems, "id\n1"},
      {"tables/GiftConfig.csv",
       "id,name,type,sub,reward,recharge,titleimg,daily,limit\n1,7,3,1,1|5,2,coin,0,1\n2,7,3,1,1|5,1,coin,0,1"},
      {"text/a.csv", "id,English\n7,Pack"},
      {"art/icons/coin.svg", ""}},
     "tables/GiftConfig.csv",
     "daily",
     3},
    {"FreeCellOfAPackThatIsNotFree",
     {{"tables/PurchaseConfig.csv", "id,iapId,iapItemId,num,payHandler\n1,,1,5,1\n2,p.b,1,5,1"},
      {"tables/PurchaseItemConfig.csv", "id,itemId\n1,1"},
      {kItems, "id\n1"},
      {"templates/shop/Cells.xml",
       "<Row>\n<ShopFreeCell configId=\"1\" intervalTime=\"3600\"/>\n"
       "<ShopFreeCell configId=\"2\" intervalTime=\"3600\"/>\n</Row>"}},
     "templates/shop/Cells.xml",
     "configId",
     3},
};

using ContentCheck = testing::TestWithParam<Case>;

TEST_P(ContentCheck, NamesTheFaultyCellAndNoOther) {
  const Case& scrap = GetParam();
  // ElementsAre with one matcher demands exactly one fault, so silence and a surplus report both
  // fail. StartsWith leaves the rest of the message free to be reworded.
  EXPECT_THAT(FaultsOf(scrap), testing::ElementsAre(testing::StartsWith(content_test::FaultStart(scrap))));
}

// GoogleTest takes the printed form of a case as the end of its test name, so that form must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, ContentCheck, testing::ValuesIn(kCases), testing::PrintToStringParamName());

}  // namespace
