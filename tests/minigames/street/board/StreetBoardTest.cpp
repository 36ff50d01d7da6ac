#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/PropsData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/records/StreetTaskRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "engine/nav/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/services/Format.h"
#include "engine/services/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideStep.h"
#include "game/guide/GuideTargetManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "minigames/cards/CardGamePanel.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/board/MonopolyCardMgr.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyItem.h"
#include "minigames/street/board/MonopolyItemBuilder.h"
#include "minigames/street/board/MonopolyMap.h"
#include "minigames/street/board/MonopolyPanel.h"
#include "minigames/street/board/MonopolyPlayer.h"
#include "minigames/street/board/MonopolyRole.h"
#include "minigames/street/board/StreetBoardTips.h"
#include "minigames/street/board/StreetDragArea.h"
#include "minigames/street/panels/ShownText.h"
#include "online/analytics/AnalyticsLog.h"
#include "support/EventEnds.h"
#include "support/GameTest.h"
#include "support/KillAtFrames.h"
#include "support/Tables.h"
#include "ui/rewards/FlyCell.h"

namespace {

constexpr int kBiscuit = 14;
constexpr int kDice = PropsManager::ItemId::Dice;
constexpr int kSlowCard = 50001;    // dice points 1 to 3
constexpr int kDoubleCard = 50003;  // +100 % on the next stop
constexpr int kItemGroup = 9001;    // 30 biscuits
constexpr int kStaffGroup = 9002;   // a waiter
constexpr int kGoldGroup = 9003;    // 100 gold
constexpr int kHiredStaff = 105;
constexpr int kTouristFigure = 1;  // StreetRandomConfig: hands over 500 gold
constexpr int kBattleFigure = 3;   // StreetRandomConfig: a cooking battle

int Owned(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }

int StaffCount() { return StaffManager::Instance().StaffList().Count(); }

class StreetBoardTest : public GameTest {
 protected:
  StreetBoardTest() = default;
  explicit StreetBoardTest(play::Options options) : GameTest(std::move(options)) {}

  void Prepare() override {
    // This test's own groups, in place of the game's: a square that draws from another group draws nothing.
    std::string lotteries = "id,subid,type,itemid,staffid,itemnum,weights\n";
    lotteries += "90001,9001,2,14,0,30,1\n90002,9002,1,0,105,1,1\n90003,9003,2,1,0,100,1\n" + moreLotteries;
    ProvideTable<Korvel::LotteryConfig>(lotteries);
  }

  std::string moreLotteries;

  engine::Ref<MonopolyItem> LooseItem() { return engine::Node::Create("squareItem")->AddComponent<MonopolyItem>(); }

  // Enters a map (the first unless told) as the home screen's button does, past the street's opening level.
  engine::Ref<MonopolyRole> EnterStreet(int mapId = 1) {
    MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(mapId));
    Await("MonopolyPanel/roll");
    // A first visit opens with the map's title card and its story.
    for (const char* cover : {"MonopolyStartPanel", "PlotPanel"}) {
      if (const auto panel = Korvel::UIManager::Instance().FindUI(cover)) panel->Hide();
    }
    RunFor(1);
    return MonopolyManager::Instance().GameController()->Role();
  }
};

TEST_F(StreetBoardTest, ChestsPayOnlyItemsAndTrapsTakeOnlyItems) {
  const auto item = LooseItem();
  const int staffBefore = StaffCount();
  const int biscuits = Owned(kBiscuit);

  // A chest of items pays them; a chest that draws a member of staff hires them and pays no item of that id.
  item->GetProbabilityRewards({kItemGroup}, true);
  EXPECT_EQ(Owned(kBiscuit), biscuits + 30);
  item->GetProbabilityRewards({kStaffGroup}, true);
  EXPECT_EQ(StaffCount(), staffBefore + 1);
  EXPECT_EQ(Owned(kHiredStaff), 0);

  // A trap takes the drawn items away, and does nothing when the draw is a member of staff.
  item->GetTrapRewards({kItemGroup});
  EXPECT_EQ(Owned(kBiscuit), biscuits);
  // The red amount that rises from the square is soon gone, so a line says what the pothole took.
  EXPECT_EQ(ShownText("Toast/lines/line/text"), engine::Format(Korvel::LocalizationManager::GetString(481133), 30,
                                                               PropsManager::Instance().GetItemName(kBiscuit)));
  item->GetTrapRewards({kStaffGroup});
  EXPECT_EQ(StaffCount(), staffBefore + 1);
  EXPECT_EQ(Owned(kHiredStaff), 0);

  // Gold that a trap takes leaves the balance booked, as a purchase's does.
  GameData::Instance().AddGold(500);
  const int gold = GameData::Instance().GetGold();
  item->GetTrapRewards({kGoldGroup});
  EXPECT_EQ(GameData::Instance().GetGold(), gold - 100);
  EXPECT_EQ(GameData::Instance().GetUnaccountedGold(), 0);

  // Each paid or taken reward waits for its floater: item, amount, extra item, extra amount.
  const std::deque<int> queued{kBiscuit, 30, 0, 0, kBiscuit, -30, 0, 0, 1, -100, 0, 0};
  EXPECT_EQ(item->RewardList(), queued);
}

// The square's own street news: every hit is kept, also one whose square names no event to draw, or whose event pays
// nothing of its own; a pair left half written is not drawn from.
TEST_F(StreetBoardTest, EveryHitOfASquaresStreetNewsIsKept) {
  EnterStreet();
  const auto square = MonopolyManager::Instance().GameController()->CurrentMap()->GetMoveableGrid(1);
  ASSERT_TRUE(square && square->Item());
  const auto item = square->Item();
  Korvel::StreetConfig cfg = *square->Cfg();
  cfg.random = {10000};
  struct Case {
    engine::List<int> events;
    int recorded;
  };
  for (const Case& each : {Case{{}, 0}, Case{{1, 5, 7}, 1}}) {
    cfg.random_event = each.events;
    item->Init(&cfg, square->ItemBuilder(), square);
    const int kept = GameData::Instance().GetMonopolyEventList().Count();
    ASSERT_TRUE(item->GetEventItem());
    const auto& news = GameData::Instance().GetMonopolyEventList();
    ASSERT_EQ(news.Count(), kept + 1);
    EXPECT_EQ(news.back().cfgId, each.recorded);
    EXPECT_TRUE(news.back().rewards.empty()) << "row 1 pays no pair of its own";
  }
  item->Init(square->Cfg(), square->ItemBuilder(), square);
}

TEST_F(StreetBoardTest, ADiceCardFixesOneRollAndTheDoubleCardOneStop) {
  MonopolyCardMgr& cards = MonopolyCardMgr::Instance();
  PropsManager::Instance().AddProps(kSlowCard, 2);
  ASSERT_EQ(cards.GetCardList().Count(), 1);
  EXPECT_GE(cards.GetCardTypeCount(), 3);

  EXPECT_FALSE(cards.IsUseCard());
  EXPECT_EQ(cards.GetCardDicePoint(), 0);
  cards.SetUseCardItemId(kSlowCard);
  EXPECT_EQ(cards.GetCardRewardAddition(), 0);  // a dice card adds nothing to a stop, and stays
  const int point = cards.GetCardDicePoint();
  EXPECT_GE(point, 1);
  EXPECT_LE(point, 3);
  EXPECT_FALSE(cards.IsUseCard());
  EXPECT_EQ(cards.GetCardDicePoint(), 0);

  cards.SetUseCardItemId(kDoubleCard);
  EXPECT_FLOAT_EQ(cards.GetCardRewardAddition(), 1.0f);
  EXPECT_FALSE(cards.IsUseCard());
  EXPECT_EQ(cards.GetCardRewardAddition(), 0);

  // An item that is no street card is never taken for one.
  cards.SetUseCardItemId(kBiscuit);
  EXPECT_FALSE(cards.IsUseCard());
  EXPECT_EQ(cards.GetCardDicePoint(), 0);
}

// The reward box under the board counts one card fewer the moment one is played, as the cards panel does, and a
// lucky die that is rolled leaves it too.
TEST_F(StreetBoardTest, PlayingACardFromThePanelTakesOneAndMakesItTheActiveCard) {
  PropsManager::Instance().AddProps(kDoubleCard, 2);
  EnterStreet();
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  map->AddReward(kDoubleCard, 2);  // as if the squares here had paid both
  game::event().Send(MsgType::MonopolyRewardGet);
  Step();
  EXPECT_EQ(ShownText("rewardBox/items/item/count"), "2");
  Tap("MonopolyPanel/cardsButton");
  EXPECT_EQ(ShownText("MonopolyCardPanel/cell0/count"), "2");  // how many are held
  EXPECT_EQ(ShownText("MonopolyCardPanel/cell1/count"), "");   // a kind not held shows none
  Tap("MonopolyCardPanel/cell0");
  Tap("MonopolyCardPanel/use");
  Step(2);
  EXPECT_EQ(Owned(kDoubleCard), 1);
  EXPECT_EQ(GameData::MonopolyData()->GetUseCardItemId(), kDoubleCard);
  EXPECT_TRUE(play::FindShown("MonopolyCardPanel").empty());
  EXPECT_EQ(ShownText("rewardBox/items/item/count"), "1") << "the box follows the card played";

  // A lucky die that the squares paid and that is rolled leaves the box, and the box is hidden once it is empty.
  map->TakeReward(kDoubleCard, 1);
  PropsManager::Instance().AddProps(StreetItem::ControlDice, 1);
  map->AddReward(StreetItem::ControlDice, 1);
  game::event().Send(MsgType::MonopolyRewardGet);
  Step();
  EXPECT_EQ(ShownText("rewardBox/items/item/count"), "1");
  ASSERT_GT(MonopolyManager::Instance().GameController()->GetControlPoint(1), 0);
  Step();
  EXPECT_EQ(Owned(StreetItem::ControlDice), 0);
  EXPECT_TRUE(map->GetRewardList().empty());
  EXPECT_TRUE(play::FindShown("rewardBox/box").empty());
}

TEST_F(StreetBoardTest, ARollSpendsADieWalksTheTokenAndPaysTheSquareItStopsOn) {
  PropsManager::Instance().AddProps(kDice, 3);
  const auto token = EnterStreet();
  const auto map = MonopolyManager::Instance().GameController()->CurrentMap();
  ASSERT_TRUE(map);
  ASSERT_GE(map->MoveableGridsCount(), 24);
  const int from = token->GridIdx();
  const int dice = Owned(kDice);

  Tap("MonopolyPanel/roll");
  Step();
  EXPECT_EQ(Owned(kDice), dice - 1);
  // Nobody leaves while the die rolls and the token walks.
  Tap("MonopolyPanel/back");
  EXPECT_FALSE(play::FindShown("MonopolyPanel").empty());
  RunFor(8);

  const int steps = (token->GridIdx() - from + map->MoveableGridsCount()) % map->MoveableGridsCount();
  EXPECT_GE(steps, 1);
  EXPECT_LE(steps, 6);
  EXPECT_FALSE(token->IsMove());
  EXPECT_EQ(token->Grid(), map->GetMoveableGrid(token->GridIdx()));
  EXPECT_EQ(MonopolyMapMgr::Instance().OpenMapData()->RoleIndex(), token->GridIdx());
  EXPECT_TRUE(play::FindTapPoint("MonopolyPanel/roll"));

  // The walk is kept: after a restart the token stands where it stopped.
  const int stoppedAt = token->GridIdx();
  Restart();
  EXPECT_EQ(MonopolyMapMgr::Instance().GetMonopolyMapData(1)->RoleIndex(), stoppedAt);
}

// Whether every part of a control is drawn greyed.
bool DrawnGrey(const std::string& name) {
  const auto shown = play::FindShown(name);
  if (shown.empty()) return false;
  int parts = 0;
  for (const engine::Canvas::Item& item : engine::Canvas::AllItems()) {
    if (!item.widget || !item.widget->GetNode().IsUnder(*shown[0])) continue;
    ++parts;
    if (item.context.effect != engine::DrawEffect::Grey) return false;
  }
  return parts > 0;
}

// From a roll until the token has stopped, Roll and the lucky die are greyed and a tap on them does nothing; then both
// are back, and a tap rolls again.
TEST_F(StreetBoardTest, RollAndTheLuckyDieAreGreyedAndDeafFromARollUntilTheTokenStops) {
  PropsManager::Instance().AddProps(kDice, 3);
  PropsManager::Instance().AddProps(StreetItem::ControlDice, 1);
  const auto token = EnterStreet();
  const int dice = Owned(kDice);
  EXPECT_FALSE(DrawnGrey("MonopolyPanel/roll"));

  Tap("MonopolyPanel/roll");
  RunFor(0.5f);
  EXPECT_EQ(Owned(kDice), dice - 1);
  EXPECT_TRUE(DrawnGrey("MonopolyPanel/roll"));
  EXPECT_TRUE(DrawnGrey("MonopolyPanel/lucky"));
  for (const char* control : {"MonopolyPanel/roll", "MonopolyPanel/lucky"}) {
    const auto point = play::FindTapPoint(control);
    ASSERT_TRUE(point) << control;
    playthrough.Tap(*point);
    Step(2);
  }
  EXPECT_TRUE(play::FindShown("MonopolyPanel/luckyChooser").empty());
  ASSERT_TRUE(playthrough.WaitUntil([&] { return !token->IsMove() && token->StepCount() == 0; }, 15));
  RunFor(3);
  EXPECT_EQ(Owned(kDice), dice - 1) << "a tap during the roll is no roll";
  EXPECT_FALSE(DrawnGrey("MonopolyPanel/roll"));
  EXPECT_FALSE(DrawnGrey("MonopolyPanel/lucky"));
  Tap("MonopolyPanel/roll");
  RunFor(0.5f);
  EXPECT_EQ(Owned(kDice), dice - 2);
}

// A game that has never shown the street begins no task; the street's screen begins them. On the board a ribbon gain
// flies to the main task's icon, and the level that it reaches is claimed as the last icon lands, once.
TEST_F(StreetBoardTest, TheTasksBeginOnTheBoardWhereAGainIsClaimedAsItsLastIconLands) {
  LevelManager::Instance().SetPlayerLevel(MonopolyMapMgr::Instance().GetMonopolyMapData(1)->MapCfg()->unlock_level);
  RunFor(70);  // long enough for the save to be written
  Restart();
  ASSERT_TRUE(MonopolyMapMgr::Instance().IsUnlock(1, false));
  EXPECT_FALSE(MonopolyTaskMgr::Instance().GetMainTaskData()) << "the start began a task";
  EnterStreet();
  const auto task = MonopolyTaskMgr::Instance().GetMainTaskData();
  ASSERT_TRUE(task);
  ASSERT_EQ(task->taskLevel, 1);
  const auto first = GameDataHelp::Instance().GetTaskRewardCfg(task->cfgId, 1);
  ASSERT_TRUE(first);
  const int gold = GameData::Instance().GetGold();
  PropsManager::Instance().AddProps(PropsManager::ItemId::MainTaskItem, first->target);
  Step();
  EXPECT_EQ(task->taskLevel, 1) << "the icons are on their way";
  ASSERT_TRUE(playthrough.WaitUntil([&] { return task->taskLevel == 2; }, 5));
  RunFor(2);
  EXPECT_EQ(task->taskLevel, 2);
  EXPECT_EQ(GameData::Instance().GetGold(), gold + first->reward[1]) << "paid once";
}

// A game killed at any frame of a roll, its walk and its stop, has spent the die, walked the token and been paid for
// the square, or done none of it; a walk that the kill cut off goes on at the next visit and pays then.
TEST_F(StreetBoardTest, AKillAtAnyFrameOfARollSpendsTheDieWalksAndPaysOrDoesNone) {
  PropsManager::Instance().AddProps(kDice, 3);
  EnterStreet();
  RunFor(70);  // long enough for the save to be written
  // What a square pays is drawn afresh by a game that starts again, so the look says whether it paid, not how much.
  int itemsBefore = 0;
  const auto look = [&itemsBefore](play::Playthrough& game) {
    const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
    if (map && map->WalkSteps() > 0) {
      MonopolyManager::Instance().Enter(map);
      const auto walked = [] {
        const auto controller = MonopolyManager::Instance().GameController();
        const auto token = controller ? controller->Role() : nullptr;
        return token && token->StepCount() == 0 && !token->IsMove();
      };
      if (!game.WaitUntil(walked, 15)) return std::vector<int>{-1};
    }
    int items = 0;
    if (const auto stacks = GameData::Instance().GetPropsDataList()) {
      for (const auto& stack : *stacks) items += stack ? stack->num : 0;
    }
    return std::vector<int>{Owned(kDice),
                            map ? map->RoleIndex() : -1,
                            map ? map->WalkSteps() : -1,
                            GameData::Instance().GetGold(),
                            GameData::Instance().GetDiamond(),
                            items - Owned(kDice) > itemsBefore};
  };
  if (const auto stacks = GameData::Instance().GetPropsDataList()) {
    for (const auto& stack : *stacks) itemsBefore += stack ? stack->num : 0;
  }
  itemsBefore -= Owned(kDice);
  const std::vector<int> before = look(playthrough);

  Tap("MonopolyPanel/roll");
  KillAtFrames kills;
  kills.Copy(playthrough, {0, 1, 2, 3, 4, 6, 8, 12, 20, 30, 45, 60, 90, 120, 150, 180, 240, 300, 420, 600});
  const std::vector<int> after = look(playthrough);
  ASSERT_EQ(after[0], before[0] - 1);
  ASSERT_NE(after[1], before[1]);
  playthrough.Quit();
  EXPECT_EQ(KillVerdict(kills.Reopen(look), before, after), "");
}

TEST_F(StreetBoardTest, TheRewardsOfOneStopRiseOneAfterAnotherAndGoBackToTheirPool) {
  EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  const auto item = controller->CurrentMap()->GetMoveableGrid(1)->Item();
  ASSERT_TRUE(item);
  const auto& floaters = controller->ItemBuilder()->MoveItems();
  for (int i = 0; i < 3; ++i) item->GetReward(kBiscuit, 5, false);
  Step();
  EXPECT_EQ(floaters.Count(), 1);  // the first at once
  RunFor(0.2f);
  EXPECT_EQ(floaters.Count(), 1);
  RunFor(0.15f);
  EXPECT_EQ(floaters.Count(), 2);
  RunFor(0.3f);
  EXPECT_EQ(floaters.Count(), 3);
  EXPECT_TRUE(item->RewardList().empty());
  RunFor(1.5f);
  EXPECT_EQ(floaters.Count(), 0);
  // The map's reward box keeps the tally of what was paid, less what a trap took back, and never below nothing; the
  // loss rises in red like a gain.
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  item->GetReward(kBiscuit, -5, false);
  EXPECT_EQ(map->GetRewardList(), (engine::List<int>{kBiscuit, 10}));
  Step();
  ASSERT_EQ(floaters.Count(), 1);
  const auto amount = floaters[0]->GetNode().Find("amount");
  ASSERT_TRUE(amount && amount->IsActiveInHierarchy());
  EXPECT_EQ(amount->GetComponent<engine::WorldText>()->text, "-5");
  item->GetReward(kBiscuit, -50, false);
  EXPECT_TRUE(map->GetRewardList().empty());
}

// Several rewards of one stop, and of a square beside it, stand in a column while they rise, the newest at its foot:
// no amount covers another. A floater far away leaves the column as it is.
TEST_F(StreetBoardTest, FloatersThatRiseTogetherStandInAColumnNewestAtItsFoot) {
  EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  const auto map = controller->CurrentMap();
  const auto here = map->GetMoveableGrid(1)->Item();
  const auto beside = map->GetMoveableGrid(2)->Item();
  const auto far = map->GetMoveableGrid(12)->Item();
  ASSERT_TRUE(here && beside && far);
  const auto& floaters = controller->ItemBuilder()->MoveItems();
  here->GetReward(kBiscuit, 600, false);
  here->GetReward(kBiscuit, 14, false, kDice, 2);  // two lines
  here->GetReward(kBiscuit, 50, false);
  beside->GetReward(kBiscuit, 15, false);
  RunFor(0.7f);
  ASSERT_EQ(floaters.Count(), 4);
  RunFor(0.2f);  // the last one has begun to rise, the column has made room for it, and the first still rise
  // What each shows, from its lowest line to its highest, in the world.
  struct Span {
    float low, high;
  };
  std::vector<Span> spans;
  for (const auto& floater : floaters) {
    const float top = floater->GetNode().Find("amount")->Position().y;
    const auto extra = floater->GetNode().Find("extraAmount");
    const float bottom = extra && extra->IsActiveSelf() ? extra->Position().y : top;
    spans.push_back({bottom - 0.22f, top + 0.22f});
  }
  ASSERT_EQ(spans.size(), 4u);
  for (size_t newer = 1; newer < spans.size(); ++newer) {
    for (size_t older = 0; older < newer; ++older) {
      EXPECT_GE(spans[older].low, spans[newer].high) << "floater " << older << " stands above floater " << newer;
    }
  }
  const float lifted = floaters[0]->Lift();
  far->GetReward(kBiscuit, 5, false);
  RunFor(0.05f);
  EXPECT_FLOAT_EQ(floaters[0]->Lift(), lifted) << "a floater far off rises on its own";
}

// A line of street news names what happened and shows what it paid as item cells; a record without its own rewards
// shows its event's.
TEST_F(StreetBoardTest, ANewsLineShowsWhatItsEventPaid) {
  const engine::Ref<engine::Node> line =
      engine::Templates::Load("MonopolyRecordLine")->Clone(engine::Scenes::FindNode("Canvas"));
  line->SetActive(true);
  const auto cell = line->GetComponent<MonopolyRecordCell>();
  ASSERT_TRUE(cell);
  const auto shownItems = [&] {
    int shown = 0;
    for (const auto& item : line->Find("rewards")->Children()) shown += item->IsActiveInHierarchy() ? 1 : 0;
    return shown;
  };
  cell->SetData({.cfgId = 1, .time = "12:00", .rewards = {1, 500}});
  Step();
  EXPECT_EQ(shownItems(), 1);
  cell->SetData({.cfgId = 1, .time = "12:05", .rewards = {}});  // the event's own: gold and street points
  Step();
  EXPECT_EQ(shownItems(), 2);
  cell->SetData({.cfgId = 999, .time = "12:10", .rewards = {1, 500}});
  Step();
  EXPECT_EQ(shownItems(), 0);
}

// Where a roll ends shows before the token gets there: the square is ringed and names its kind, until the token
// stops on it. A rival's square says VS all the while, and only those do.
TEST_F(StreetBoardTest, ARollNamesTheSquareItEndsOnAndRivalsSquaresSayVS) {
  const auto data = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  data->SetRoleIndex(3);  // three steps before the first rival's square (grid id 6)
  PropsManager::Instance().AddProps(kDice, 3);
  EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  const auto map = controller->CurrentMap();
  const auto shows = [](const MonopolyGrid& square, const char* part) {
    const auto node = square.GetNode().Find(part);
    return node && node->IsActiveInHierarchy();
  };
  for (int i = 0; i < map->MoveableGridsCount(); ++i) {
    const auto square = map->GetMoveableGrid(i);
    const bool rival = square->GridData()->Type() == static_cast<int>(MonopolyGrid::GridType::OpponentGrid);
    EXPECT_EQ(shows(*square, "duel"), rival) << "square " << i + 1;
    EXPECT_FALSE(shows(*square, "target")) << "square " << i + 1;
  }

  const auto destination = map->GetMoveableGrid(5);
  ASSERT_EQ(controller->GetPoint(2), 2);
  Step();
  EXPECT_TRUE(shows(*destination, "target")) << "named from the roll on";
  EXPECT_EQ(destination->GetNode().Find("target/name")->GetComponent<engine::WorldText>()->text,
            Korvel::LocalizationManager::GetString(471107));
  controller->Role()->SetStartMoveState(false);  // as the die's throw does once it has played
  RunFor(6);
  EXPECT_EQ(controller->Role()->GridIdx(), 5);
  EXPECT_FALSE(shows(*destination, "target")) << "the stop takes the mark away";
}

TEST_F(StreetBoardTest, TheTokenOnARivalsSquareOffersItsBattleAndTheHintOpensTheLineUp) {
  const auto data = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  int rivalIndex = -1;
  for (const auto& square : data->GetMonopolyGridDataList()) {
    if (square->BelongType() == MonopolyBelongType::Opponent && square->BattleId() > 0) {
      rivalIndex = square->GridId() - 1;
      break;
    }
  }
  ASSERT_GE(rivalIndex, 0) << "map 1 has a rival's square";
  data->SetRoleIndex(rivalIndex);
  EnterStreet();
  GameData::MonopolyData()->SetIsShowTipsHudItem(rivalIndex + 1, true);  // as a stop on the square sets it
  Tap("MonopolyGridEvent/battle");
  Await("BattleSelectRolePanelNew");
  EXPECT_FALSE(GameData::MonopolyData()->GetIsShowTipsHudItem(rivalIndex + 1));
}

// At the first visit Rosa's words take up the board in the frame it is the player's, over a dimmed board: it never
// stands bare and ready to roll while they are on their way, so a tap aimed at Roll meets words that show.
TEST_F(StreetBoardTest, RosasFirstWordsComeAsTheBoardIsThePlayersAndTakeTheNextTap) {
  GameDebug::Instance().isCloseGuide = false;
  MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
  Await("MonopolyPanel/roll");
  const int dice = Owned(kDice);
  const engine::Vec2 roll =
      engine::UiSpace::ToScreen(play::FindShown("MonopolyPanel/roll").front()->GetRect()->WorldRect()).Center();
  for (const char* cover : {"MonopolyStartPanel", "PlotPanel"}) {
    if (const auto panel = Korvel::UIManager::Instance().FindUI(cover)) panel->Hide();
  }
  Step(3);
  const Core::GuideStep& step = Core::GuideManager::Instance().Step();
  ASSERT_EQ(step.id, 501);
  EXPECT_FALSE(play::FindShown("GuidePanel/guider/words").empty()) << "her words, not a bare board";
  EXPECT_FALSE(play::FindShown("GuidePanel/dim").empty()) << "the board under them is dimmed";
  // A tap in their first moment was aimed at Roll: the words keep it and do nothing with it, so that they are read
  // from their start. One once they have stood a moment goes on.
  RunFor(0.5f);
  playthrough.Tap(roll);
  Step(2);
  EXPECT_EQ(step.id, 501) << "a tap as they came does not go past her first words";
  EXPECT_EQ(Owned(kDice), dice);
  RunFor(static_cast<float>(ArrivalGrace::kFindSeconds) - 0.5f);
  playthrough.Tap(roll);
  Step(2);
  EXPECT_EQ(step.id, 502) << "the tap goes on to her next words";
  EXPECT_EQ(Owned(kDice), dice);
}

// Each of Rosa's lines on the board stands clear of what it speaks of, and of the Roll button under the ring that her
// last line asks for: the first two over the buttons above the ring, which they speak of no more than of the
// restaurant, the one about the bar at the top under the ring, and her hand's line clear of what the hand points at.
// On a rival's square her last line points at its Challenge! instead.
void ExpectRosasWordsOnTheBoardKeepClear(play::Playthrough& playthrough, bool onRival) {
  GameDebug::Instance().isCloseGuide = false;
  const auto data = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  if (onRival) {
    for (const auto& square : data->GetMonopolyGridDataList()) {
      if (square->BelongType() != MonopolyBelongType::Opponent || square->BattleId() <= 0) continue;
      data->SetRoleIndex(square->GridId() - 1);
      break;
    }
  }
  MonopolyManager::Instance().Enter(data);
  ASSERT_TRUE(playthrough.WaitUntil([] { return !play::FindShown("MonopolyPanel/roll").empty(); }, 10));
  for (const char* cover : {"MonopolyStartPanel", "PlotPanel"}) {
    if (const auto panel = Korvel::UIManager::Instance().FindUI(cover)) panel->Hide();
  }
  const auto onScreen = [](const std::string& name) {
    const auto shown = play::FindShown(name);
    return shown.empty() ? engine::Rect{} : engine::UiSpace::ToScreen(shown.front()->GetRect()->WorldRect());
  };
  const auto squares = [] {
    const auto camera = MonopolyManager::Instance().MonopolyCamera()->MapCamera();
    const auto map = MonopolyManager::Instance().GameController()->CurrentMap();
    const float perUnit = 1920 / (2 * camera->orthographicSize);
    std::vector<engine::Rect> all;
    for (int i = 0; i < map->MoveableGridsCount(); ++i) {
      const engine::Vec2 at(camera->WorldToScreenPoint(map->GetMoveableGrid(i)->GetNode().Position()));
      all.push_back({at - engine::Vec2(0.5f) * perUnit, at + engine::Vec2(0.5f) * perUnit});
    }
    return all;
  };
  const int first = onRival ? 511 : 501;
  const Core::GuideStep& step = Core::GuideManager::Instance().Step();
  playthrough.Step(3);
  for (int id = first; id < first + 4; ++id) {
    SCOPED_TRACE(testing::Message() << "step " << id);
    // Her first words came by themselves: a tap beside them goes on once they have been found.
    playthrough.Wait(id == first ? static_cast<float>(ArrivalGrace::kFindSeconds) : 1);
    ASSERT_EQ(step.id, id);
    const engine::Rect words = onScreen("GuidePanel/guider");
    ASSERT_FALSE(words.IsEmpty());
    const engine::Rect roll = onScreen("MonopolyPanel/roll");
    const engine::Rect count = onScreen("MonopolyPanel/roll/diceCount");
    ASSERT_FALSE(roll.IsEmpty());
    EXPECT_FALSE(words.Overlaps(roll)) << "her words reach down to " << words.min.y << ", Roll up to " << roll.max.y;
    EXPECT_FALSE(words.Overlaps(count));
    std::vector<engine::Rect> spoken;
    switch (id - first) {
      case 0:
      case 1: spoken = squares(); break;
      case 2: spoken = {onScreen("MonopolyPanel/bosses")}; break;
      default: spoken = {onRival ? onScreen("MonopolyGridEvent/battle") : roll}; break;
    }
    for (const engine::Rect& thing : spoken) {
      ASSERT_FALSE(thing.IsEmpty());
      EXPECT_FALSE(words.Overlaps(thing))
          << "her words " << words.min.y << " to " << words.max.y << " cover " << thing.min.y << " to " << thing.max.y;
    }
    if (id < first + 3) {
      playthrough.Tap(*play::FindTapPoint("GuidePanel/screen"));
      playthrough.Step(2);
    }
  }
}

TEST_F(StreetBoardTest, RosasWordsOnTheBoardKeepClearOfWhatTheySpeakOf) {
  ExpectRosasWordsOnTheBoardKeepClear(playthrough, /*onRival=*/false);
}

TEST_F(StreetBoardTest, RosasWordsOnARivalsSquareKeepClearOfWhatTheySpeakOf) {
  ExpectRosasWordsOnTheBoardKeepClear(playthrough, /*onRival=*/true);
}

// A story on the board stands its words just above the Roll button that it so often asks for, and its speakers above
// them: at the foot of the screen, where a story stands elsewhere, they would cover the button.
TEST_F(StreetBoardTest, AStoryOnTheBoardStandsClearOfRoll) {
  MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
  ASSERT_TRUE(playthrough.WaitUntil([] { return !play::FindShown("PlotPanel/box").empty(); }, 20));
  RunFor(0.5f);
  const auto onScreen = [](const std::string& name) {
    const auto shown = play::FindShown(name);
    return shown.empty() ? engine::Rect{} : engine::UiSpace::ToScreen(shown.front()->GetRect()->WorldRect());
  };
  const engine::Rect words = onScreen("PlotPanel/box");
  const engine::Rect roll = onScreen("MonopolyPanel/roll");
  const engine::Rect count = onScreen("MonopolyPanel/roll/diceCount");
  ASSERT_FALSE(roll.IsEmpty());
  EXPECT_FALSE(words.Overlaps(roll)) << "the words reach down to " << words.min.y << ", Roll up to " << roll.max.y;
  EXPECT_FALSE(words.Overlaps(count));
  EXPECT_LT(words.min.y, std::max(roll.max.y, count.max.y) + 40) << "the words rose further than they need";
  EXPECT_LT(onScreen("PlotPanel/roles").min.y, words.max.y) << "the speakers stay on the words";
}

// The words keep just above Roll as it moves, fall back to the foot of the screen once it goes and rise again when it
// comes back.
TEST_F(StreetBoardTest, AStorysWordsFollowRoll) {
  MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
  ASSERT_TRUE(playthrough.WaitUntil([] { return !play::FindShown("PlotPanel/box").empty(); }, 20));
  RunFor(0.5f);
  const auto foot = [](const char* name) {
    return engine::UiSpace::ToScreen(play::FindShown(name).front()->GetRect()->WorldRect()).min.y;
  };
  const auto words = [&] { return foot("PlotPanel/box"); };
  const float lifted = words();
  const engine::Ref<engine::Node> roll = play::FindShown("MonopolyPanel/roll").front();
  const engine::Ref<engine::RectTransform> place = roll->GetRect();
  const float rollFoot = foot("MonopolyPanel/roll");
  place->SetAnchoredPosition(place->AnchoredPosition() + engine::Vec2(0, 60));
  playthrough.Step(2);
  EXPECT_NEAR(words() - lifted, foot("MonopolyPanel/roll") - rollFoot, 1) << "the words keep their room over Roll";
  roll->SetActive(false);
  playthrough.Step(2);
  EXPECT_LT(words(), lifted - 100) << "with Roll gone the words stay up";
  place->SetAnchoredPosition(place->AnchoredPosition() - engine::Vec2(0, 60));
  roll->SetActive(true);
  playthrough.Step(2);
  EXPECT_NEAR(words(), lifted, 1);
}

TEST_F(StreetBoardTest, LeavingTheStreetGoesBackToTheRestaurant) {
  EnterStreet();
  Tap("MonopolyPanel/back");
  Await("HomePanel");
  EXPECT_TRUE(play::FindShown("MonopolyPanel").empty());
  EXPECT_FALSE(MonopolyMapMgr::Instance().OpenMapData());
}

// A figure standing on a square hands over what it carries and leaves it; a battle figure starts its battle instead,
// and what was to follow the stop waits for that battle.
TEST_F(StreetBoardTest, AFigureOnASquarePaysWhatItCarriesAndLeaves) {
  const auto token = EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  const auto map = controller->CurrentMap();
  engine::Ref<MonopolyGrid> square;
  for (int i = 1; i < map->MoveableGridsCount() && !square; ++i) {
    const auto candidate = map->GetMoveableGrid(i);
    if (i != token->GridIdx() && candidate->Item() && candidate->GridData()->RoleIdList().empty()) square = candidate;
  }
  ASSERT_TRUE(square);
  const auto record = square->GridData();
  const auto place = [&](int figureRow) {
    auto enemy = engine::MakeShared<MonopolyEnemyRole>(figureRow);
    record->SetRoleId(enemy);
    square->AddMonopolyPlayer(enemy);
  };
  const auto& figures = controller->ItemBuilder()->PlayerItems();
  const int figuresBefore = figures.Count();

  place(kTouristFigure);  // carries 500 gold
  ASSERT_EQ(figures.Count(), figuresBefore + 1);
  const int gold = GameData::Instance().GetGold();
  bool followed = false;
  square->Item()->GetGridRandomReward(engine::Callback([&followed] { followed = true; }));
  EXPECT_EQ(GameData::Instance().GetGold(), gold + 500);
  EXPECT_TRUE(followed);
  EXPECT_TRUE(record->RoleIdList().empty());
  EXPECT_EQ(figures.Count(), figuresBefore);

  place(kBattleFigure);
  followed = false;
  square->Item()->GetGridRandomReward(engine::Callback([&followed] { followed = true; }));
  EXPECT_FALSE(followed);
  EXPECT_EQ(GameData::Instance().GetGold(), gold + 500);
  EXPECT_EQ(record->RoleIdList().Count(), 1);
}

// A gift square has two other squares pay their rewards, never a trap and never itself; asked for more squares than
// there are, it has every other one pay.
TEST_F(StreetBoardTest, AGiftSquareHasTwoOtherSquaresPayButNoTrap) {
  EnterStreet();
  const auto data = MonopolyMapMgr::Instance().OpenMapData();
  const auto map = MonopolyManager::Instance().GameController()->CurrentMap();
  const auto& gifts = map->GridsOfType(MonopolyGrid::GridType::ChestGrid);
  ASSERT_FALSE(gifts.empty());
  const auto gift = gifts[0];
  const auto paying = [&] {
    int count = 0;
    for (const auto& square : map->Grids()) {
      if (!square->Item() || square->Item()->RewardList().empty()) continue;
      ++count;
      EXPECT_NE(square, gift);
      EXPECT_NE(square->GridData()->Type(), static_cast<int>(MonopolyGrid::GridType::TrapGrid));
    }
    return count;
  };
  for (int round = 0; round < 4; ++round) {
    RunFor(4);  // every floater of the round before has risen
    data->OnGetBoxRewards(gift->GridId(), 2);
    EXPECT_EQ(paying(), 2);
  }
  RunFor(4);
  data->OnGetBoxRewards(gift->GridId(), 99);
  EXPECT_EQ(paying(), map->Grids().Count() - 1 - map->GridsOfType(MonopolyGrid::GridType::TrapGrid).Count());
}

// A stop on a gift square pays its own rewards and two other squares', each rising from the square that paid it, which
// is ringed in the gift's blue meanwhile: every floater shows the item and the amount that it adds, and together they
// add up to what the bar and the gold counter gained, wherever they rose.
TEST_F(StreetBoardTest, TheFloatersOfAGiftSquaresStopAddUpToWhatTheCountersGained) {
  const auto data = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  data->SetRoleIndex(8);  // one step before the gift square, grid id 10
  PropsManager::Instance().AddProps(kDice, 1);
  const auto role = EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  ASSERT_EQ(controller->CurrentMap()->GetMoveableGrid(9)->GridData()->Type(),
            static_cast<int>(MonopolyGrid::GridType::ChestGrid));
  RunFor(3);  // whatever the visit's start paid has risen
  const int scoreBefore = data->Score();
  const int goldBefore = GameData::Instance().GetGold();
  ASSERT_EQ(controller->GetPoint(1), 1);
  role->SetStartMoveState(false);
  std::map<int, int> shown;
  std::vector<const MonopolyMoveItem*> seen;
  std::vector<engine::Ref<MonopolyGrid>> from;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    for (const auto& floater : controller->ItemBuilder()->MoveItems()) {
      if (std::find(seen.begin(), seen.end(), floater.Get()) != seen.end()) continue;
      seen.push_back(floater.Get());
      shown[floater->ItemId()] += floater->Amount();
      if (floater->ExtraItemId() > 0) shown[floater->ExtraItemId()] += floater->ExtraAmount();
      const auto text = floater->GetNode().Find("amount")->GetComponent<engine::WorldText>()->text;
      EXPECT_EQ(text, engine::Format("+{0}", floater->Amount())) << "item " << floater->ItemId();
      if (std::find(from.begin(), from.end(), floater->Grid()) == from.end()) from.push_back(floater->Grid());
      // The two squares that the gift has pay wear a blue ring while theirs rise, so that they are seen to be its.
      EXPECT_EQ(floater->Grid()->GetNode().Find("paid")->IsActiveSelf(), floater->Grid()->GridId() != 10)
          << "square " << floater->Grid()->GridId();
    }
  }
  EXPECT_EQ(role->GridIdx(), 9);
  EXPECT_EQ(from.size(), 3u) << "the gift square and the two that it had pay";
  for (const auto& square : from) EXPECT_FALSE(square->GetNode().Find("paid")->IsActiveSelf()) << "the rings go";
  EXPECT_GT(shown[StreetItem::Score], 0);
  EXPECT_EQ(shown[StreetItem::Score], data->Score() - scoreBefore);
  EXPECT_EQ(shown[PropsManager::ItemId::Cash], GameData::Instance().GetGold() - goldBefore);
}

// A walking figure hops up to six squares after the token's walk, but never onto the start, the token's square, a
// rival's square, an event square or another figure; with none of those left it stays.
TEST_F(StreetBoardTest, AFigureHopsOnlyOntoAFreeSquare) {
  const auto token = EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  const auto map = controller->CurrentMap();
  const auto builder = controller->ItemBuilder();
  const auto clearBoard = [&] {
    builder->ClearAllPlayerItemObjs();
    for (int i = 0; i < map->MoveableGridsCount(); ++i) map->GetMoveableGrid(i)->GridData()->RoleIdList().clear();
  };
  const auto isFree = [&](int index) {
    const auto record = map->GetMoveableGrid(index)->GridData();
    return index != 0 && index != token->GridIdx() && record->BelongType() != MonopolyBelongType::Opponent &&
           record->Type() != static_cast<int>(MonopolyGrid::GridType::RandomEvent);
  };
  const auto placeAt = [&](int index) {
    const auto square = map->GetMoveableGrid(index);
    auto enemy = engine::MakeShared<MonopolyEnemyRole>(kTouristFigure);
    square->GridData()->SetRoleId(enemy);
    square->AddMonopolyPlayer(enemy);
    return builder->PlayerItems().back();
  };
  const int count = map->MoveableGridsCount();
  const int from = count - 4;  // its six squares ahead pass the start
  for (int round = 0; round < 8; ++round) {
    clearBoard();
    const auto figure = placeAt(from);
    figure->SetMoveStep(token->GridIdx(), true);
    ASSERT_GT(figure->StepCount(), 0);
    const int to = (from + figure->StepCount()) % count;
    EXPECT_TRUE(isFree(to)) << to;
    EXPECT_TRUE(map->GetMoveableGrid(from)->GridData()->RoleIdList().empty());
    EXPECT_EQ(map->GetMoveableGrid(to)->GridData()->RoleIdList().Count(), 1);
  }
  clearBoard();
  const auto figure = placeAt(from);
  for (int i = 1; i <= 6; ++i) {
    if (isFree((from + i) % count)) placeAt((from + i) % count);
  }
  figure->SetMoveStep(token->GridIdx(), true);
  EXPECT_EQ(figure->StepCount(), 0);
  EXPECT_EQ(map->GetMoveableGrid(from)->GridData()->RoleIdList().Count(), 1);
}

// The board scene can be loaded afresh; the next entry takes the new one over as the first entry did.
TEST_F(StreetBoardTest, ABoardSceneLoadedAfreshIsEnteredAsTheFirstWas) {
  EnterStreet();
  Tap("MonopolyPanel/back");
  Await("HomePanel");
  MonopolyManager& street = MonopolyManager::Instance();
  const engine::Ref<engine::Node> oldRoot = street.Root();
  ASSERT_TRUE(oldRoot);
  street.StartRoutine(street.LoadMonopolySence());
  ASSERT_TRUE(playthrough.WaitUntil([&] { return street.IsLoadedScene() && street.Root() && !oldRoot; }, 10));
  EXPECT_FALSE(street.Root()->IsActiveSelf());  // shown by the next entry
  ASSERT_TRUE(street.GameController());
  EnterStreet();
  EXPECT_TRUE(street.Root()->IsActiveSelf());
  EXPECT_TRUE(street.GameController()->CurrentMap());
  EXPECT_TRUE(play::FindTapPoint("MonopolyPanel/roll"));
}

// A board scene whose root is misnamed is a content error, said in the log; the street is still entered, and takes
// taps, the first time and every time after.
class StreetSceneWithoutRootTest : public StreetBoardTest {
 protected:
  ~StreetSceneWithoutRootTest() override { std::filesystem::remove_all(folder); }

  void Prepare() override {
    StreetBoardTest::Prepare();
    std::string scene = engine::Content::Read(*engine::Content::Find("scenes", "Monopoly"));
    if (const size_t at = scene.find("\"SceneRoot\""); at != std::string::npos) scene.replace(at, 11, "\"Board\"");
    std::filesystem::create_directories(folder / "scenes");
    std::ofstream(folder / "scenes" / "Monopoly.xml") << scene;
    engine::Content::Mount(folder);
    engine::Log::OnMessage().Add([this](engine::LogKind kind, std::string_view line) {
      if (kind == engine::LogKind::Error) errors.emplace_back(line);
    });
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bistro-street-scene-" + std::to_string(getpid()));
  std::vector<std::string> errors;
};

TEST_F(StreetSceneWithoutRootTest, IsSaidAndTheStreetStillTakesTaps) {
  EnterStreet();
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("has no root named SceneRoot")));
  Tap("MonopolyPanel/back");
  Await("HomePanel");
  MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
  EXPECT_TRUE(engine::EventSystem::IsEnabled());
  EXPECT_TRUE(engine::Gestures::IsEnabled());
  Await("MonopolyPanel/roll");
  EXPECT_TRUE(play::FindTapPoint("MonopolyPanel/roll"));
}

// A square put away in a map takes no part in it: no item, no place among the grid ids.
TEST_F(StreetBoardTest, AMapTakesOnlyTheSquaresThatShow) {
  EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  const auto map = engine::Templates::Parse(R"(<Node name="testMap"><MonopolyMap/>
      <Node name="shown"><MonopolyGrid gridId="1"/></Node>
      <Node name="putAway" active="false"><MonopolyGrid gridId="2"/></Node></Node>)")
                       ->Clone(MonopolyManager::Instance().Root())
                       ->GetComponent<MonopolyMap>();
  ASSERT_TRUE(map);
  map->Init(controller->ItemBuilder(), MonopolyMapMgr::Instance().OpenMapData());
  ASSERT_EQ(map->Grids().Count(), 1);
  EXPECT_TRUE(map->GetByIdMonopolyGrid(1));
  EXPECT_FALSE(map->GetByIdMonopolyGrid(2));
  EXPECT_FALSE(map->GetNode().Find("putAway")->GetComponent<MonopolyGrid>()->Item());
  map->RecycleAllGridItems();
  map->GetNode().Destroy();
}

// Each visit lays the board out afresh from the pools: one item a square, the start square's included, however often
// the player comes back.
TEST_F(StreetBoardTest, EveryVisitUsesOneItemASquare) {
  EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  const int squares = controller->CurrentMap()->Grids().Count();
  ASSERT_GE(squares, 24);
  EXPECT_EQ(controller->ItemBuilder()->Items().Count(), squares);
  for (int visit = 0; visit < 3; ++visit) {
    Tap("MonopolyPanel/back");
    Await("HomePanel");
    EnterStreet();
  }
  EXPECT_EQ(controller->ItemBuilder()->Items().Count(), squares);
  EXPECT_TRUE(controller->CurrentMap()->GetMoveableGrid(0)->Item());
}

}  // namespace

namespace {

// Each district's whole ring stands in the part of the screen that the buttons leave clear: zoomed out as far as it
// needs, in the middle of that part, no square under a button, and a drag moves it nowhere.
TEST_F(StreetBoardTest, EveryRingStandsWholeClearOfTheButtonsAndNoDragMovesIt) {
  constexpr const char* kButtons[] = {"pvpButton", "cardsButton", "invest",       "pass",  "giftBlock",
                                      "map",       "branchStaff", "branchReward", "tasks", "rewardBox/box",
                                      "bosses",    "roll",        "lucky",        "top"};
  for (const int mapId : {1, 2, 3}) {
    SCOPED_TRACE("map " + std::to_string(mapId));
    EnterStreet(mapId);
    const auto drag = MonopolyManager::Instance().dragMove();
    const auto camera = drag->GetComponent<engine::Camera>();
    const auto clear = Korvel::UIManager::Instance().FindUI<MonopolyPanel>()->ClearView();
    ASSERT_TRUE(drag && camera && clear);
    const auto& squares = MonopolyManager::Instance().GameController()->CurrentMap()->Grids();
    ASSERT_GE(squares.size(), 24u);
    // A square reaches half a square to its sides and below its middle, and above as high as the chef's pin stands
    // when he is on it.
    const float perUnit = 1920 / (2 * camera->orthographicSize);
    const auto reach = [&](const MonopolyGrid& square) {
      const engine::Vec2 at(camera->WorldToScreenPoint(square.GetNode().Position()));
      return engine::Rect{at - engine::Vec2(0.9f, 0.9f) * perUnit, at + engine::Vec2(0.9f, 2.6f) * perUnit};
    };
    engine::Rect ring = reach(*squares[0]);
    for (const auto& square : squares) ring = ring.Union(reach(*square));
    constexpr float kTolerance = 2;
    EXPECT_GE(ring.min.x, clear->min.x - kTolerance);
    EXPECT_LE(ring.max.x, clear->max.x + kTolerance);
    EXPECT_GE(ring.min.y, clear->min.y - kTolerance);
    EXPECT_LE(ring.max.y, clear->max.y + kTolerance);
    EXPECT_NEAR(ring.min.x + ring.max.x, clear->min.x + clear->max.x, 2 * kTolerance) << "in the middle";
    EXPECT_NEAR(ring.min.y + ring.max.y, clear->min.y + clear->max.y, 2 * kTolerance) << "in the middle";
    for (const char* name : kButtons) {
      for (const auto& node : play::FindShown(std::string("MonopolyPanel/") + name)) {
        const engine::Rect button = engine::UiSpace::ToScreen(node->GetRect()->WorldRect());
        for (const auto& square : squares) {
          const engine::Rect at = reach(*square);
          const bool overlaps =
              at.min.x < button.max.x && button.min.x < at.max.x && at.min.y < button.max.y && button.min.y < at.max.y;
          EXPECT_FALSE(overlaps) << "square " << square->GridId() << " under " << name;
        }
      }
    }
    drag->SetEnabled(true);
    const engine::Vec3 before = camera->GetNode().Position();
    for (const engine::Vec2& finger :
         {engine::Vec2(600, 0), engine::Vec2(-600, 0), engine::Vec2(0, 600), engine::Vec2(0, -600)}) {
      for (int i = 0; i < 4; ++i) playthrough.Drag({540, 900}, engine::Vec2(540, 900) + finger);
      RunFor(1);
      EXPECT_NEAR(camera->GetNode().Position().x, before.x, 0.01f) << "dragged " << finger.x << "," << finger.y;
      EXPECT_NEAR(camera->GetNode().Position().y, before.y, 0.01f) << "dragged " << finger.x << "," << finger.y;
    }
    Tap("MonopolyPanel/top/back");
    RunFor(1);
  }
}

TEST(StreetDragArea, TheZoomOutIsAsFarAsTheRingNeedsAndNeverCloserThanTheScenes) {
  struct Case {
    engine::Vec2 ring, clear;
    float now, closest, expected;
  };
  for (const Case& c : {
           Case{{10, 5}, {20, 20}, 8, 8, 8},    // a small ring keeps the scene's view
           Case{{20, 5}, {10, 20}, 8, 8, 16},   // twice as wide as the clear part: twice as far out
           Case{{10, 30}, {10, 20}, 8, 8, 12},  // too tall
           Case{{10, 5}, {20, 20}, 16, 8, 8},   // from far out back in, as far as the scene's view
           Case{{10, 5}, {0, 20}, 9, 8, 9},     // a clear part that has no size yet changes nothing
       }) {
    EXPECT_FLOAT_EQ(StreetDragArea::FitSize(c.ring, c.clear, c.now, c.closest), c.expected)
        << c.ring.x << "x" << c.ring.y << " in " << c.clear.x << "x" << c.clear.y << " at " << c.now;
  }
}

// The first view and the token's camera keep to the drag's bounds: the chef's square and the whole ring show between
// the bars and the side buttons, wherever the token stands, before a roll and after its walk.
TEST_F(StreetBoardTest, TheTokensViewKeepsTheRingBetweenTheBars) {
  EnterStreet();
  const auto camera = MonopolyManager::Instance().MonopolyCamera()->MapCamera();
  const auto clear = Korvel::UIManager::Instance().FindUI<MonopolyPanel>()->ClearView();
  ASSERT_TRUE(camera && clear);
  const auto& squares = MonopolyManager::Instance().GameController()->CurrentMap()->Grids();
  const auto expectBetweenTheBars = [&](const char* when) {
    for (const auto& square : squares) {
      const engine::Vec3 at = camera->WorldToScreenPoint(square->GetNode().Position());
      EXPECT_TRUE(at.y >= clear->min.y && at.y <= clear->max.y)
          << when << ": square " << square->GridId() << " at " << at.y;
      EXPECT_TRUE(at.x >= clear->min.x && at.x <= clear->max.x)
          << when << ": square " << square->GridId() << " at " << at.x;
    }
  };
  expectBetweenTheBars("the first view, the token on the start");
  // While it walks the camera comes in on the chef, who stays in the clear part; after the stop it goes back out to
  // the whole ring, in the middle again.
  const float whole = camera->orthographicSize;
  const auto token = MonopolyManager::Instance().GameController()->Role();
  PropsManager::Instance().AddProps(kDice, 1);
  Tap("MonopolyPanel/roll");
  ASSERT_TRUE(playthrough.WaitUntil([&] { return token->StepCount() > 0 && !token->IsMove(); }, 5)) << "a walk";
  RunFor(0.5f);
  EXPECT_LT(camera->orthographicSize, whole * 0.8f) << "the walk is seen from closer";
  const engine::Vec3 chef = camera->WorldToScreenPoint(token->GetNode().Position());
  EXPECT_TRUE(chef.x >= clear->min.x && chef.x <= clear->max.x && chef.y >= clear->min.y && chef.y <= clear->max.y)
      << "the chef at " << chef.x << "," << chef.y;
  RunFor(6);
  EXPECT_FLOAT_EQ(camera->orthographicSize, whole) << "back out after the stop";
  expectBetweenTheBars("after a walk");
}

// The board in a desktop's window, wider than the screen and short: the side buttons stand in a row over the ring.
class StreetWindowTest : public StreetBoardTest {
 protected:
  StreetWindowTest() : StreetBoardTest(InWindow()) {}
  static play::Options InWindow() {
    play::Options options;
    options.windowWidth = 1280;
    options.windowHeight = 1100;
    return options;
  }
};

// Seen from closer, the walk keeps the chef's square and the next three ahead in the clear part, clear of the side
// buttons, at every frame of walks that go round the whole ring. A camera that only kept the chef in the middle let
// the squares ahead at the ring's corners pass under the buttons.
TEST_F(StreetWindowTest, TheWalkKeepsTheChefsSquareAndTheNextAheadClearOfTheButtons) {
  constexpr int kAhead = 3;
  const auto token = EnterStreet();
  MonopolyManager& street = MonopolyManager::Instance();
  const auto camera = street.MonopolyCamera()->MapCamera();
  const auto clear = Korvel::UIManager::Instance().FindUI<MonopolyPanel>()->ClearView();
  ASSERT_TRUE(camera && clear);
  std::vector<std::pair<std::string, engine::Rect>> buttons;
  for (const char* name : {"pvpButton", "cardsButton", "invest", "pass", "giftBlock", "map", "branchStaff",
                           "branchReward", "tasks", "rewardBox/box", "bosses", "roll", "lucky", "top"}) {
    for (const auto& node : play::FindShown(std::string("MonopolyPanel/") + name)) {
      buttons.emplace_back(name, engine::UiSpace::ToScreen(node->GetRect()->WorldRect()));
    }
  }
  ASSERT_GE(buttons.size(), 6u);
  const auto map = street.GameController()->CurrentMap();
  const int count = map->MoveableGridsCount();
  const float whole = camera->orthographicSize;
  int framesSeen = 0;
  for (int walk = 0; walk < 3; ++walk) {
    // As a roll of nine does: the camera follows the token, which then walks.
    street.MonopolyCamera()->SetEnabled(true);
    token->SetMoveStep(9, true);
    token->SetStartMoveState(false);
    RunFor(0.4f);  // the camera comes in
    while (token->StepCount() > 0) {
      ASSERT_LT(camera->orthographicSize, whole * 0.9f) << "the walk is seen from closer";
      const float perUnit = 1920 / (2 * camera->orthographicSize);
      const int here = token->GridIdx();
      for (int k = 0; k <= std::min(kAhead, token->StepCount()); ++k) {
        const int index = (here + k) % count;
        // A square reaches half a square to its sides, above and below its middle.
        const engine::Vec2 at(camera->WorldToScreenPoint(map->GetMoveableGrid(index)->GetNode().Position()));
        const engine::Rect reach{at - engine::Vec2(0.9f, 0.9f) * perUnit, at + engine::Vec2(0.9f, 0.9f) * perUnit};
        const std::string where = "walk " + std::to_string(walk) + ": square " + std::to_string(index) + " at " +
                                  std::to_string(at.x) + "," + std::to_string(at.y) + ", the chef on " +
                                  std::to_string(here);
        EXPECT_TRUE(clear->Contains(at)) << where;
        for (const auto& [name, button] : buttons) EXPECT_FALSE(reach.Overlaps(button)) << where << " under " << name;
      }
      ++framesSeen;
      RunFor(1.0f / 20);
    }
    ASSERT_TRUE(playthrough.WaitUntil([&] { return !token->IsMove(); }, 5)) << "the stop";
    RunFor(4);
  }
  EXPECT_GT(framesSeen, 20);
}

// The walk's closer view takes the ring's far squares beyond the clear part. Every button over the board, and the
// reward box, that a square passes under has made way (faded at least half out); the others stay, and a button takes
// taps exactly while it can be seen, so a button in sight opens its panel during the walk too. A reward that flies into
// the box while a square is under it brings the box back for its arrival. Once the view is back, all are back: a
// square that the view comes in on is never hidden under them.
void ExpectTheButtonsMakeWayForTheWalk(play::Playthrough& playthrough,
                                       const std::function<engine::Ref<MonopolyRole>()>& enter) {
  struct Over {
    std::string name;
    engine::Ref<engine::Node> node;
    engine::Ref<engine::CanvasGroup> group;
  };
  const auto buttonsOver = [] {
    std::vector<Over> over;
    for (const char* name : {"pvpButton", "cardsButton", "invest", "pass", "giftBlock", "map", "branchStaff",
                             "branchReward", "tasks", "rewardBox/box"}) {
      for (const auto& node : play::FindShown(std::string("MonopolyPanel/") + name)) {
        engine::Ref<engine::CanvasGroup> group;
        for (auto up = node; up && !group; up = up->Parent()) group = up->GetComponent<engine::CanvasGroup>();
        over.push_back({name, node, group});
      }
    }
    return over;
  };
  const auto expectAllBack = [&](const char* when) {
    const std::vector<Over> over = buttonsOver();
    ASSERT_GE(over.size(), 10u) << when;
    for (const Over& button : over) {
      ASSERT_TRUE(button.group) << button.name;
      EXPECT_FLOAT_EQ(button.group->alpha, 1) << button.name << " " << when;
      EXPECT_TRUE(button.group->blocksTaps) << button.name << " " << when;
    }
  };
  const auto roll = [](int point) {
    PropsManager::Instance().AddProps(MonopolyPanel::kControlDiceItem, 1);
    Korvel::UIManager::Instance().FindUI<MonopolyPanel>()->OnPlayingDice(point);
  };
  MonopolyManager& street = MonopolyManager::Instance();
  // The reward box shows once the squares have paid something.
  const auto showTheBox = [&] {
    MonopolyMapMgr::Instance().OpenMapData()->AddReward(kBiscuit, 5);
    game::event().Send(MsgType::MonopolyRewardGet);
    playthrough.Step(1);
  };

  // A board closed in the middle of a walk halts it; opened again, once the token stands still its buttons are all
  // there, though the camera was left following it.
  auto token = enter();
  roll(2);
  playthrough.Step(30);
  ASSERT_GT(token->StepCount(), 0);
  street.Exit();
  token = enter();
  ASSERT_TRUE(playthrough.WaitUntil([&] { return !token->IsMove() && token->StepCount() == 0; }, 10));
  playthrough.Step(90);
  showTheBox();
  expectAllBack("after a walk halted by the board's close");

  const std::vector<Over> over = buttonsOver();
  const auto camera = street.MonopolyCamera()->MapCamera();
  const auto map = street.GameController()->CurrentMap();
  const auto box = std::find_if(over.begin(), over.end(), [](const Over& o) { return o.name == "rewardBox/box"; });
  ASSERT_NE(box, over.end());
  const auto flights = box->group->GetNode().GetComponentInChildren<FlyCell>(true);
  ASSERT_TRUE(flights);
  roll(6);
  int covered = 0;
  int framesWithOneInSight = 0;
  bool flewIn = false, seenArriving = false;
  for (int frame = 0; frame < 360; ++frame) {
    playthrough.Step(1);
    const bool walking = token->IsMove() || token->StepCount() > 0;
    const float perUnit = 1920 / (2 * camera->orthographicSize);
    std::vector<bool> under(over.size(), false);
    for (int i = 0; i < map->MoveableGridsCount(); ++i) {
      // A square reaches half a square to its sides, above and below its middle.
      const engine::Vec2 at(camera->WorldToScreenPoint(map->GetMoveableGrid(i)->GetNode().Position()));
      const engine::Rect reach{at - engine::Vec2(0.9f) * perUnit, at + engine::Vec2(0.9f) * perUnit};
      for (size_t b = 0; b < over.size(); ++b) {
        if (reach.Overlaps(engine::UiSpace::ToScreen(over[b].node->GetRect()->WorldRect()))) under[b] = true;
      }
    }
    bool oneInSight = false;
    for (size_t b = 0; b < over.size(); ++b) {
      const Over& button = over[b];
      EXPECT_EQ(button.group->blocksTaps, button.group->alpha >= 0.5f)
          << "frame " << frame << ": " << button.name << " at alpha " << button.group->alpha;
      if (under[b] && !(&button == &*box && flewIn)) {
        ++covered;
        EXPECT_LE(button.group->alpha, 0.5f) << "frame " << frame << ": a square under " << button.name;
      }
      if (walking && !under[b] && button.group->alpha == 1 && button.group->blocksTaps) oneInSight = true;
    }
    if (walking && oneInSight) ++framesWithOneInSight;
    // What the walk pays on its way into the box, while a square is under it: the box comes back to take it in.
    if (walking && !flewIn && under[box - over.begin()] && box->group->alpha == 0) {
      game::event().Send(MsgType::MonopolyItemChange, MonopolyPanel::kControlDiceItem, 1);
      ASSERT_GT(flights->Count(), 0) << "the lucky die flies into the box";
      flewIn = true;
    }
    if (flewIn && flights->Count() > 0 && box->group->alpha == 1) seenArriving = true;
  }
  EXPECT_FALSE(token->IsMove());
  EXPECT_GT(covered, 0) << "no square went under a button, so nothing was seen";
  EXPECT_GT(framesWithOneInSight, 30) << "the buttons clear of the board stay to be tapped during the walk";
  EXPECT_TRUE(flewIn) << "no square went under the box while the token walked";
  EXPECT_TRUE(seenArriving) << "the box was not back while the reward flew into it";
  expectAllBack("after the stop");
}

// A button in sight during the walk opens its panel, as it does at rest, and the walk goes on under it to its stop.
TEST_F(StreetBoardTest, AButtonInSightDuringTheWalkOpensItsPanel) {
  const auto token = EnterStreet();
  PropsManager::Instance().AddProps(MonopolyPanel::kControlDiceItem, 1);
  Korvel::UIManager::Instance().FindUI<MonopolyPanel>()->OnPlayingDice(6);
  const std::vector<std::pair<std::string, std::string>> buttons = {{"cardsButton", "MonopolyCardPanel"},
                                                                    {"pass", "MonopolyPassPanel"},
                                                                    {"giftBlock", "GiftBlockPanel"},
                                                                    {"branchReward", "BranchPanel"}};
  std::string opened;
  for (int frame = 0; frame < 600 && opened.empty(); ++frame) {
    Step();
    // Once the die has been thrown and the chef is on his way.
    if (!token->IsMove() || token->StepCount() == 0 || token->StepCount() >= 6) continue;
    for (const auto& [button, panel] : buttons) {
      const auto node = play::FindShown("MonopolyPanel/" + button);
      ASSERT_FALSE(node.empty()) << button;
      const auto group = node.front()->GetComponent<engine::CanvasGroup>();
      ASSERT_TRUE(group) << button;
      if (group->alpha < 1) continue;
      Click("MonopolyPanel/" + button);
      Step(2);
      EXPECT_TRUE(Korvel::UIManager::Instance().FindUI(panel)) << button << " opens " << panel;
      opened = panel;
      break;
    }
  }
  ASSERT_FALSE(opened.empty()) << "every button was out of sight for the whole walk";
  ASSERT_TRUE(playthrough.WaitUntil([&] { return !token->IsMove() && token->StepCount() == 0; }, 10)) << "the stop";
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI<MonopolyPanel>()) << "the board stays open under " << opened;
}

// However many rewards the box lists, at rest it stands clear of the squares above it, the start square among them:
// a second row of rewards used to take it up over the start square.
void ExpectTheRewardBoxKeepsClearOfTheRing(play::Playthrough& playthrough,
                                           const std::function<engine::Ref<MonopolyRole>()>& enter) {
  enter();
  playthrough.Wait(2);
  MonopolyManager& street = MonopolyManager::Instance();
  const auto camera = street.MonopolyCamera()->MapCamera();
  const auto map = street.GameController()->CurrentMap();
  const auto record = MonopolyMapMgr::Instance().OpenMapData();
  const int items[] = {1, 2, 6, 11, 14, 12, 18, 19, 21, 3, 4, 5};
  for (int count = 1; count <= 12; ++count) {
    record->AddReward(items[count - 1], 10 + count);
    game::event().Send(MsgType::MonopolyRewardGet);
    playthrough.Step(2);
    const auto frames = play::FindShown("MonopolyPanel/rewardBox/box");
    ASSERT_EQ(frames.size(), 1u) << count;
    const engine::Rect box = engine::UiSpace::ToScreen(frames[0]->GetRect()->WorldRect());
    const float perUnit = 1920 / (2 * camera->orthographicSize);
    for (int i = 0; i < map->MoveableGridsCount(); ++i) {
      const engine::Vec2 at(camera->WorldToScreenPoint(map->GetMoveableGrid(i)->GetNode().Position()));
      const engine::Rect reach{at - engine::Vec2(0.9f) * perUnit, at + engine::Vec2(0.9f) * perUnit};
      EXPECT_FALSE(reach.Overlaps(box)) << count << " rewards: the box reaches up to " << box.max.y << ", square " << i
                                        << " down to " << reach.min.y;
    }
  }
}

TEST_F(StreetBoardTest, TheRewardBoxKeepsClearOfTheRing) {
  ExpectTheRewardBoxKeepsClearOfTheRing(playthrough, [this] { return EnterStreet(); });
}

TEST_F(StreetWindowTest, TheRewardBoxKeepsClearOfTheRing) {
  ExpectTheRewardBoxKeepsClearOfTheRing(playthrough, [this] { return EnterStreet(); });
}

TEST_F(StreetWindowTest, RosasWordsOnTheBoardKeepClearOfWhatTheySpeakOf) {
  ExpectRosasWordsOnTheBoardKeepClear(playthrough, /*onRival=*/false);
}

TEST_F(StreetBoardTest, TheButtonsOverTheBoardMakeWayForTheWalk) {
  ExpectTheButtonsMakeWayForTheWalk(playthrough, [this] { return EnterStreet(); });
}

TEST_F(StreetWindowTest, TheButtonsOverTheBoardMakeWayForTheWalk) {
  ExpectTheButtonsMakeWayForTheWalk(playthrough, [this] { return EnterStreet(); });
}

// Walks of one to six squares by the lucky die on each map, seen frame by frame from the roll until the view is back
// out: the chef's square and the two ahead stay in the clear part all the way, also while the zoom comes in; the
// board never jolts on the screen (its motion from one frame to the next changes by a few pixels at most); and the
// view ends where it began, with the drag back. The roll's glide used to head for where the camera would stand at the
// whole ring's zoom, and lurched the other way when the follow took over; the zoom set off at full pace, in at the roll
// and out at the stop, and pushed squares at the ring's edge out of the clear part.
void ExpectSmoothWalks(play::Playthrough& playthrough, const std::function<engine::Ref<MonopolyRole>(int)>& enter) {
  constexpr float kMostJolt = 7;  // pixels a frame, from one frame to the next
  for (int mapId = 1; mapId <= 3; ++mapId) {
    SCOPED_TRACE("map " + std::to_string(mapId));
    const auto token = enter(mapId);
    MonopolyManager& street = MonopolyManager::Instance();
    const auto camera = street.MonopolyCamera()->MapCamera();
    const auto panel = Korvel::UIManager::Instance().FindUI<MonopolyPanel>();
    const auto clear = panel ? panel->ClearView() : std::nullopt;
    ASSERT_TRUE(token && camera && clear);
    const auto map = street.GameController()->CurrentMap();
    const int count = map->MoveableGridsCount();
    PropsManager::Instance().AddProps(MonopolyPanel::kControlDiceItem, 6);
    for (int steps = 1; steps <= 6; ++steps) {
      const engine::Vec3 firstView = camera->GetNode().Position();
      const engine::Vec3 board = map->GetMoveableGrid(token->GridIdx())->GetNode().Position();
      panel->OnPlayingDice(steps);
      ASSERT_TRUE(token->IsMove()) << "a roll of " << steps;
      std::vector<engine::Vec2> seen;
      int calm = 0;
      for (int frame = 0; calm < 150 && frame < 1200; ++frame) {
        playthrough.Step(1);
        seen.emplace_back(camera->WorldToScreenPoint(board));
        if (!token->IsMove() && token->StepCount() == 0) {
          ++calm;
          continue;
        }
        for (int ahead = 0; ahead <= std::min(2, token->StepCount()); ++ahead) {
          const int index = (token->GridIdx() + ahead) % count;
          const engine::Vec2 at(camera->WorldToScreenPoint(map->GetMoveableGrid(index)->GetNode().Position()));
          ASSERT_TRUE(clear->Contains(at))
              << "a walk of " << steps << ", frame " << frame << ": square " << index << " at " << at.x << "," << at.y;
        }
      }
      for (size_t i = 2; i < seen.size(); ++i) {
        const float jolt = glm::length((seen[i] - seen[i - 1]) - (seen[i - 1] - seen[i - 2]));
        ASSERT_LE(jolt, kMostJolt) << "a walk of " << steps << ", frame " << i;
      }
      // Whatever the square opened is put away; the view is back where the whole ring stands.
      for (const std::string& name : Korvel::UIManager::Instance().GetCurrentShowPanel()) {
        if (name != "MonopolyPanel" && name != "HudPanel" && name != "HudsPanel" && name != "Toast") {
          if (const auto cover = Korvel::UIManager::Instance().FindUI(name)) cover->Hide();
        }
      }
      playthrough.Wait(1);
      EXPECT_NEAR(camera->GetNode().Position().x, firstView.x, 1e-3f) << "a walk of " << steps;
      EXPECT_NEAR(camera->GetNode().Position().y, firstView.y, 1e-3f) << "a walk of " << steps;
      EXPECT_TRUE(street.dragMove()->IsEnabled()) << "the drag is back";
    }
  }
}

TEST_F(StreetBoardTest, TheWalkCameraGlidesWithoutAJoltAndKeepsTheChefAndTheSquaresAheadClear) {
  ExpectSmoothWalks(playthrough, [this](int mapId) { return EnterStreet(mapId); });
}

TEST_F(StreetWindowTest, TheWalkCameraGlidesWithoutAJoltAndKeepsTheChefAndTheSquaresAheadClear) {
  ExpectSmoothWalks(playthrough, [this](int mapId) { return EnterStreet(mapId); });
}

// A walk onto the ring's top square, on each map: from the roll until the view is back out, the chef's cap and the pin
// over it stay in the clear part, under the captions of the buttons above the board. The bounds used to take in only
// a figure's height above the top squares, and his cap stood just under the captions.
void ExpectTheChefsHeadClearOnTheTopSquare(play::Playthrough& playthrough,
                                           const std::function<engine::Ref<MonopolyRole>(int)>& enter) {
  constexpr float kPinTop = 2.45f;  // from his feet
  for (int mapId = 1; mapId <= 3; ++mapId) {
    SCOPED_TRACE("map " + std::to_string(mapId));
    MonopolyManager& street = MonopolyManager::Instance();
    enter(mapId);
    int top = 0;
    int count = 0;
    if (const auto map = street.GameController()->CurrentMap()) {
      count = map->MoveableGridsCount();
      for (int i = 0; i < count; ++i) {
        if (map->GetMoveableGrid(i)->GetNode().Position().y > map->GetMoveableGrid(top)->GetNode().Position().y)
          top = i;
      }
    }
    ASSERT_GT(count, 2);
    street.Exit();
    MonopolyMapMgr::Instance().GetMonopolyMapData(mapId)->SetRoleIndex((top + count - 2) % count);
    const auto token = enter(mapId);
    const auto camera = street.MonopolyCamera()->MapCamera();
    const auto panel = Korvel::UIManager::Instance().FindUI<MonopolyPanel>();
    const auto clear = panel->ClearView();
    ASSERT_TRUE(clear);
    PropsManager::Instance().AddProps(MonopolyPanel::kControlDiceItem, 1);
    panel->OnPlayingDice(2);
    for (int frame = 0; frame < 400; ++frame) {
      playthrough.Step(1);
      const engine::Vec3 head = token->GetNode().Position() + engine::Vec3(0, kPinTop, 0);
      const engine::Vec2 at(camera->WorldToScreenPoint(head));
      ASSERT_TRUE(clear->Contains(at)) << "frame " << frame << ": the pin's top at " << at.x << "," << at.y
                                       << ", the clear part from " << clear->min.y;
    }
    EXPECT_EQ(token->GridIdx(), top);
  }
}

TEST_F(StreetBoardTest, OnTheRingsTopSquareTheChefsHeadStaysClearOfTheButtonsAbove) {
  ExpectTheChefsHeadClearOnTheTopSquare(playthrough, [this](int mapId) { return EnterStreet(mapId); });
}

TEST_F(StreetWindowTest, OnTheRingsTopSquareTheChefsHeadStaysClearOfTheButtonsAbove) {
  ExpectTheChefsHeadClearOnTheTopSquare(playthrough, [this](int mapId) { return EnterStreet(mapId); });
}

// Rewards rising from the chef's square, on the start and on the ring's top square, where the top row of buttons
// leaves little room above him: at every frame of their rise no floater covers his cap and pin, none passes over the
// top of the clear part. Those of the square beside his stand in the same straight column (that a column's floaters
// stand clear of each other is FloatersThatRiseTogetherStandInAColumnNewestAtItsFoot's).
// A floater used to start at his face and rise over his cap and pin; the top squares' then went under the buttons.
void ExpectFloatersClearOfTheChef(play::Playthrough& playthrough, const std::function<void(int)>& enterAt) {
  constexpr int kBiscuit = 14;
  constexpr float kPinTop = 2.45f, kChin = 0.55f, kPinHalfWidth = 0.45f;  // from his feet
  int top = 0;
  {
    enterAt(0);
    const auto map = MonopolyManager::Instance().GameController()->CurrentMap();
    for (int i = 0; i < map->MoveableGridsCount(); ++i) {
      if (map->GetMoveableGrid(i)->GetNode().Position().y > map->GetMoveableGrid(top)->GetNode().Position().y) top = i;
    }
    MonopolyManager::Instance().Exit();
  }
  for (const int at : {0, top}) {
    SCOPED_TRACE("the chef on square " + std::to_string(at));
    enterAt(at);
    const auto controller = MonopolyManager::Instance().GameController();
    const auto map = controller->CurrentMap();
    const auto chef = controller->Role();
    const int count = map->MoveableGridsCount();
    const auto here = map->GetMoveableGrid(at)->Item();
    const auto beside = map->GetMoveableGrid((at + count - 1) % count)->Item();
    ASSERT_TRUE(here && beside && chef->GridIdx() == at);
    here->GetReward(kBiscuit, 600, false);
    beside->GetReward(kBiscuit, 10, false);
    here->GetReward(kBiscuit, 16, false, PropsManager::ItemId::Dice, 1);
    const auto& floaters = controller->ItemBuilder()->MoveItems();
    int seen = 0;
    for (int frame = 0; frame < 150; ++frame) {
      playthrough.Step(1);
      const std::optional<engine::Rect> clear = MonopolyMoveItem::ClearPart();
      ASSERT_TRUE(clear);
      const engine::Vec3 feet = chef->GetNode().Position();
      const engine::Rect head{{feet.x - kPinHalfWidth, feet.y + kChin}, {feet.x + kPinHalfWidth, feet.y + kPinTop}};
      for (int i = 0; i < floaters.Count(); ++i) {
        const engine::Rect shown = floaters[i]->Shown();
        ++seen;
        const engine::Rect covered = shown.Intersection(head);
        EXPECT_FALSE(covered.Width() > 0.01f && covered.Height() > 0.01f)
            << "frame " << frame << ": floater " << i << " over the chef's head, from " << shown.min.x << ","
            << shown.min.y;
        EXPECT_LE(shown.max.y, clear->max.y + 1e-3f) << "frame " << frame << ": floater " << i << " under the buttons";
      }
      if (floaters.Count() == 3 && frame < 60) {
        EXPECT_FLOAT_EQ(floaters[0]->GetNode().Position().x, floaters[1]->GetNode().Position().x) << "frame " << frame;
        EXPECT_FLOAT_EQ(floaters[1]->GetNode().Position().x, floaters[2]->GetNode().Position().x) << "frame " << frame;
      }
    }
    EXPECT_GT(seen, 150);
    MonopolyManager::Instance().Exit();
  }
}

TEST_F(StreetBoardTest, FloatersOfTheChefsSquareRiseClearOfHisHeadAndUnderTheButtons) {
  ExpectFloatersClearOfTheChef(playthrough, [this](int at) {
    MonopolyMapMgr::Instance().GetMonopolyMapData(1)->SetRoleIndex(at);
    EnterStreet();
  });
}

TEST_F(StreetWindowTest, FloatersOfTheChefsSquareRiseClearOfHisHeadAndUnderTheButtons) {
  ExpectFloatersClearOfTheChef(playthrough, [this](int at) {
    MonopolyMapMgr::Instance().GetMonopolyMapData(1)->SetRoleIndex(at);
    EnterStreet();
  });
}

TEST(StreetDragArea, TheWalksViewTakesTheSquaresAheadInOrderAsFarAsTheClearPartHolds) {
  struct Case {
    engine::List<engine::Vec2> squares;
    engine::Rect clear;
    float fill;
    engine::Vec2 expected;
  };
  const engine::Rect middle{{-5, -3}, {5, 3}};
  for (const Case& c : {
           Case{{{0, 0}}, middle, 1, {0, 0.5f}},                   // the chef alone, with the figure's height
           Case{{{0, 0}, {4, 0}}, middle, 1, {2, 0.5f}},           // the next square fits beside
           Case{{{0, 0}, {4, 0}, {12, 0}}, middle, 1, {2, 0.5f}},  // one too far waits
           Case{{{0, 0}, {12, 0}, {4, 0}}, middle, 1, {0, 0.5f}},  // in order: nothing past one that waits
           Case{{{0, 0}, {4, 0}}, middle, 0.5f, {0, 0.5f}},        // room left for the camera's lag
           Case{{{0, 0}}, {{0, 0}, {10, 6}}, 1, {-5, -2.5f}},      // a clear part off the middle of the view
       }) {
    const engine::Vec2 at = StreetDragArea::WalkView(c.squares, c.clear, {1, 1}, {1, 2}, c.fill);
    EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.squares.Count() << " squares, fill " << c.fill;
    EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.squares.Count() << " squares, fill " << c.fill;
  }
}

// The zoom sets off from rest and slows into its end: a zoom that left at its full pace gave the view a kick at the
// roll and at the stop.
TEST(StreetDragArea, TheWalksZoomGathersSpeedAndSlowsIntoItsEndWithoutOvershooting) {
  constexpr float kFrame = 1.0f / 60;
  float zoom = 1, speed = 0;
  std::vector<float> steps;
  for (int frame = 0; frame < 120; ++frame) {
    const float was = zoom;
    zoom = StreetDragArea::StepZoom(zoom, 0.7f, speed, 8, kFrame);
    ASSERT_GE(zoom, 0.7f) << "never past its end, frame " << frame;
    steps.push_back(was - zoom);
  }
  const float fastest = *std::max_element(steps.begin(), steps.end());
  EXPECT_LT(steps[0], fastest / 4) << "no kick as it sets off";
  for (int frame = 1; frame < 6; ++frame) EXPECT_GT(steps[frame], steps[frame - 1]) << "it gathers speed";
  EXPECT_LT(steps[40], fastest / 4) << "and slows into its end";
  EXPECT_EQ(zoom, 0.7f) << "it lands, rather than creeping for ever";
  EXPECT_EQ(speed, 0);

  float still = 0;
  EXPECT_EQ(StreetDragArea::StepZoom(0.7f, 1, still, 8, 1), 1) << "a long frame lands, and goes no further";

  // Sent back while under way, as a roll that comes while the view still goes out, it turns without a jolt.
  zoom = 1;
  speed = 0;
  for (int frame = 0; frame < 10; ++frame) zoom = StreetDragArea::StepZoom(zoom, 0.7f, speed, 8, kFrame);
  const float before = zoom;
  zoom = StreetDragArea::StepZoom(zoom, 1, speed, 8, kFrame);
  EXPECT_LT(zoom, before) << "it carries on a moment before it turns";
}

TEST(StreetDragArea, TheCameraStopsWhereTheRingMeetsTheClearPartWithoutPullingBackAViewThatStandsBeyond) {
  struct Case {
    float at, now, ringMin, ringMax, clearMin, clearMax, expected;
  };
  for (const Case& c : {
           Case{0, 0, -10, 10, -3, 3, 0},      // inside
           Case{-20, 0, -10, 10, -3, 3, -7},   // stops where the ring's end meets the clear part's
           Case{20, 0, -10, 10, -2, 4, 6},     // a clear part off the middle of the view
           Case{5, 0, -2, 2, -3, 3, 0},        // a ring smaller than the clear part stays in its middle
           Case{5, 0, 0, 2, -4, 2, 2},         // the same, off the middle
           Case{-8, -9, -10, 10, -3, 3, -8},   // a view beyond the bounds may come back in
           Case{-12, -9, -10, 10, -3, 3, -9},  // but goes no further out
       }) {
    EXPECT_FLOAT_EQ(StreetDragArea::Clamp(c.at, c.now, c.ringMin, c.ringMax, c.clearMin, c.clearMax), c.expected)
        << c.at << " from " << c.now << " over " << c.ringMin << ".." << c.ringMax << " seen " << c.clearMin << ".."
        << c.clearMax;
  }
}

std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

// The first square of map 1 of that kind, by its place in the ring.
int RingIndexOf(MonopolyGrid::GridType type) {
  for (const auto& square : MonopolyMapMgr::Instance().GetMonopolyMapData(1)->GetMonopolyGridDataList()) {
    if (square->Type() == static_cast<int>(type)) return square->GridId() - 1;
  }
  return -1;
}

// A tap on the board says what is there: a rival's square how its challenge is taken up, the boss gate when its
// boss comes, a figure that it only passes by, any other square its kind and what it pays; empty ground nothing.
TEST_F(StreetBoardTest, ATapOnTheBoardSaysWhatIsThere) {
  EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  const auto map = controller->CurrentMap();
  const auto data = map->MapData();
  ASSERT_FALSE(controller->ItemBuilder()->PlayerItems().empty()) << "a first visit places figures";
  const auto figure = controller->ItemBuilder()->PlayerItems()[0];
  EXPECT_EQ(StreetBoardTips::TipAt(engine::Vec2(figure->GetNode().Position()) + engine::Vec2(0, 0.5f)), Text(481129));

  // The gate, above its feet: the next boss's score, then the boss to fight, then nothing left to fight.
  const auto gate = map->GetNode().Find("bossGate");
  ASSERT_TRUE(gate);
  const engine::Rect gateBox = gate->GetComponent<engine::SpriteRenderer>()->WorldBounds();
  const engine::Vec2 onGate = (gateBox.min + gateBox.max) * 0.5f;
  EXPECT_EQ(StreetBoardTips::TipAt(onGate), engine::Format(Text(481126), data->MapCfg()->boss_battle[0]));
  data->SetScore(data->MapCfg()->boss_battle[0]);
  EXPECT_EQ(StreetBoardTips::TipAt(onGate), Text(481127));

  // Squares, with no figure in the way.
  controller->ItemBuilder()->ClearAllPlayerItemObjs();
  const auto centre = [&](MonopolyGrid::GridType type) {
    const int index = RingIndexOf(type);
    EXPECT_GE(index, 0);
    return engine::Vec2(map->GetMoveableGrid(index)->GetNode().Position());
  };
  const auto rival = data->GetMonopolyGridData(RingIndexOf(MonopolyGrid::GridType::OpponentGrid) + 1);
  EXPECT_EQ(StreetBoardTips::TipAt(centre(MonopolyGrid::GridType::OpponentGrid)),
            engine::Format(Text(481125), Text(rival->StreetBattleConfig()->name)));
  // The shield standing up over the rival's square says the same, above its slab.
  const auto shield =
      map->GetMoveableGrid(RingIndexOf(MonopolyGrid::GridType::OpponentGrid))->GetNode().Find("emblemBob/emblem");
  const engine::Rect shieldBox = shield->GetComponent<engine::SpriteRenderer>()->WorldBounds();
  EXPECT_EQ(StreetBoardTips::TipAt(engine::Vec2((shieldBox.min.x + shieldBox.max.x) / 2, shieldBox.max.y - 0.1f)),
            engine::Format(Text(481125), Text(rival->StreetBattleConfig()->name)));
  const auto trap = data->GetMonopolyGridData(RingIndexOf(MonopolyGrid::GridType::TrapGrid) + 1);
  EXPECT_EQ(StreetBoardTips::TipAt(centre(MonopolyGrid::GridType::TrapGrid)),
            Text(471109) + ": " + Text(trap->GridCfg()->desc));
  EXPECT_EQ(StreetBoardTips::TipAt(centre(MonopolyGrid::GridType::OpponentGrid) + engine::Vec2(0, 40)), "");

  // And by a real tap on the start square, where the token stands in the middle of the view: a line of its own.
  const auto camera = MonopolyManager::Instance().MonopolyCamera()->MapCamera();
  const engine::Vec3 start = map->GetMoveableGrid(0)->GetNode().Position() - engine::Vec3(0, 0.25f, 0);
  playthrough.Tap(engine::Vec2(camera->WorldToScreenPoint(start)));
  Step(2);
  EXPECT_EQ(ShownText("Toast/lines/line/text"), Text(471100) + ": " + Text(471110));

  // The top of the pothole's sign stands in front of the branch store's building, and says what the pothole is.
  RunFor(5);
  const auto sign =
      map->GetMoveableGrid(RingIndexOf(MonopolyGrid::GridType::TrapGrid))->GetNode().Find("emblemBob/emblem");
  const engine::Rect signBox = sign->GetComponent<engine::SpriteRenderer>()->WorldBounds();
  const engine::Vec2 signTop((signBox.min.x + signBox.max.x) / 2, signBox.max.y - 0.1f);
  bool onStore = false;
  for (const auto& collider : engine::Collider::AllAt(signTop))
    onStore |= collider->GetNode().Tag() == "BranchStoreBtn";
  EXPECT_TRUE(onStore) << "the store's building stands behind the sign";
  playthrough.Tap(engine::Vec2(camera->WorldToScreenPoint(engine::Vec3(signTop, 0))));
  Step(2);
  EXPECT_EQ(ShownText("Toast/lines/line/text"), Text(471109) + ": " + Text(trap->GridCfg()->desc));
}

// A won battle leaves the chef on its square: the square says it is beaten where its VS was, and a tap on it names
// the rival beaten and the one that waits for the next stop, until the chef moves on; then its VS is back, for the
// next battle. A lost battle leaves the VS and the challenge as they were.
TEST_F(StreetBoardTest, AWonRivalsSquareSaysItIsBeatenUntilTheChefMovesOnToItsNextBattle) {
  const auto data = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  const int rivalIndex = 5;  // grid id 6, whose battles are 1 and then 3
  data->SetRoleIndex(rivalIndex);
  PropsManager::Instance().AddProps(kDice, 3);
  const auto role = EnterStreet();
  const auto controller = MonopolyManager::Instance().GameController();
  const auto square = controller->CurrentMap()->GetMoveableGrid(rivalIndex);
  const auto record = square->GridData();
  ASSERT_EQ(record->GridCfg()->param1, (engine::List<int>{1, 3}));
  const auto shows = [&](const char* part) {
    const auto node = square->GetNode().Find(part);
    return node && node->IsActiveInHierarchy();
  };
  const engine::Vec2 onSquare(square->GetNode().Position());
  const auto battleName = [](int id) { return Text(GameDataHelp::Instance().GetStreetBattleConfigById(id)->name); };
  controller->ItemBuilder()->ClearAllPlayerItemObjs();  // no figure in front of the square

  role->OnBattleEnd(false);
  EXPECT_TRUE(shows("duel"));
  EXPECT_FALSE(shows("beaten"));
  EXPECT_TRUE(role->HasGridEvent()) << "a lost battle is still offered";
  EXPECT_EQ(StreetBoardTips::TipAt(onSquare), engine::Format(Text(481125), battleName(1)));

  role->OnBattleEnd(true);
  // Both reports name battle 1 of map 1, the one fought each time; the win moves the square on to battle 3.
  RunFor(0.1f);
  const std::string log = engine::Content::Read(AnalyticsLog::File());
  const auto reports = [&](const std::string& battle) {
    const std::string report = R"("track","name":"game_monopoly_battle","properties":{"monopoly_battle":")" + battle;
    int count = 0;
    for (size_t at = log.find(report); at != std::string::npos; at = log.find(report, at + 1)) ++count;
    return count;
  };
  EXPECT_EQ(reports("1,1\""), 2);
  EXPECT_EQ(reports("1,3\""), 0);
  EXPECT_FALSE(shows("duel"));
  ASSERT_TRUE(shows("beaten"));
  EXPECT_EQ(square->GetNode().Find("beaten/caption")->GetComponent<engine::WorldText>()->text, Text(481134));
  EXPECT_FALSE(role->HasGridEvent());
  EXPECT_EQ(StreetBoardTips::TipAt(onSquare), engine::Format(Text(481135), battleName(1), battleName(3)));

  // Kept over a new visit, as the save keeps the win.
  MonopolyManager::Instance().Exit();
  EnterStreet();
  const auto again = MonopolyManager::Instance().GameController()->CurrentMap()->GetMoveableGrid(rivalIndex);
  EXPECT_TRUE(again->GetNode().Find("beaten")->IsActiveInHierarchy());
  EXPECT_FALSE(MonopolyManager::Instance().GameController()->Role()->HasGridEvent());

  ASSERT_EQ(MonopolyManager::Instance().GameController()->GetPoint(1), 1);
  Step();
  EXPECT_FALSE(again->GetNode().Find("beaten")->IsActiveInHierarchy()) << "moving on takes the mark away";
  EXPECT_TRUE(again->GetNode().Find("duel")->IsActiveInHierarchy());
  EXPECT_EQ(record->BattleId(), 3);

  // Once every battle of the square is won, its last rival waits again.
  record->AtkWin();
  EXPECT_EQ(record->WinCount(), 2);
  EXPECT_EQ(StreetBoardTips::TipAt(onSquare), engine::Format(Text(481135), battleName(3), battleName(3)));
}

// Once the score reaches a boss, the bar's Boss Battle button and the board's gate say so together: both breathe, and
// a line beside the button says that the gate's boss is taken on there; a beaten boss leaves both quiet until the next
// one's score.
TEST_F(StreetBoardTest, TheBossGateAndTheBossButtonSayTogetherThatABossWaits) {
  EnterStreet();
  const auto map = MonopolyManager::Instance().GameController()->CurrentMap();
  const auto data = map->MapData();
  const auto gate = map->GetNode().Find("bossGate");
  ASSERT_TRUE(gate);
  const auto button = [] { return !play::FindShown("MonopolyPanel/bosses/fight").empty(); };
  const auto line = [] { return !play::FindShown("MonopolyPanel/bosses/due").empty(); };
  EXPECT_FALSE(button());
  EXPECT_FALSE(line());

  data->SetScore(data->MapCfg()->boss_battle[0]);
  game::event().Send(MsgType::MonopolyCoinChange);
  Step(2);
  EXPECT_TRUE(button());
  EXPECT_TRUE(line());
  EXPECT_EQ(ShownText("bosses/due/text"), Text(481132));
  EXPECT_TRUE(map->IsBossDueShown()) << "the gate breathes";
  if (const auto hint = Korvel::UIManager::Instance().FindUI("TipsPanel")) hint->Hide();

  data->OnBossBattleWin();
  game::event().Send(MsgType::MonopolyBattleEnd, true, data->MapCfg()->boss_battle[1]);
  Step(2);
  EXPECT_FALSE(button());
  EXPECT_FALSE(line()) << "the next boss waits for its own score";
  EXPECT_FALSE(map->IsBossDueShown());
}

// The board closed while the token is on its way to an event square (a jump elsewhere hides every panel): the walk
// stops with the board, nothing acts on the closed board (the square's event would find no open map), and at the next
// visit the walk goes on from the last square it reached and its stop pays and opens its event, once.
TEST_F(StreetBoardTest, LeavingTheBoardMidWalkKeepsTheStopForTheNextVisit) {
  PropsManager::Instance().AddProps(PropsManager::ItemId::ControlDice, 1);
  auto token = EnterStreet();
  const int event = RingIndexOf(MonopolyGrid::GridType::RandomEvent);
  ASSERT_EQ(token->GridIdx(), 0);
  ASSERT_GE(event, 3);
  ASSERT_LE(event, 6);
  const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  const int score = map->Score();
  Korvel::UIManager::Instance().FindUI<MonopolyPanel>()->OnPlayingDice(event);
  ASSERT_TRUE(playthrough.WaitUntil([&] { return token->GridIdx() >= 2; }, 15));
  ASSERT_LT(token->GridIdx(), event);

  Korvel::UIManager::Instance().HideAllPanel();
  RunFor(5);  // a fault logged on the way would throw here
  EXPECT_FALSE(MonopolyMapMgr::Instance().OpenMapData());
  const auto opened = [] {
    return !play::FindShown("CardGamePanel").empty() || !play::FindShown("EventPanel").empty();
  };
  EXPECT_FALSE(opened()) << "no event over the restaurant";
  EXPECT_LT(map->RoleIndex(), event);
  EXPECT_EQ(map->RoleIndex() + map->WalkSteps(), event) << "the rest of the walk is kept";
  EXPECT_EQ(map->Score(), score) << "nothing paid by a closed board";

  token = EnterStreet();
  ASSERT_TRUE(playthrough.WaitUntil([&] { return token->StepCount() == 0 && !token->IsMove(); }, 15));
  EXPECT_EQ(token->GridIdx(), event);
  EXPECT_EQ(map->RoleIndex(), event);
  EXPECT_EQ(map->WalkSteps(), 0);
  EXPECT_GT(map->Score(), score) << "the stop paid at this visit";
  EXPECT_TRUE(opened()) << "and opened its event";
  EXPECT_FALSE(MonopolyManager::Instance().GameController()->IsDice()) << "which the board waits for";
}

// The board opened again over itself (a task's way to its map, taken from the street screen) stays the open board: its
// map open, the restaurant's screen not under it, and a walk under way goes on to its stop.
TEST_F(StreetBoardTest, OpeningTheBoardOverItselfKeepsItOpenAndItsWalkGoing) {
  PropsManager::Instance().AddProps(kDice, 3);
  const auto token = EnterStreet();
  const int from = token->GridIdx();
  Tap("MonopolyPanel/roll");
  ASSERT_TRUE(playthrough.WaitUntil([&] { return token->GridIdx() != from; }, 15));
  MonopolyMapMgr::Instance().OnOpenMonopolyIdPanel(1);
  ASSERT_TRUE(playthrough.WaitUntil([&] { return token->StepCount() == 0 && !token->IsMove(); }, 15));
  RunFor(1);
  const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  EXPECT_EQ(MonopolyMapMgr::Instance().OpenMapData(), map);
  EXPECT_TRUE(play::FindShown("HomePanel").empty());
  EXPECT_FALSE(play::FindShown("MonopolyPanel").empty());
  EXPECT_EQ(map->RoleIndex(), token->GridIdx());
  EXPECT_EQ(map->WalkSteps(), 0);
  EXPECT_NE(token->GridIdx(), from);
}

// The memory game as an event square under the token opens it: the board waits for it.
engine::Ref<CardGamePanel> OpenCardGameOnTheBoard(play::Playthrough& game) {
  auto panel = Korvel::UIManager::Instance().Show<CardGamePanel>({.layer = 11});
  game::event().Send(MsgType::MonopolyEventShow);
  if (!game.WaitUntil([] { return !play::FindShown("CardGamePanel/cards").empty(); }, 10))
    throw engine::Error("the card game did not open");
  return panel;
}

// Turns up a pair of the game that hides one dish.
void FindAPair(const CardGamePanel& panel) {
  const auto& cards = panel.Cards();
  for (int i = 0; i < cards.Count(); ++i) {
    for (int j = i + 1; j < cards.Count(); ++j) {
      if (cards[i]->IsOpen() || cards[j]->IsOpen() || cards[i]->Data().foodId != cards[j]->Data().foodId) continue;
      cards[i]->OnOpen();
      cards[j]->OnOpen();
      return;
    }
  }
  throw engine::Error("no pair left");
}

bool BoardTakesARoll() {
  const auto controller = MonopolyManager::Instance().GameController();
  return controller && controller->IsDice();
}

// The prize that may follow a finished event draws from the game's group 21: here 5 biscuits.
class StreetCardGameTest : public StreetBoardTest {
 protected:
  StreetCardGameTest() { moreLotteries = "90004,21,2,14,0,5,1\n"; }
  void ExpectKillsPayOnceOrNotAtAll(const std::function<void(KillAtFrames&, const CardGamePanel&)>& play);
};

// The card game closed before its end, by its close control or by the board closing over it (a jump elsewhere hides
// every panel): it pays nothing, and the board hears that it ended and takes a roll again.
TEST_F(StreetCardGameTest, ACardGameClosedBeforeItsEndPaysNothingAndFreesTheBoard) {
  EnterStreet();
  EventEnds ends;
  for (const bool byControl : {true, false}) {
    SCOPED_TRACE(byControl ? "the close control" : "every panel hidden");
    ends.Reset();
    const int points = Owned(PropsManager::ItemId::StreetPoints);
    const auto panel = OpenCardGameOnTheBoard(playthrough);
    EXPECT_FALSE(BoardTakesARoll()) << "the board waits for the game";
    FindAPair(*panel);
    if (byControl) {
      Tap("CardGamePanel/close");
    } else {
      Korvel::UIManager::Instance().HideAllPanel();
    }
    Step();
    EXPECT_EQ(Owned(PropsManager::ItemId::StreetPoints), points);
    EXPECT_EQ(ends.ended, 1);
    EXPECT_EQ(ends.completed, 0);
    EXPECT_TRUE(BoardTakesARoll());
    if (!byControl) EnterStreet();
  }
}

// A game killed at any frame of a card game, from its opening to its prize, starts again on a save that holds the
// prize once or not at all, with the token and the dice as they were, and on a board that takes a roll: the event's
// turn is over either way. `play` plays the game to its end, copying the data folder at frames on the way.
void StreetCardGameTest::ExpectKillsPayOnceOrNotAtAll(
    const std::function<void(KillAtFrames&, const CardGamePanel&)>& play) {
  // Dice above the cap, so that none come back with time while the copies are made and opened.
  PropsManager::Instance().AddProps(kDice, MonopolyGlobal::Instance().DiceMaxNum() + 5);
  EnterStreet();
  RunFor(70);  // long enough for the save to be written
  const auto look = [](play::Playthrough& game) {
    MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
    if (!game.WaitUntil([] { return !play::FindShown("MonopolyPanel/roll").empty(); }, 10)) return std::vector<int>{-1};
    game.Wait(1);
    const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
    return std::vector<int>{Owned(PropsManager::ItemId::StreetPoints),
                            Owned(PropsManager::ItemId::MainTaskItem),
                            Owned(kDice),
                            map->Score(),
                            map->RoleIndex(),
                            map->WalkSteps(),
                            BoardTakesARoll()};
  };
  const std::vector<int> before = look(playthrough);
  ASSERT_EQ(before.back(), 1);

  KillAtFrames kills;
  const auto panel = OpenCardGameOnTheBoard(playthrough);
  play(kills, *panel);
  const std::vector<int> after = look(playthrough);
  ASSERT_GT(after[3], before[3]) << "the prize raised the map's score";
  ASSERT_EQ(after.back(), 1);
  playthrough.Quit();
  EXPECT_EQ(KillVerdict(kills.Reopen(look), before, after), "");
}

TEST_F(StreetCardGameTest, AKillAtAnyFrameOfACardGamePaysItsPrizeOnceOrNotAtAllAndFreesTheBoard) {
  ExpectKillsPayOnceOrNotAtAll([this](KillAtFrames& kills, const CardGamePanel& panel) {
    kills.Copy(playthrough, {0, 1, 2, 5, 20});
    for (int pair = 0; pair < 2; ++pair) {
      FindAPair(panel);
      kills.Copy(playthrough, {30 + 30 * pair, 31 + 30 * pair, 35 + 30 * pair});
    }
    Tap("CardGamePanel/exit");
    kills.Copy(playthrough, {200, 201, 202, 203, 205, 210, 240, 300, 420, 600, 900});
  });
}

// The same for a game won on its last pair, killed while the table shows how it ended, as it closes, or after.
TEST_F(StreetCardGameTest, AKillWhileAWonCardGameShowsItsEndPaysItsPrizeOnceOrNotAtAll) {
  ExpectKillsPayOnceOrNotAtAll([this](KillAtFrames& kills, const CardGamePanel& panel) {
    for (int pair = panel.Cards().Count() / 2; pair > 1; --pair) FindAPair(panel);
    kills.Copy(playthrough, {10});
    FindAPair(panel);
    kills.Copy(playthrough, {11, 12, 15, 40, 80, 120, 128, 129, 130, 131, 132, 135, 150, 200, 400, 700});
  });
}

// The story that an event's end brings opens at once, over what the event still shows, and counts as told; once it is
// read the event is there again, as it was.
TEST_F(StreetBoardTest, TheMiddleStoryOfAnEventOpensAtOnceAndTheEventShowsAgainAfterIt) {
  EnterStreet();
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  const int told = map->StoryIndex();
  Korvel::UIManager::Instance().Show("CardGamePanel", {.layer = 11});
  Await("CardGamePanel");
  RunFor(1);
  ASSERT_TRUE(play::FindTapPoint("CardGamePanel/exit"));
  MonopolyMapMgr::Instance().OnEventGridEnd();
  EXPECT_EQ(map->StoryIndex(), told + 1);
  RunFor(1);
  EXPECT_FALSE(play::FindShown("PlotPanel").empty());
  EXPECT_FALSE(play::FindTapPoint("CardGamePanel/exit")) << "the story stands over the game";
  Korvel::UIManager::Instance().FindUI("PlotPanel")->Hide();
  RunFor(1);
  EXPECT_TRUE(play::FindTapPoint("CardGamePanel/exit"));
}

// A finished event may pay a prize as it ends, and the map's middle story may be due at the same end: the prize's card
// comes first and alone, the story (already counted as told) waits for it, and the tap that closes the card is the
// card's; the story then takes the screen and its own taps, and the board is the player's once it is read.
TEST_F(StreetCardGameTest, AnEventsPrizeComesBeforeTheMiddleStoryAndEachTakesItsOwnTap) {
  EnterStreet();
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  const int told = map->StoryIndex();
  const int biscuits = Owned(kBiscuit);
  // The end of the event as the card game tells it: the board's prize, then the square's turn is over.
  PropsManager::Instance().ShowGetEverythingPanel(PropsManager::Pairs{kBiscuit, 5}, /*isShowPanel=*/true,
                                                  /*isAddReward=*/true);
  MonopolyMapMgr::Instance().OnEventGridEnd();
  EXPECT_EQ(map->StoryIndex(), told + 1) << "the story is told, once";
  RunFor(1);
  EXPECT_EQ(Owned(kBiscuit), biscuits + 5);
  EXPECT_TRUE(play::FindShown("PlotPanel").empty()) << "the story waits behind the prize";
  Tap("GetEverythingPanel/close");
  RunFor(1);
  EXPECT_TRUE(play::FindShown("GetEverythingPanel").empty());
  ASSERT_FALSE(play::FindShown("PlotPanel").empty()) << "the story comes once the prize is gone";
  for (int i = 0; i < 10 && !play::FindShown("PlotPanel").empty(); ++i) {
    Tap("PlotPanel/page");
    RunFor(0.5);
  }
  EXPECT_TRUE(play::FindShown("PlotPanel").empty()) << "its taps read it to its end";
  EXPECT_EQ(map->StoryIndex(), told + 1);
  EXPECT_TRUE(BoardTakesARoll());

  // A prize closed by the board's leaving takes the waiting story with it: nothing opens over the restaurant.
  MonopolyMapMgr::Instance().OnOpenStoryPanel(map->MapCfg()->start_story);
  RunFor(1);
  EXPECT_FALSE(play::FindShown("PlotPanel").empty()) << "no card, no wait";
  Korvel::UIManager::Instance().FindUI("PlotPanel")->Hide();
  PropsManager::Instance().ShowGetEverythingPanel(PropsManager::Pairs{kBiscuit, 5}, true, true);
  MonopolyMapMgr::Instance().OnOpenStoryPanel(map->MapCfg()->start_story);
  Korvel::UIManager::Instance().HideAllPanel();
  RunFor(1);
  EXPECT_TRUE(play::FindShown("PlotPanel").empty());
  EXPECT_FALSE(MonopolyMapMgr::Instance().StoryWaitsForCard());
}

// The board of map 1 with no figure on it, and the token on that ring index.
class StreetSquaresTest : public StreetBoardTest {
 protected:
  engine::Ref<MonopolyRole> EnterAt(int index) {
    MonopolyMapMgr::Instance().GetMonopolyMapData(1)->SetRoleIndex(index);
    const auto token = EnterStreet();
    const auto controller = MonopolyManager::Instance().GameController();
    controller->ItemBuilder()->ClearAllPlayerItemObjs();
    const auto map = controller->CurrentMap();
    for (int i = 0; i < map->MoveableGridsCount(); ++i) map->GetMoveableGrid(i)->GridData()->RoleIdList().clear();
    return token;
  }

  // Plays a lucky die of that point, as the player picks it from the chooser.
  void RollLucky(int point) {
    PropsManager::Instance().AddProps(PropsManager::ItemId::ControlDice, 1);
    Tap("MonopolyPanel/lucky");
    Tap("luckyChooser/Row/Pressable[" + std::to_string(point - 1) + "]");
  }

  void AwaitStop(const MonopolyRole& token) {
    Step();
    ASSERT_TRUE(playthrough.WaitUntil([&] { return !token.IsMove() && token.StepCount() == 0; }, 20));
    RunFor(1);
  }

  // What a stop may bring over the board: a story, a prize, a notice of staff or research.
  static void CloseCovers() {
    for (const char* cover : {"PlotPanel", "GetEverythingPanel", "StaffNoticePanel", "ResearchNoticePanel"}) {
      if (const auto panel = Korvel::UIManager::Instance().FindUI(cover)) panel->Hide();
    }
  }

  void Leave() {
    CloseCovers();
    Tap("MonopolyPanel/back");
    Await("HomePanel");
  }
};

// The lucky dice button counts the lucky dice held, whatever brings or spends them, down to none.
TEST_F(StreetSquaresTest, TheLuckyDiceButtonCountsTheLuckyDiceHeld) {
  const auto token = EnterAt(0);
  const auto count = [] { return ShownText("MonopolyPanel/lucky/luckyCount"); };
  PropsManager::Instance().AddProps(StreetItem::ControlDice, -Owned(StreetItem::ControlDice));
  Step(2);
  EXPECT_EQ(count(), "0");
  PropsManager::Instance().AddProps(StreetItem::ControlDice, 2);  // a gift, not a board reward
  Step(2);
  EXPECT_EQ(count(), "2");
  Tap("MonopolyPanel/lucky");
  Tap("luckyChooser/Row/Pressable[0]");
  Step(2);
  EXPECT_EQ(Owned(StreetItem::ControlDice), 1);
  EXPECT_EQ(count(), "1");
  AwaitStop(*token);
}

// What the start pays when passed and when stopped on, and what a fixed-reward, a task and a tax square pay: the
// square's fixed rewards and its score, each times the card's rate. Passing the start pays at the plain rate, and
// stopping on it pays it once.
TEST_F(StreetSquaresTest, EachPlainSquarePaysItsRewardsAndItsScoreAndTheStartPaysOnceWhenPassed) {
  using enum MonopolyGrid::GridType;
  ASSERT_EQ(Restaurant::Instance().GetCompAttribute(FloorType::FirstFloor).StreetGoldBonus(), 0)
      << "a new restaurant adds nothing to the street's gold";
  const int fixed = RingIndexOf(FixedReward), task = RingIndexOf(TaskItem), tax = RingIndexOf(TaxCash);
  ASSERT_TRUE(fixed > 0 && task > 0 && tax > 0);
  const auto data = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  const int last = data->GetMonopolyGridDataList().Count() - 1;
  struct Paid {
    int index;
    float rate;
  };
  struct Case {
    const char* name;
    int from, point;
    bool doubleCard;
    std::vector<Paid> paid;
  };
  const Case cases[] = {
      {"a fixed-reward square", fixed - 1, 1, false, {{fixed, 1}}},
      {"a score and task square", task - 1, 1, false, {{task, 1}}},
      {"a tax square", tax - 1, 1, false, {{tax, 1}}},
      {"a tax square, with the double card", tax - 1, 1, true, {{tax, 2}}},
      {"the start, stopped on", last, 1, false, {{0, 1}}},
      {"the start, passed", last, 2, false, {{0, 1}, {1, 1}}},
      {"the start, passed with the double card", last, 2, true, {{0, 1}, {1, 2}}},
  };
  const auto held = [](int item) {
    if (item == PropsManager::ItemId::Cash) return GameData::Instance().GetGold();
    if (item == PropsManager::ItemId::Diamond) return GameData::Instance().GetDiamond();
    return Owned(item);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<int, int> items;
    int leastScore = 0, mostScore = 0;
    for (const Paid& paid : c.paid) {
      const auto row = data->GetMonopolyGridData(paid.index + 1)->GridCfg();
      for (int i = 0; i + 1 < row->fixed_rewards.Count(); i += 2) {
        items[row->fixed_rewards[i]] += static_cast<int>(row->fixed_rewards[i + 1] * paid.rate);
      }
      ASSERT_EQ(row->score.Count(), 2);
      leastScore += static_cast<int>(row->score[0] * paid.rate);
      mostScore += static_cast<int>(row->score[1] * paid.rate);
    }
    ASSERT_FALSE(items.empty());
    const auto token = EnterAt(c.from);
    if (c.doubleCard) MonopolyCardMgr::Instance().SetUseCardItemId(kDoubleCard);
    std::map<int, int> before;
    for (const auto& [item, amount] : items) before[item] = held(item);
    const int score = data->Score();
    const int dice = Owned(kDice);

    RollLucky(c.point);
    AwaitStop(*token);
    ASSERT_EQ(token->GridIdx(), (c.from + c.point) % (last + 1));
    for (const auto& [item, amount] : items) EXPECT_EQ(held(item) - before[item], amount) << "item " << item;
    EXPECT_GE(data->Score() - score, leastScore);
    EXPECT_LE(data->Score() - score, mostScore);
    EXPECT_EQ(Owned(kDice), dice) << "a lucky die costs no dice";
    EXPECT_FALSE(MonopolyCardMgr::Instance().IsUseCard()) << "a card lasts one stop";
    Leave();
  }
}

// A "?" answered well makes the square the player's, which may bring the map's middle story at that moment: the card
// shows what the answer paid first, the story (already counted as told) waits for it, and comes once it is closed.
TEST_F(StreetSquaresTest, TheStoryThatAnEventsAnswerBringsWaitsForTheCardThatShowsWhatItPaid) {
  const int event = RingIndexOf(MonopolyGrid::GridType::RandomEvent);
  ASSERT_GT(event, 0);
  const auto shown = [](const char* panel) { return !play::FindShown(panel).empty(); };
  const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
  // The merchant's question is drawn on most stops, and the first answer is taken well on most draws.
  bool paid = false;
  for (int attempt = 1; attempt <= 40 && !paid; ++attempt) {
    engine::Random::Seed(attempt);
    map->SetScore(0);
    map->SetStoryIndex(0);  // its first middle story comes with the first square that becomes the player's
    EnterAt(event - 1);
    RollLucky(1);
    ASSERT_TRUE(playthrough.WaitUntil([&] { return shown("CardGamePanel") || shown("EventPanel"); }, 20));
    if (shown("EventPanel")) {
      Tap("EventPanel/options/option0");
      RunFor(1);
      paid = map->StoryIndex() == 1;
    }
    if (!paid) Leave();
  }
  ASSERT_TRUE(paid) << "forty stops brought no answer taken well";
  ASSERT_TRUE(play::FindTapPoint("EventPanel/result/next")) << "the card shows what the answer paid";
  EXPECT_FALSE(shown("PlotPanel")) << "the story waits behind the card";
  RunFor(2);
  EXPECT_FALSE(shown("PlotPanel"));
  Tap("EventPanel/result/next");
  RunFor(1);
  EXPECT_FALSE(shown("EventPanel"));
  ASSERT_TRUE(shown("PlotPanel")) << "the story comes once the card is closed";
  EXPECT_EQ(map->StoryIndex(), 1) << "told once";
}

// The token stops on an event square whose draw opens the memory game; the game is played to its end, pays, and
// the board takes rolls again.
TEST_F(StreetSquaresTest, AnEventSquareThatDrawsTheMemoryGameHoldsTheBoardUntilTheGameIsPlayed) {
  const int event = RingIndexOf(MonopolyGrid::GridType::RandomEvent);
  ASSERT_GT(event, 0);
  // One stop in five draws the memory game and the others the merchant's question: each try starts chance afresh
  // from its own seed, and a question is put away and the square walked onto again.
  engine::Ref<MonopolyRole> token;
  const auto shown = [](const char* panel) { return !play::FindShown(panel).empty(); };
  bool drawn = false;
  for (int attempt = 1; attempt <= 40 && !drawn; ++attempt) {
    engine::Random::Seed(attempt);
    MonopolyMapMgr::Instance().GetMonopolyMapData(1)->SetScore(0);  // the tries' points would bring the first boss
    token = EnterAt(event - 1);
    RollLucky(1);
    ASSERT_TRUE(playthrough.WaitUntil([&] { return shown("CardGamePanel") || shown("EventPanel"); }, 20));
    drawn = shown("CardGamePanel");
    if (!drawn) {
      Tap("EventPanel/close");
      RunFor(1);
      Leave();
    }
  }
  ASSERT_TRUE(drawn) << "forty stops drew no memory game";
  const auto controller = MonopolyManager::Instance().GameController();
  Await("CardGamePanel/cards");
  EXPECT_EQ(token->GridIdx(), event);
  EXPECT_TRUE(controller->IsPause);
  EXPECT_FALSE(controller->IsDice()) << "no roll while the game is on";

  const auto panel = Korvel::UIManager::Instance().FindUI<CardGamePanel>();
  ASSERT_TRUE(panel);
  const int points = Owned(PropsManager::ItemId::StreetPoints);
  const auto& cards = panel->Cards();
  for (int i = 0; i < cards.Count(); ++i) {
    if (cards[i]->IsOpen()) continue;
    for (int j = i + 1; j < cards.Count(); ++j) {
      if (cards[j]->IsOpen() || cards[j]->Data().foodId != cards[i]->Data().foodId) continue;
      cards[i]->OnOpen();
      cards[j]->OnOpen();
      Step();
      break;
    }
  }
  EXPECT_TRUE(panel->IsFinishing()) << "the last pair shows a moment before the game ends";
  EXPECT_TRUE(controller->IsPause);
  RunFor(2.1f);
  EXPECT_TRUE(panel->IsGameEnd());
  EXPECT_TRUE(play::FindShown("CardGamePanel").empty());
  EXPECT_GT(Owned(PropsManager::ItemId::StreetPoints), points) << "the pairs paid";
  EXPECT_FALSE(controller->IsPause);

  // The board goes on: what the event brings after it is closed, and the next roll walks.
  RunFor(2);
  CloseCovers();
  RunFor(1);
  PropsManager::Instance().AddProps(kDice, 1);
  const int dice = Owned(kDice);
  Tap("MonopolyPanel/roll");
  AwaitStop(*token);
  EXPECT_EQ(Owned(kDice), dice - 1);
  EXPECT_NE(token->GridIdx(), event);
}

// Rosa's words on the first visit end on the button that they talk of: Roll, or, where the token already stands on
// a rival's square, that square's Challenge!, which her hand points at and which a tap reaches through her words.
class StreetFirstWordsTest : public StreetBoardTest {
 protected:
  StreetFirstWordsTest() { closesGuides = false; }

  // Her words, a tap each, up to the step that waits for a button.
  void ReadRosa() {
    RunFor(static_cast<float>(ArrivalGrace::kFindSeconds));  // her first words came by themselves
    for (int page = 0; page < 3; ++page) {
      Tap("GuidePanel/screen");
      RunFor(2);
    }
  }
};

TEST_F(StreetFirstWordsTest, RosasWordsOnARivalsSquareEndOnItsChallenge) {
  const int rival = RingIndexOf(MonopolyGrid::GridType::OpponentGrid);
  ASSERT_GE(rival, 0);
  MonopolyMapMgr::Instance().GetMonopolyMapData(1)->SetRoleIndex(rival);
  EnterStreet();
  Await("GuidePanel/screen");
  ReadRosa();
  RunFor(1);
  EXPECT_FALSE(play::FindTapPoint("MonopolyPanel/roll")) << "her last words hold the hand on Roll";
  // Her hand points at Challenge! from beside it, leaving the rival's name above it in view.
  const auto hand = play::FindShown("GuidePanel/finger/hand");
  const auto name = play::FindShown("MonopolyGridEvent/rival");
  ASSERT_EQ(hand.size(), 1u);
  ASSERT_EQ(name.size(), 1u);
  const engine::Rect handBox = hand[0]->GetRect()->WorldRect(), nameBox = name[0]->GetRect()->WorldRect();
  EXPECT_FALSE(handBox.min.x < nameBox.max.x && nameBox.min.x < handBox.max.x && handBox.min.y < nameBox.max.y &&
               nameBox.min.y < handBox.max.y)
      << "the hand covers the rival's name";
  Tap("MonopolyGridEvent/battle");
  Await("BattleSelectRolePanelNew");
}

TEST_F(StreetFirstWordsTest, RosasWordsOnTheStartEndOnRoll) {
  EnterStreet();
  Await("GuidePanel/screen");
  ReadRosa();
  RunFor(1);
  EXPECT_TRUE(play::FindShown("MonopolyGridEvent/battle").empty());
  Tap("MonopolyPanel/roll");
  RunFor(1);
  EXPECT_FALSE(Core::GuideManager::Instance().isOpen());
  EXPECT_FALSE(Core::GuideTargetManager::Instance().IsCanEnter(5)) << "her words come once";
}

// The street's bar shows the diamonds beside the gold, as the restaurant's does: what the save holds on entering, and
// a gain made on the board once it has flown in.
TEST_F(StreetBoardTest, TheBarShowsTheDiamonds) {
  GameData::Instance().AddDiamond(37);
  EnterStreet();
  const auto shown = [] { return ShownText("MonopolyPanel/top/diamonds/amount"); };
  EXPECT_EQ(shown(), std::to_string(GameData::Instance().GetDiamond()));
  GameData::Instance().AddDiamond(25, engine::Vec3(0));
  RunFor(3);
  EXPECT_EQ(shown(), std::to_string(GameData::Instance().GetDiamond()));
  EXPECT_EQ(ShownText("MonopolyPanel/top/gold/amount"), std::to_string(GameData::Instance().GetGold()));
}

// While the die tumbles, the square it sends the chef to names itself, and the die never stands over that name: not
// for any point onto the pothole, whose name the die once covered. What the pothole then takes rises in red with the
// pothole's name, so that the falling count says why where the eye is.
TEST_F(StreetSquaresTest, TheTumblingDieLeavesTheNameOfItsSquareReadableAndAPotholesLossRisesWithItsName) {
  const int trap = RingIndexOf(MonopolyGrid::GridType::TrapGrid);
  ASSERT_GE(trap, 6);
  const auto onScreen = [](const engine::Camera& camera, const engine::Rect& world) {
    const engine::Vec2 a(camera.WorldToScreenPoint(engine::Vec3(world.min, 0)));
    const engine::Vec2 b(camera.WorldToScreenPoint(engine::Vec3(world.max, 0)));
    return engine::Rect{glm::min(a, b), glm::max(a, b)};
  };
  for (int point = 1; point <= 6; ++point) {
    const auto token = EnterAt(trap - point);
    const auto camera = MonopolyManager::Instance().MonopolyCamera()->MapCamera();
    const auto map = MonopolyManager::Instance().GameController()->CurrentMap();
    const auto square = map->GetMoveableGrid(trap);
    RollLucky(point);
    int looked = 0;
    for (int frame = 0; frame < 120; ++frame, Step()) {
      const auto die = play::FindShown("MonopolyPanel/rollingDie/face");
      const std::optional<engine::Rect> name = square->DestinationNameBounds();
      if (die.empty() || !name) continue;
      ++looked;
      const engine::Rect shown = engine::UiSpace::ToScreen(die[0]->GetRect()->WorldRect());
      EXPECT_FALSE(shown.Overlaps(onScreen(*camera, *name))) << "a roll of " << point << ", frame " << frame;
    }
    EXPECT_GT(looked, 30) << "a roll of " << point << ": the die tumbles with the pothole named";
    AwaitStop(*token);
    EXPECT_EQ(token->GridIdx(), trap);
    Leave();
  }

  EnterAt(0);
  const auto controller = MonopolyManager::Instance().GameController();
  const auto& floaters = controller->ItemBuilder()->MoveItems();
  const auto amountOf = [&](int at) {
    RunFor(2);
    PropsManager::Instance().AddProps(kBiscuit, 5);
    controller->CurrentMap()->GetMoveableGrid(at)->Item()->GetReward(kBiscuit, -5, false);
    Step();
    EXPECT_EQ(floaters.Count(), 1);
    const auto amount = floaters.empty() ? nullptr : floaters.back()->GetNode().Find("amount");
    return amount ? amount->GetComponent<engine::WorldText>()->text : std::string();
  };
  EXPECT_EQ(amountOf(trap), "-5 " + Text(471109));
  EXPECT_EQ(amountOf(1), "-5") << "another square's loss is only its amount";
}

}  // namespace
