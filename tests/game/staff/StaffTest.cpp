#include <algorithm>
#include <functional>
#include <vector>

#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/Format.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/scene/CameraEx.h"
#include "game/guide/LessonPacer.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/KitchenStation.h"
#include "game/restaurant/kitchen/WashSink.h"
#include "game/roles/staff/Staff.h"
#include "game/roles/staff/StaffSkill.h"
#include "game/staff/StaffedRestaurantTest.h"
#include "game/world/GameScenes.h"
#include "game/world/GameWorld.h"
#include "game/world/InteractiveChecker.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "play/FullRestaurant.h"
#include "ui/hud/HudAddProgressUI.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/ProgressHudItems.h"
#include "ui/hud/StaffHudItems.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/hud/bubbles/BubbleRole.h"
#include "ui/rewards/FlyCell.h"

namespace {

using engine::Ref;

constexpr int kWaiter = 101, kCashier = 103, kWasher = 105, kKitchenHand = 106, kChef = 107;
constexpr int kWaiterPost = 1, kStovePost = 2, kPrepPost = 3, kCashierPost = 4, kWasherPost = 5, kFryerPost = 8;

class StaffTest : public StaffedRestaurantTest {
 protected:
  void AwaitState(Ref<Staff> staff, StaffState state) {
    Await([=] { return staff->CurrentState() == state; });
  }

  // A place of the preparation table once a dish is on it.
  WorkPlace* AwaitBusyBoard() {
    WorkPlace* busy = nullptr;
    Await([&] {
      for (WorkPlace* place : KitchenManager::Instance().Places(CookData::CookState::Preparing)) {
        if (place->GetCookData() && place->workId == kPrepPost) busy = place;
      }
      return busy != nullptr;
    });
    return busy;
  }

  void AwaitCheckout() {
    const auto order = CookNextOrder();
    KitchenManager::Instance().ServerOrder(order);
    order->ServerFood(true);
    AwaitOrderState(OrderState::AwaitCheckout);
  }
};

// A board that prepares a dish with nobody at its post shows its knife at work; with a kitchen hand there, the hand
// does the chopping. Either way the bits fly while the dish is on the board, and stop when it leaves.
class BoardTest : public StaffTest, public testing::WithParamInterface<bool> {};

TEST_P(BoardTest, ChopsByItselfOnlyWithNobodyAtItsPost) {
  const bool staffed = GetParam();
  if (staffed) Employ(kKitchenHand, kPrepPost);
  AwaitOrderState(OrderState::AwaitOrder);
  FirstTable().GetCustomerGroup()->OnOrder();
  WorkPlace* board = AwaitBusyBoard();
  ASSERT_TRUE(board->effect && board->tool);
  EXPECT_TRUE(board->effect->IsActiveInHierarchy());
  EXPECT_EQ(board->tool->IsActiveInHierarchy(), !staffed);
  Await([&] { return !board->GetCookData(); });
  EXPECT_FALSE(board->effect->IsActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Posts, BoardTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Staffed" : "Vacant"; });

TEST_F(StaffTest, AFullSinkHoldsOrdersBackUntilTheWasherHasEmptiedIt) {
  KitchenManager& kitchen = KitchenManager::Instance();
  for (int i = 0; i < KitchenManager::kMaxDirtyDishes; ++i) kitchen.AddDirtyDiskCount(FloorType::FirstFloor);
  Employ(kWaiter, kWaiterPost);
  AwaitOrderState(OrderState::AwaitMaking);
  RunFor(60);
  EXPECT_EQ(FirstTable().Order()->Food_CookRecord()->GetCookCount(), 0);

  Employ(kWasher, kWasherPost);
  AwaitOrderState(OrderState::AwaitCheckout);
  EXPECT_EQ(kitchen.DirtyDishCount(FloorType::FirstFloor), 0);
  EXPECT_TRUE(engine::Scenes::FindComponent<WashHudItem>(false));
}

// Two of the staff who come to the same line at once say it once: a second bubble with the same words says nothing
// new and only covers the bubbles under it.
TEST_F(StaffTest, ALineThatABubbleShowsAlreadyIsNotSaidAgain) {
  const engine::Ref<Staff> waiter = Employ(kWaiter, kWaiterPost);
  ASSERT_TRUE(waiter);
  RunFor(1);
  const auto& config = *waiter->GetStaffData()->StaffConfig();
  // Every line the waiter may say shows over the other staff already.
  const engine::Ref<Staff> washer = Employ(kWasher, kWasherPost);
  ASSERT_TRUE(washer);
  std::vector<std::string> lines;
  for (const auto* said : {&config.daze, &config.work}) {
    for (const auto line : *said) lines.push_back(Korvel::LocalizationManager::GetString(line));
  }
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines)
    HudManager::Instance().AddHud<ChatHudItem>(washer->ChatHudHolder())->SetContent(line, 30);
  const auto bubblesSaying = [](const std::string& line) {
    int count = 0;
    for (const auto& item : HudManager::Instance().LiveItems()) {
      const auto chat = item.As<ChatHudItem>();
      if (!chat || !chat->GetNode().IsActiveInHierarchy()) continue;
      for (const auto& label : chat->GetNode().GetComponentsInChildren<engine::Label>()) count += label->Text() == line;
    }
    return count;
  };
  for (int i = 0; i < 4; ++i) {
    waiter->Talk();
    Step();
  }
  for (const std::string& line : lines) EXPECT_EQ(bubblesSaying(line), 1) << line;
}

// The count over the sink warns while there are still clean plates; the first time they run out with no washer at
// work, a finger points at the sponge and its line says to tap it at once. Once the player has washed up by a tap, a
// full sink only says why after its usual wait.
TEST_F(StaffTest, TheSinkWarnsAsThePlatesRunLowAndTeachesTheSpongeOnce) {
  KitchenManager& kitchen = KitchenManager::Instance();
  const auto fill = [&](int dirty) {
    kitchen.ClearWashing(/*stop=*/true, FloorType::FirstFloor);
    for (int i = 0; i < dirty; ++i) kitchen.AddDirtyDiskCount(FloorType::FirstFloor);
    Step();
  };
  const auto text = [](std::string_view name) {
    return engine::Scenes::FindComponent<WashHudItem>(false)
        ->GetNode()
        .Find(name)
        ->GetComponent<engine::Label>()
        ->Text();
  };
  Await([] { return engine::Scenes::FindComponent<WashHudItem>(false) != nullptr; });
  const engine::Ref<WashHudItem> sink = engine::Scenes::FindComponent<WashHudItem>(false);
  const struct {
    int dirty;
    int words;
  } counts[] = {{0, 2089011},
                {WashHudItem::kLowAt - 1, 2089011},
                {WashHudItem::kLowAt, 2089012},
                {KitchenManager::kMaxDirtyDishes - 1, 2089012},
                {2, 2089011}};
  for (const auto& [dirty, words] : counts) {
    fill(dirty);
    EXPECT_EQ(text("count/text"), engine::Format("{0}/{1}", dirty, KitchenManager::kMaxDirtyDishes));
    EXPECT_EQ(text("count/what"), engine::Format(engine::Texts::Get(words), KitchenManager::kMaxDirtyDishes))
        << dirty << " dirty";
    EXPECT_FALSE(sink->Finger()) << dirty << " dirty";
  }

  const auto colour = [](std::string_view name) {
    return engine::Scenes::FindComponent<WashHudItem>(false)
        ->GetNode()
        .Find(name)
        ->GetComponent<engine::Label>()
        ->GetColor();
  };
  const engine::Color calm = colour("count/text");
  fill(WashHudItem::kLowAt);
  EXPECT_NE(colour("count/text"), calm) << "the low count alarms with nobody to wash";
  // Nothing takes a tap before the sink is full: the alarm says when the sponge comes, not to tap.
  EXPECT_THAT(text("count/what"), ::testing::HasSubstr(std::to_string(KitchenManager::kMaxDirtyDishes)));
  EXPECT_THAT(play::FindShown("WashHudItem/full"), ::testing::IsEmpty());

  // With a washer at work the low count is no alarm and names who comes at ten; the sink empties without the player,
  // who has nothing to learn yet.
  Employ(kWasher, kWasherPost);
  fill(WashHudItem::kLowAt);
  EXPECT_EQ(text("count/what"),
            engine::Format(engine::Texts::Get(2089014), StaffManager::Instance().GetStaffData(kWasher)->Name(),
                           KitchenManager::kMaxDirtyDishes));
  EXPECT_EQ(colour("count/text"), calm);
  EXPECT_EQ(colour("count/what"), calm);
  fill(KitchenManager::kMaxDirtyDishes);
  EXPECT_FALSE(sink->Finger());
  Await([&] { return kitchen.DirtyDishCount(FloorType::FirstFloor) == 0; });
  Dismiss(kWasherPost);
  // Her post open and empty, as her level and the sink open it: the low count says who would wash up.
  GameData::Instance().UnlockWorkId(kWasherPost);
  fill(WashHudItem::kLowAt);
  EXPECT_EQ(text("count/what"), engine::Texts::Get(2089015));
  EXPECT_NE(colour("count/text"), calm);

  fill(KitchenManager::kMaxDirtyDishes);
  ASSERT_TRUE(sink->Finger()) << "the first time, a finger shows where to tap";
  EXPECT_TRUE(sink->GetComponent<BubbleRole>()->saysAtOnce);
  EXPECT_EQ(text("why/text"), engine::Texts::Get(2089013));
  sink->OnWashing();
  EXPECT_FALSE(sink->Finger());
  Await([&] { return kitchen.DirtyDishCount(FloorType::FirstFloor) == 0; });

  fill(KitchenManager::kMaxDirtyDishes);
  EXPECT_FALSE(sink->Finger()) << "taught once";
  EXPECT_FALSE(sink->GetComponent<BubbleRole>()->saysAtOnce);
  EXPECT_EQ(text("why/text"), engine::Texts::Get(2089005));
  // A change of language says the full sink's line anew, in the new one.
  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::ZH_CN);
  Step();
  EXPECT_EQ(text("why/text"), engine::Texts::Get(2089005));
  EXPECT_NE(text("why/text"), "Out of clean plates: wash up!");
  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::EN);
}

// The sink's count and lines, with nobody at work unless a test posts someone.
// A cashier who bills from afar draws the bill's gold to her: the coins go from the table to her in one stream, and do
// not scatter over the room and the trees first, where they read as coins that lie about to be picked up.
TEST_F(StaffTest, TheCashiersCoinsFlyFromTheTableToHerInOneStream) {
  const engine::Ref<Staff> cashier = Employ(kCashier, kCashierPost);
  const engine::Ref<FlyCell> coins = cashier->FlyGoldCell();
  ASSERT_TRUE(coins);
  const engine::Vec2 from(FirstTable().GetNode().Position());
  const engine::Vec2 to = engine::Vec2(cashier->GetNode().Position() + coins->EndSkewPos());
  const float length = glm::distance(from, to);
  ASSERT_GT(length, 1) << "the table stands away from the desk";
  coins->Play(cashier->GetNode(), engine::Vec3(from, 0), "", 10);
  ASSERT_EQ(coins->Count(), 10);
  // How far a coin strays from the straight way, at most.
  const auto offTheWay = [&](engine::Vec2 at) {
    const float along = std::clamp(glm::dot(at - from, to - from) / (length * length), 0.0f, 1.0f);
    return glm::distance(at, from + (to - from) * along);
  };
  float strayed = 0;
  for (int frame = 0; frame < 600 && coins->Count() > 0; ++frame) {
    Step();
    for (const engine::Node* child : cashier->GetNode().ChildNodes()) {
      if (child->Name().starts_with("coin") && child->IsActiveSelf())
        strayed = std::max(strayed, offTheWay(engine::Vec2(child->Position())));
    }
  }
  EXPECT_EQ(coins->Count(), 0) << "every coin arrives";
  EXPECT_LT(strayed, std::max(1.5f, length / 3)) << "of a way " << length << " long";
}

class SinkTest : public StaffTest {
 protected:
  static constexpr int kSteelSink = 3042, kSteelSinkName = 310302;  // the kitchen's second sink, from level 3

  void SetUp() override {
    StaffTest::SetUp();
    AwaitSink();
  }

  void AwaitSink() {
    Await([] { return engine::Scenes::FindComponent<WashHudItem>(false) != nullptr; });
  }
  static engine::Ref<WashHudItem> Sink() { return engine::Scenes::FindComponent<WashHudItem>(false); }
  static std::string Text(std::string_view name) {
    return Sink()->GetNode().Find(name)->GetComponent<engine::Label>()->Text();
  }
  static bool Shows(std::string_view name) { return Sink()->GetNode().Find(name)->IsActiveInHierarchy(); }
  void Fill(int dirty) {
    KitchenManager& kitchen = KitchenManager::Instance();
    kitchen.ClearWashing(/*stop=*/true, FloorType::FirstFloor);
    for (int i = 0; i < dirty; ++i) kitchen.AddDirtyDiskCount(FloorType::FirstFloor);
    Step();
  }
};

// The first wash by a tap keeps the count up and says that the sink finishes by itself, while the bar's words alone
// say that taps hurry it, and how many finish it: one hint at a time, not two that say it differently. Later washes
// show the bar alone. Plates of meals served before the sink filled still come back to it, and the count stops at its
// ten all the same.
TEST_F(SinkTest, TheFirstWashSaysItRunsToItsEndByItself) {
  // The words over the sink and under its bar that say to tap.
  const auto hurryHints = [] {
    const bool countSays = Shows("count") && Text("count/what").find("hurry") != std::string::npos;
    return (countSays ? 1 : 0) + static_cast<int>(play::FindShown("SliderHudItem/hint").Count());
  };
  for (const bool first : {true, false}) {
    Fill(KitchenManager::kMaxDirtyDishes + 1);
    Sink()->OnWashing();
    Step();
    EXPECT_EQ(Shows("count"), first);
    if (first) {
      EXPECT_EQ(Text("count/text"),
                engine::Format("{0}/{1}", KitchenManager::kMaxDirtyDishes, KitchenManager::kMaxDirtyDishes));
      EXPECT_EQ(Text("count/what"), engine::Texts::Get(2089018));
    }
    EXPECT_EQ(hurryHints(), 1) << (first ? "the first wash" : "a later wash") << ": one hint says to tap";
    Await([] { return KitchenManager::Instance().DirtyDishCount(FloorType::FirstFloor) == 0; });
    Step();
    EXPECT_TRUE(Shows("count"));
    EXPECT_EQ(Text("count/what"), engine::Texts::Get(2089011)) << "the wash over, the count reads as before";
  }
}

// Out of plates with the sink out of sight, the sponge stands at the edge with its arrow, over whatever is in sight
// there: a tap that only took the camera to the sink read as a tap on the sponge that did nothing. Its first tap
// washes up and sends the view to the sink, where the wash and its bar show.
TEST_F(SinkTest, TheSpongeAtTheEdgeWashesUpAtTheFirstTapAndSendsTheViewToTheSink) {
  KitchenManager& kitchen = KitchenManager::Instance();
  Fill(KitchenManager::kMaxDirtyDishes);
  const engine::Vec3 sink = kitchen.GetWashSink(FloorType::FirstFloor)->GetNode().Position();
  CameraController::Instance().CurrentVirtualCamera()->LookAt(sink - engine::Vec3(0, 12, 0));
  RunFor(2);
  ASSERT_GT(CameraEx::Scene()->WorldToScreenPoint(sink).y, engine::Screen::Reach().max.y) << "the sink is out of sight";
  ASSERT_FALSE(play::FindShown("BubblePin/catcher").empty()) << "the sponge stands at the edge, pointing the way";
  std::vector<engine::Vec3> sentTo;
  game::event().Add(Sink(), MsgType::HomeChangeSwitchRegion,
                    [&](RestaurantRegion, engine::Vec3 point) { sentTo.push_back(point); });
  Tap("BubblePin/catcher");
  EXPECT_TRUE(kitchen.IsWashing());
  EXPECT_FALSE(Shows("full")) << "the sponge has done its work";
  ASSERT_EQ(sentTo.size(), 1u);
  EXPECT_LT(glm::distance(engine::Vec2(sentTo[0]), engine::Vec2(sink)), 3) << "the view is sent to the sink";
  game::event().RemoveAll(Sink());
  Await([&] { return kitchen.DirtyDishCount(FloorType::FirstFloor) == 0; });
}

// A tap on the sink itself does what its bubble and its bar do: out of plates it washes up, and washing up it hurries
// the wash by a tap's share at once, as a tap on the bar or on the words under it does, and the bar answers each such
// tap with its splash.
TEST_F(SinkTest, ATapOnTheSinkWashesUpAndEachTapOnItOrItsBarVisiblyHurriesTheWash) {
  KitchenManager& kitchen = KitchenManager::Instance();
  GameData::Any()->SetInt(Core::Data::AnyDataDefine::PlatesTaught, 1);
  Fill(KitchenManager::kMaxDirtyDishes);
  const engine::Ref<WashSink> sink = kitchen.GetWashSink(FloorType::FirstFloor);
  const engine::Vec3 basin = sink->GetNode().Position() + engine::Vec3(0, 0.5f, 0);
  CameraController::Instance().CurrentVirtualCamera()->LookAt(basin);
  RunFor(1.5f);
  const auto onTheSink = [&] { return engine::Vec2(CameraEx::Scene()->WorldToScreenPoint(basin)); };
  playthrough.Drag(onTheSink(), onTheSink() + engine::Vec2(0, 200));  // the view follows, the sink under the finger
  Step();
  EXPECT_FALSE(kitchen.IsWashing()) << "a drag of the view that ends on the sink";
  CameraController::Instance().CurrentVirtualCamera()->LookAt(basin);
  RunFor(1.5f);
  playthrough.Tap(onTheSink());
  ASSERT_TRUE(kitchen.IsWashing()) << "the tap on the sink washes up";

  Await([] { return !play::FindShown("SliderHudItem/hint").empty(); });
  const engine::Ref<engine::Node> bar = play::FindShown("SliderHudItem/hint").front()->ParentNode();
  const engine::Ref<engine::Slider> fill = bar->FindDeep("bar")->GetComponentInChildren<engine::Slider>();
  const engine::Ref<engine::ClipPlayer> splash = bar->Find("splash")->GetComponent<engine::ClipPlayer>();
  const float share = AddProgressCfg::Instance().Get(ProgressKind::Wash)->percent * fill->MaxValue();
  const auto hurries = [&](const std::function<void()>& tap, const char* what) {
    RunFor(0.5f);  // past the cool-down of the tap before
    const float before = fill->Value();
    tap();
    EXPECT_GE(fill->Value() - before, share * 0.99f) << what;
    EXPECT_TRUE(splash->IsPlaying("HurrySplash")) << what;
  };
  const auto clickOn = [&](const char* name) {
    const std::optional<engine::Vec2> point = engine::UiQuery::TapPoint(*bar->FindDeep(name));
    ASSERT_TRUE(point) << name;
    engine::Input::Press(*point);
    engine::Input::Release(*point);
    Step();
  };
  hurries([&] { playthrough.Tap(onTheSink()); }, "a tap on the sink");
  hurries([&] { clickOn("hurry"); }, "a tap on the bar");
  hurries([&] { clickOn("hint"); }, "a tap on the words under it");
  Await([&] { return kitchen.DirtyDishCount(FloorType::FirstFloor) == 0; });
}

// Before the sink is full nothing at it washes. A tap on the sink then says in full what comes at ten and who washes
// up, rather than doing nothing; full, it still washes at a tap.
TEST_F(SinkTest, ATapOnTheFillingSinkSaysWhoWashesUpAndWhen) {
  KitchenManager& kitchen = KitchenManager::Instance();
  const auto toasts = [] {
    std::vector<std::string> lines;
    if (const auto toast = Korvel::UIManager::Instance().FindUI<Toast>()) {
      for (const auto& label : toast->GetNode().GetComponentsInChildren<engine::Label>())
        lines.push_back(label->Text());
    }
    return lines;
  };
  const engine::Ref<WashSink> sink = kitchen.GetWashSink(FloorType::FirstFloor);
  const engine::Vec3 basin = sink->GetNode().Position() + engine::Vec3(0, 0.5f, 0);
  const auto tapTheSink = [&] {
    CameraController::Instance().CurrentVirtualCamera()->LookAt(basin);
    RunFor(1.5f);
    playthrough.Tap(engine::Vec2(CameraEx::Scene()->WorldToScreenPoint(basin)));
    Step();
  };
  const std::string sponge = engine::Format(engine::Texts::Get(2089020), KitchenManager::kMaxDirtyDishes);
  EXPECT_THAT(sponge, ::testing::HasSubstr(std::to_string(KitchenManager::kMaxDirtyDishes)));

  Fill(WashHudItem::kLowAt);
  tapTheSink();
  EXPECT_THAT(toasts(), ::testing::Contains(sponge));
  EXPECT_EQ(kitchen.DirtyDishCount(FloorType::FirstFloor), WashHudItem::kLowAt) << "and nothing is washed";

  Employ(kWasher, kWasherPost);
  Fill(2);
  tapTheSink();
  EXPECT_THAT(toasts(), ::testing::Contains(engine::Format(engine::Texts::Get(2089021),
                                                           StaffManager::Instance().GetStaffData(kWasher)->Name(),
                                                           KitchenManager::kMaxDirtyDishes)))
      << "with a washer at work";
  Dismiss(kWasherPost);

  Fill(KitchenManager::kMaxDirtyDishes);
  tapTheSink();
  EXPECT_TRUE(kitchen.IsWashing()) << "a full sink washes at a tap";
}

// The home screen's call to wash up, given while nobody washes, ends once a wash is under way, though the count stays
// full to the wash's end.
TEST_F(SinkTest, TheIdleCallToWashUpEndsOnceAWashIsUnderWay) {
  Fill(KitchenManager::kMaxDirtyDishes);
  const InteractiveMsg tip{.msgType = InteractiveChecker::InteractiveMsgType::Dishwashing};
  EXPECT_TRUE(tip.IsAlive());
  Sink()->OnWashing();
  EXPECT_TRUE(KitchenManager::Instance().IsDirtyDishMax(FloorType::FirstFloor));
  EXPECT_FALSE(tip.IsAlive());
}

// Out of plates with nobody to wash, the line under the sponge names the better sink that the store sells, while the
// count before it names the dishwasher's post; once that sink is bought and the next is levels away, the line is the
// plain call to wash up again.
TEST_F(SinkTest, OutOfPlatesTheSinkNamesTheBetterSinkOnSale) {
  GameData::Any()->SetInt(Core::Data::AnyDataDefine::PlatesTaught, 1);
  LevelManager::Instance().SetPlayerLevel(3);
  Fill(WashHudItem::kLowAt);
  EXPECT_EQ(Text("count/what"), engine::Texts::Get(2089015));
  Fill(KitchenManager::kMaxDirtyDishes);
  EXPECT_EQ(Text("why/text"), engine::Format(engine::Texts::Get(2089016), engine::Texts::Get(kSteelSinkName)));

  FacilityManager::Instance().Buy(kSteelSink, /*save=*/false);
  Fill(0);
  Fill(KitchenManager::kMaxDirtyDishes);
  EXPECT_EQ(Text("why/text"), engine::Texts::Get(2089005));
}

// Every start finds the sinks empty. One whose dishes were left dirty when the game ended says they were washed while
// the restaurant was closed, until its next dirty dish; one left clean says nothing of it.
TEST_F(SinkTest, DishesLeftDirtyAtTheEndWereWashedWhileClosedAndTheSinkSaysSo) {
  Fill(4);
  Restart();
  AwaitSink();
  EXPECT_EQ(KitchenManager::Instance().DirtyDishCount(FloorType::FirstFloor), 0);
  EXPECT_EQ(Text("count/text"), engine::Format("0/{0}", KitchenManager::kMaxDirtyDishes));
  EXPECT_EQ(Text("count/what"), engine::Texts::Get(2089017));
  KitchenManager::Instance().AddDirtyDiskCount(FloorType::FirstFloor);
  Step();
  EXPECT_EQ(Text("count/what"), engine::Texts::Get(2089011));

  Fill(0);
  Restart();
  AwaitSink();
  EXPECT_EQ(Text("count/what"), engine::Texts::Get(2089011));
}

// Each tap on the wash's bar says what it took off the wash, and the words under the bar how many taps still finish it;
// the wash runs down by itself as well.
TEST_F(SinkTest, EachTapOnTheWashSaysWhatItTookOffAndHowManyTapsAreLeft) {
  GameData::Any()->SetInt(Core::Data::AnyDataDefine::PlatesTaught, 1);
  Fill(KitchenManager::kMaxDirtyDishes);
  Sink()->OnWashing();
  Await([] { return !play::FindShown("SliderHudItem/hint").empty(); });
  const Ref<engine::Node> bar = play::FindShown("SliderHudItem/hint").front()->ParentNode();
  const auto words = [&] { return bar->FindDeep("hint")->GetComponentInChildren<engine::Label>()->Text(); };
  const Ref<engine::Node> gainNode = bar->FindDeep("gain");
  ASSERT_TRUE(gainNode) << "what a tap took off rises with its suds";
  const Ref<engine::Label> gain = gainNode->GetComponent<engine::Label>();
  const float whole = bar->FindDeep("bar")->GetComponentInChildren<engine::Slider>()->MaxValue();
  const float share = AddProgressCfg::Instance().Get(ProgressKind::Wash)->percent;
  const int taps = engine::CeilToInt(1 / share);
  ASSERT_GT(taps, 2);
  EXPECT_EQ(words(), engine::Format(engine::Texts::Get(2089023), taps)) << "before the first tap";
  for (int tap = 1; tap < taps; ++tap) {
    RunFor(0.25f);  // past the cool-down of the tap before
    bar->GetComponent<SliderHudItem>()->Hurry();
    EXPECT_EQ(gain->Text(), SliderHudItem::TapGainText(whole * share)) << "tap " << tap;
    const int left = taps - tap;
    EXPECT_EQ(words(), left == 1 ? engine::Texts::Get(2089024) : engine::Format(engine::Texts::Get(2089023), left))
        << "tap " << tap;
  }
  Await([] { return KitchenManager::Instance().DirtyDishCount(FloorType::FirstFloor) == 0; });
}

TEST(HurryWordsTest, SayTheTimeATapTookOffAndTheTapsThatFinishTheWork) {
  EXPECT_EQ(SliderHudItem::TapGainText(3), engine::Format(engine::Texts::Get(2089025), "3"));
  EXPECT_EQ(SliderHudItem::TapGainText(2.98f), engine::Format(engine::Texts::Get(2089025), "3"));
  EXPECT_EQ(SliderHudItem::TapGainText(1.5f), engine::Format(engine::Texts::Get(2089025), "1.5"));
  struct Case {
    float left, whole, share;
    int taps;
  };
  for (const Case& c : {Case{20, 20, 0.15f, 7}, Case{3, 20, 0.15f, 1}, Case{3.001f, 20, 0.15f, 1},
                        Case{3.5f, 20, 0.15f, 2}, Case{0, 20, 0.15f, 0}, Case{5, 20, 0, 0}}) {
    EXPECT_EQ(SliderHudItem::TapsLeft(c.left, c.whole, c.share), c.taps) << c.left << " of " << c.whole;
  }
}

// Out of plates the kitchen has stopped for certain: the income pill's tag says so within seconds, though the meals
// already out still pay their bills meanwhile, and a tap on it takes the view back to the sink.
TEST_F(SinkTest, OutOfPlatesTheTagSaysSoWithinSecondsAndATapOnItGoesToTheSink) {
  Korvel::UIManager::Instance().Show("HomePanel");
  const engine::Vec3 sink = KitchenManager::Instance().GetWashSink(FloorType::FirstFloor)->GetNode().Position();
  const auto camera = CameraController::Instance().CurrentVirtualCamera();
  camera->LookAt(sink);
  RunFor(1);
  Fill(KitchenManager::kMaxDirtyDishes);
  const auto tag = [] { return play::FindShown("HomePanel/stalled/text"); };
  for (int second = 0; second < 4 && tag().empty(); ++second) {
    game::event().Send(MsgType::AddOrderGold, 10);  // a meal already out pays
    RunFor(1);
  }
  ASSERT_FALSE(tag().empty()) << "within four seconds, though a bill was paid each second";
  EXPECT_EQ(tag().front()->GetComponent<engine::Label>()->Text(), engine::Texts::Get(2089010));

  camera->LookAt(sink + engine::Vec3(14, -8, 0));
  RunFor(1.5f);
  const auto offCentre = [&] {
    return glm::distance(engine::Vec2(CameraEx::Scene()->WorldToScreenPoint(sink)), engine::Screen::Size() / 2.0f);
  };
  const float away = offCentre();
  Tap("HomePanel/stalled");
  RunFor(2);
  EXPECT_LT(offCentre(), away / 4) << "the view has gone back to the sink";
}

// The gold's tag and the hold on Rosa's words ask the kitchen the one question: is the sink on the floor in view full?
// A full sink on the other floor holds up neither, and each floor's own sink is the one named.
TEST_F(SinkTest, TheTagAndTheLessonsWaitOnlyForAFullSinkOnTheFloorInView) {
  play::FurnishEverything();
  // With nobody at work, so that only the player washes up and no guest brings more plates.
  for (const auto& member : StaffManager::Instance().GetWorkStaffList()) Dismiss(member->WorkConfigId());
  ASSERT_TRUE(StaffManager::Instance().GetWorkStaffList(StaffJobType::Washer).empty());
  Korvel::UIManager::Instance().Show("HomePanel");
  KitchenManager& kitchen = KitchenManager::Instance();
  const auto downstairs = kitchen.GetWashSink(FloorType::FirstFloor);
  const auto upstairs = kitchen.GetWashSink(FloorType::SecondFloor);
  ASSERT_TRUE(downstairs && upstairs && upstairs != downstairs) << "each floor has its own sink";
  const auto tagShows = [] { return !play::FindShown("HomePanel/stalled/text").empty(); };
  const struct {
    FloorType full;
    RestaurantRegion viewed;
    engine::Ref<WashSink> holdsUp;
  } cases[] = {
      {FloorType::FirstFloor, RestaurantRegion::None, downstairs},  // the first floor's camera
      {FloorType::FirstFloor, RestaurantRegion::SecondFloor, nullptr},
      {FloorType::SecondFloor, RestaurantRegion::None, nullptr},
      {FloorType::SecondFloor, RestaurantRegion::SecondFloor, upstairs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "full on floor " << static_cast<int>(c.full) << ", viewing region "
                                    << static_cast<int>(c.viewed));
    for (const FloorType floor : {FloorType::FirstFloor, FloorType::SecondFloor}) kitchen.ClearWashing(true, floor);
    CameraController::Instance().SwitchCameraByRegion(c.viewed);
    RunFor(1);
    ASSERT_FALSE(tagShows());
    for (int i = 0; i < KitchenManager::kMaxDirtyDishes; ++i) kitchen.AddDirtyDiskCount(c.full);
    RunFor(4);
    EXPECT_EQ(kitchen.FullSinkInView(), c.holdsUp);
    EXPECT_EQ(LessonPacer::IsSinkWaitingOnThePlayer(), c.holdsUp != nullptr) << "the hold on lessons";
    EXPECT_EQ(tagShows(), c.holdsUp != nullptr) << "the gold's tag";
  }
}

// The street's board is shown over the restaurant, which goes on behind it: with the home screen, the bubbles and the
// restaurant's camera put away, the staff take the orders, serve, bill and clear the one table as they do at home.
TEST_F(StaffTest, TheStaffServeAndClearTablesWhileThePlayerIsOnTheStreet) {
  Employ(kWaiter, kWaiterPost);
  Employ(kCashier, kCashierPost);
  MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
  const auto onStreet = [] { return game::gameScene().curScene() == &game::gameScene().GetScene<MonopolyScene>(); };
  Await(onStreet);
  const int bills = GameWorld::Instance().BillsPaid();
  // The second bill needs the table cleared after the first; then it is cleared again.
  Await([&] { return GameWorld::Instance().BillsPaid() >= bills + 2; }, 600);
  Await([] { return FirstTable().State() == FacilityState::Free; }, 60);
  EXPECT_TRUE(onStreet());
}

TEST_F(StaffTest, AWaiterReleasesTheOrderThatThePlayerServesFirst) {
  const auto order = CookNextOrder();
  const Ref<Staff> waiter = Employ(kWaiter, kWaiterPost);
  AwaitState(waiter, StaffState::StaffStateGetFood);
  KitchenManager::Instance().ServerOrder(order);
  order->ServerFood(true);
  AwaitState(waiter, StaffState::StaffStateIdle);
  EXPECT_FALSE(order->ServerStaff());
}

TEST_F(StaffTest, ACashierDismissedInMidBillSettlesItAndLeaves) {
  AwaitCheckout();
  Employ(kCashier, kCashierPost);
  AwaitOrderState(OrderState::CheckingOut);
  Dismiss(kCashierPost);
  AwaitOrderState(OrderState::CheckedOut);
  Await([] { return StaffOnMap().empty(); });
}

TEST_F(StaffTest, ACloneThatVanishesInMidBillLeavesItPaid) {
  const Ref<Staff> cashier = Employ(kCashier, kCashierPost);
  cashier->SetEnabled(false);
  engine::List<Ref<Staff>> clones;
  RoleManager::Instance().OnAddPhantomList(clones, 1, *cashier);
  AwaitCheckout();
  AwaitOrderState(OrderState::CheckingOut);
  RoleManager::Instance().OnRemovePhantomList(clones);
  EXPECT_EQ(FirstTable().GetOrderState(), OrderState::CheckedOut);
  EXPECT_FALSE(FirstTable().Order()->ServerStaff());
}

TEST_F(StaffTest, AChefWhoIsMovedTakesUpTheNewStationAndTechnique) {
  const Ref<Staff> chef = Employ(kChef, kStovePost);
  RunFor(30);
  EXPECT_EQ(Employ(kChef, kFryerPost), chef);
  RunFor(10);
  const auto station = Restaurant::Instance().configuration->GetStaffStationConfig(kFryerPost)->stand;
  EXPECT_LT(glm::distance(engine::Vec2(chef->GetNode().Position()), engine::Vec2(station->GetNode().Position())), 0.2f);
  EXPECT_EQ(static_cast<int>(chef->CookType()), GameDataHelp::Instance().GetWorkConfigById(kFryerPost)->technique);
}

TEST_F(StaffTest, TheUshersButtonStillRechargesAfterALevelUp) {
  constexpr int kCaller = 304, kUsherPost = 6;
  const auto record = Employ(kCaller, kUsherPost)->GetStaffData();
  Await([] { return static_cast<bool>(engine::Scenes::FindComponent<StaffUseSkillHudItem>(false)); });
  record->OnUpLevel(2, {});
  Step(2);

  const auto button = engine::Scenes::FindComponent<StaffUseSkillHudItem>(false);
  button->OnUseSkill();
  const float cooldown = button->Skill()->CDTime();
  RunFor(2);
  EXPECT_NEAR(button->Skill()->CDTime(), cooldown - 2, 0.1f);
}

Korvel::StaffSkillConfig SkillRow(StaffSkill::SkillTriggerType trigger, int cooldown) {
  Korvel::StaffSkillConfig row;
  row.trigger_type = static_cast<int>(trigger);
  row.cd = cooldown;
  return row;
}

TEST(StaffSkillTest, AChanceSkillLastsItsTimeAndCoolsDownFromItsFiring) {
  auto row = SkillRow(StaffSkill::SkillTriggerType::Trigger, 30);
  row.prop = 10000;
  row.time = 10;
  StaffSkill skill(&row);
  for (int second = 0; second < 35; ++second) {
    skill.CheckSkillState(1);
    EXPECT_EQ(skill.IsUse(), second % 30 < 9) << second;
  }

  const auto permanent = SkillRow(StaffSkill::SkillTriggerType::Permanent, 0);
  skill.Init(&permanent);
  EXPECT_FALSE(skill.IsUse());
  EXPECT_EQ(skill.CDTime(), 0);
}

TEST(StaffSkillTest, ChargesStartFullAndComeBackOnlyAfterUse) {
  auto row = SkillRow(StaffSkill::SkillTriggerType::TriggerAddUses, 20);
  row.parameter1 = 1;
  row.parameter2 = 2;
  StaffSkill skill(&row);
  skill.CheckSkillState(100);
  EXPECT_TRUE(skill.UseSkill());
  EXPECT_TRUE(skill.UseSkill());
  skill.CheckSkillState(19);
  EXPECT_FALSE(skill.UseSkill());
  skill.CheckSkillState(1);
  EXPECT_EQ(skill.PrepareTriggerCount(), 1);
}

}  // namespace

// A bill left waiting turns the income pill's tag on. Without a cashier it counts the bills; with one at work it says
// who bills, one table at a time, so that a queue at the till does not read as a restaurant that has stopped.
TEST_F(StaffTest, TheBillsTagNamesTheCashierAtWork) {
  const Ref<Staff> cashier = Employ(kCashier, kCashierPost);
  cashier->SetEnabled(false);  // busy elsewhere: the bill waits
  AwaitCheckout();
  Korvel::UIManager::Instance().Show("HomePanel");
  CameraController::Instance().CurrentVirtualCamera()->LookAt(FirstTable().GetNode().Position());
  Await([] { return !play::FindShown("HomePanel/stalled/text").empty(); }, 20);
  const std::string tag = play::FindShown("HomePanel/stalled/text").front()->GetComponent<engine::Label>()->Text();
  const std::string name = StaffManager::Instance().GetStaffData(kCashier)->Name();
  EXPECT_EQ(tag, engine::Format(engine::Texts::Get(2089022), 1, name));
  EXPECT_NE(tag.find(name), std::string::npos) << tag;
}
