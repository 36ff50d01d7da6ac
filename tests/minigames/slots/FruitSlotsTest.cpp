#include <set>
#include <vector>

#include "data/config/rows/PraiseRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/slots/FruitSlots.h"
#include "minigames/slots/FruitSlotsItem.h"
#include "support/GameTest.h"
#include "support/KillAtFrames.h"
#include "support/Tables.h"
#include "ui/home/praise/PraisePanel.h"
#include "ui/rewards/GetEverythingPanel.h"

namespace {

constexpr int kDiamond = PropsManager::ItemId::Diamond;
constexpr int kSpinPrice = 10;  // the first praise row's

Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }
int Owned(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }

// The prize wheel as the reviews panel hosts it.
class FruitSlotsTest : public GameTest {
 protected:
  engine::Ref<FruitSlots> OpenWheel() {
    Panels().Show<PraisePanel>();
    Await("PraisePanel/spin");
    return Panels().FindUI<PraisePanel>()->GetComponentInChildren<FruitSlots>();
  }

  // What the running draw has been written down to pay: item id and amount.
  std::pair<int, int> Pending() const {
    const engine::List<int>& pending = GameData::Instance().GetFruitSlotsPending();
    if (pending.Count() < 4) return {0, 0};
    return {pending[1], pending[2]};
  }

  std::string ToastText() const {
    const auto toast = Panels().FindUI<Toast>();
    return toast ? toast->GetNode().GetComponentInChildren<engine::Label>()->Text() : std::string();
  }
};

TEST_F(FruitSlotsTest, ASpinTakesItsPriceOnceAndPaysTheTargetOnceEvenWhenThePanelClosesMidway) {
  GameData::Instance().AddDiamond(kSpinPrice * 2);
  const engine::Ref<FruitSlots> wheel = OpenWheel();
  Tap("PraisePanel/spin");
  Step();
  EXPECT_EQ(Owned(kDiamond), kSpinPrice);
  ASSERT_EQ(wheel->SlotsState(), FruitSlots::State::Rolling);
  const auto [prizeId, prizeNum] = Pending();
  ASSERT_GT(prizeId, 0);
  const int before = Owned(prizeId);

  // The wheel takes no tap while the light runs, and the spin refuses to start a second draw.
  EXPECT_FALSE(play::FindTapPoint("PraisePanel/spin"));
  wheel->OnDiamondRotate();
  EXPECT_EQ(Owned(kDiamond), kSpinPrice);

  Tap("PraisePanel/close");
  Step(2);
  EXPECT_FALSE(play::FindShown("PraisePanel").Count());
  EXPECT_EQ(Owned(prizeId), before + prizeNum);
  EXPECT_TRUE(GameData::Instance().GetFruitSlotsPending().empty());
  EXPECT_TRUE(Panels().FindUI<GetEverythingPanel>());

  // The interrupted blinking never comes back to pay a second time, nor does opening the panel again.
  RunFor(4);
  OpenWheel();
  RunFor(2);
  EXPECT_EQ(Owned(prizeId), before + prizeNum);
  Restart();
  EXPECT_EQ(Owned(prizeId), before + prizeNum);
}

TEST_F(FruitSlotsTest, ASpinLeftRunningWhenTheGameStoppedIsPaidAtTheNextStart) {
  GameData::Instance().AddDiamond(kSpinPrice);
  OpenWheel();
  Tap("PraisePanel/spin");
  Step();
  const auto [prizeId, prizeNum] = Pending();
  ASSERT_GT(prizeId, 0);
  const int before = Owned(prizeId);
  // The save that goes to disk mid-spin holds the price paid and the prize owed, as a kill would leave it.
  playthrough.Quit();
  Boot();
  EXPECT_TRUE(GameData::Instance().GetFruitSlotsPending().empty());
  EXPECT_EQ(Owned(prizeId), before + prizeNum);
  if (prizeId != kDiamond) {
    EXPECT_EQ(Owned(kDiamond), 0);
  }
  Restart();
  EXPECT_EQ(Owned(prizeId), before + prizeNum);
}

// Killed while the lamps run, while the prize blinks, as it is granted or after, the game starts again with the price
// and the prize both paid, or neither.
TEST_F(FruitSlotsTest, AKillAtAnyFrameOfASpinPaysThePriceAndThePrizeOnceOrNeither) {
  GameData::Instance().AddDiamond(kSpinPrice * 3);
  OpenWheel();
  RunFor(70);  // the save holds the diamonds
  const int startDiamonds = Owned(kDiamond);
  Tap("PraisePanel/spin");
  Step();
  const engine::List<int> pending = GameData::Instance().GetFruitSlotsPending();
  ASSERT_GE(pending.Count(), 4);
  const int prizeId = pending[1];
  const auto look = [prizeId] { return std::vector<int>{Owned(kDiamond), Owned(prizeId)}; };
  const std::vector<int> spent = look();
  ASSERT_EQ(spent[0], startDiamonds - kSpinPrice);
  const std::vector<int> before = {startDiamonds, prizeId == kDiamond ? startDiamonds : spent[1]};

  // The lamps run for some seconds, the prize blinks, is granted and flies; the last copy follows the next save.
  KillAtFrames kills;
  kills.Copy(playthrough,
             {0, 1, 2, 3, 5, 10, 30, 60, 120, 180, 240, 300, 330, 360, 390, 420, 450, 480, 540, 600, 900, 4200});
  ASSERT_TRUE(GameData::Instance().GetFruitSlotsPending().empty()) << "the spin should be over";
  const std::vector<int> after = look();
  ASSERT_NE(after, before);
  playthrough.Quit();
  EXPECT_EQ(KillVerdict(kills.Reopen(look), before, after), "");
}

TEST_F(FruitSlotsTest, WithoutThePriceNothingIsTakenAndTheWheelStaysStill) {
  GameData::Instance().AddDiamond(kSpinPrice - 1);
  const engine::Ref<FruitSlots> wheel = OpenWheel();
  Tap("PraisePanel/spin");
  Step();
  EXPECT_EQ(Owned(kDiamond), kSpinPrice - 1);
  EXPECT_TRUE(wheel->Wheel().IsIdle());
  EXPECT_TRUE(GameData::Instance().GetFruitSlotsPending().empty());
  const std::string& notEnough = Korvel::LocalizationManager::GetString(9000);
  EXPECT_EQ(ToastText(), engine::Format(notEnough, PropsManager::Instance().GetItemName(kDiamond)));
}

// Every prize weighs nothing: there is nothing to win, so nothing is paid.
class EmptyWheelTest : public FruitSlotsTest {
  void Prepare() override {
    ProvideTable<Korvel::PraiseConfig>(
        "id,level,num,reward,lottery,Weight,cost,limit\n"
        "1,2,10,14|10,14|10|10008|10|2|10|8|1|14|30|10008|20|2|50|10001|1,0|0|0|0|0|0|0|0,2|10,2");
  }
};

TEST_F(EmptyWheelTest, ASpinWithNothingToWinTakesNoPrice) {
  GameData::Instance().AddDiamond(kSpinPrice);
  const engine::Ref<FruitSlots> wheel = OpenWheel();
  Tap("PraisePanel/spin");
  Step();
  EXPECT_EQ(Owned(kDiamond), kSpinPrice);
  EXPECT_TRUE(wheel->Wheel().IsIdle());
  EXPECT_EQ(ToastText(), Korvel::LocalizationManager::GetString(9027));
}

// A host's own draws count as plays only when they start.
TEST_F(EmptyWheelTest, AHostsDrawCountsAsAPlayOnlyWhenItStarts) {
  const engine::Ref<FruitSlots> wheel = OpenWheel();
  GameData& save = GameData::Instance();
  const int plays = save.GetShopFruitSlotsPlayCount(), today = save.GetDailyShopFruitSlotsPlayCount();
  wheel->OnRotate(-1);  // nothing weighs anything
  EXPECT_TRUE(wheel->Wheel().IsIdle());
  EXPECT_EQ(save.GetShopFruitSlotsPlayCount(), plays);
  wheel->OnRotate(2);  // a lamp of the host's choosing
  wheel->OnRotate(3);  // while that one runs
  EXPECT_EQ(wheel->Target(), 2);
  EXPECT_EQ(save.GetShopFruitSlotsPlayCount(), plays + 1);
  EXPECT_EQ(save.GetDailyShopFruitSlotsPlayCount(), today + 1);
}

// From the tap on, the light is seen to run: one lamp at a time is lit and stands larger than the rest, and within a
// fraction of a second it has moved on to another lamp, many times before the prize.
TEST_F(FruitSlotsTest, FromTheTapTheLightRunsRoundTheWheelOneLargerLampAtATime) {
  GameData::Instance().AddDiamond(kSpinPrice);
  OpenWheel();
  const auto lit = [] {
    std::vector<int> lamps;
    for (int i = 0; i < 8; ++i) {
      const auto lamp = play::FindShown("PraisePanel/lamp" + std::to_string(i)).at(0);
      const bool on = lamp->Find("lit")->IsActiveInHierarchy();
      EXPECT_EQ(lamp->LocalScale().x > 1.05f, on) << "lamp " << i;
      if (on) lamps.push_back(i);
    }
    return lamps;
  };
  Tap("PraisePanel/spin");
  std::set<int> seen;
  int moves = 0, last = -1, firstMove = -1;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    Step();
    const std::vector<int> now = lit();
    ASSERT_LE(now.size(), 1u);
    if (now.empty() || now[0] == last) continue;
    if (firstMove < 0) firstMove = frame;
    last = now[0];
    seen.insert(last);
    ++moves;
  }
  EXPECT_GE(firstMove, 0);
  EXPECT_LE(firstMove, 12) << "the light moves within a fifth of a second of the tap";
  EXPECT_EQ(seen.size(), 8u) << "the light went round the whole wheel";
  EXPECT_GE(moves, 16);
}

// Whatever lamp a spin stops on, the reward card comes and names its prize, as every other reward in the game does.
TEST_F(FruitSlotsTest, EveryLampsPrizeIsShownOnTheRewardCardByName) {
  const engine::Ref<FruitSlots> wheel = OpenWheel();
  const auto lines = [] {
    std::vector<std::string> names;
    for (const auto& line : play::FindShown("GetEverythingPanel/line"))
      names.push_back(line->Find("title")->GetComponent<engine::Label>()->Text());
    return names;
  };
  for (int lamp = 0; lamp < 8; ++lamp) {
    const auto cell = play::FindShown("PraisePanel/lamp" + std::to_string(lamp)).at(0)->GetComponent<FruitSlotsItem>();
    const std::string prize = PropsManager::Instance().GetItemName(cell->ItemData().itemId);
    wheel->OnRotate(lamp);
    RunFor(10);
    ASSERT_TRUE(wheel->Wheel().IsIdle()) << "lamp " << lamp;
    EXPECT_THAT(lines(), ::testing::Contains(prize)) << "lamp " << lamp;
    Tap("GetEverythingPanel/close");
    RunFor(1);
    EXPECT_TRUE(play::FindShown("GetEverythingPanel").empty()) << "lamp " << lamp;
  }
}

// Between spins the light strolls round the wheel, but dim and at the lamps' own size: only a spin lights a lamp in
// full and makes it stand out, so an idle wheel is never taken for one that spins.
TEST_F(FruitSlotsTest, TheIdleLightIsDimAndSmallAndOnlyASpinLightsALampInFull) {
  GameData::Instance().AddDiamond(kSpinPrice);
  const engine::Ref<FruitSlots> wheel = OpenWheel();
  // The lamp that is lit, its light's strength and its size; none when no lamp is lit.
  const auto lit = [] {
    std::vector<std::pair<float, float>> on;
    for (int i = 0; i < 8; ++i) {
      const auto lamp = play::FindShown("PraisePanel/lamp" + std::to_string(i)).at(0);
      const auto light = lamp->Find("lit");
      if (light->IsActiveInHierarchy())
        on.emplace_back(light->GetComponent<engine::Image>()->GetColor().a, lamp->LocalScale().x);
    }
    return on;
  };
  RunFor(2);
  const auto idle = lit();
  ASSERT_EQ(idle.size(), 1u) << "the light strolls while the wheel waits";
  EXPECT_LT(idle[0].first, 0.75f);
  EXPECT_FLOAT_EQ(idle[0].second, 1);

  Tap("PraisePanel/spin");
  bool seenFull = false;
  for (int frame = 0; frame < 60 * 2; ++frame) {
    Step();
    for (const auto& [alpha, scale] : lit()) {
      EXPECT_GT(alpha, 0.95f) << "frame " << frame;
      EXPECT_GT(scale, 1.05f) << "frame " << frame;
      seenFull = true;
    }
  }
  EXPECT_TRUE(seenFull);
  RunFor(10);
  ASSERT_TRUE(wheel->Wheel().IsIdle());
  Tap("GetEverythingPanel/close");
  RunFor(2);
  const auto after = lit();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_LT(after[0].first, 0.75f);
  EXPECT_FLOAT_EQ(after[0].second, 1);
}

// The card of prizes goes at the first tap after it comes, which a hand still busy with the wheel may give before the
// card is read. The wheel itself then still says, under the bag, what the spin won, until the next spin; and a tap on a
// lamp says what its prize is.
TEST_F(FruitSlotsTest, TheWheelKeepsSayingWhatItWonAfterAStrayTapClosesTheCard) {
  GameData::Instance().AddDiamond(kSpinPrice * 2);
  OpenWheel();
  const auto won = [] { return play::FindShown("PraisePanel/tray/won").at(0)->GetComponent<engine::Label>()->Text(); };
  EXPECT_EQ(won(), "");
  Tap("PraisePanel/spin");
  Step();
  const auto [prizeId, prizeNum] = Pending();
  ASSERT_GT(prizeId, 0);
  Await("GetEverythingPanel/close");
  RunFor(0.5);
  playthrough.Tap(engine::Vec2(60, 1800));  // beside the card
  RunFor(1);
  ASSERT_TRUE(play::FindShown("GetEverythingPanel").empty()) << "a tap beside the card closes it";
  const std::string prize = PropsManager::Instance().GetItemName(prizeId);
  EXPECT_EQ(won(), prize + " ×" + std::to_string(prizeNum));

  // A tap on a lamp names its prize.
  const auto lamp = play::FindShown("PraisePanel/lamp1").at(0);
  const std::string lampPrize =
      PropsManager::Instance().GetItemName(lamp->GetComponent<FruitSlotsItem>()->ItemData().itemId);
  Tap("PraisePanel/lamp1");
  RunFor(1);
  const auto tips = play::FindShown("ItemDetailPanel");
  ASSERT_FALSE(tips.empty()) << "a tap on a lamp opens its item's tips";
  std::vector<std::string> texts;
  for (const auto& label : tips.at(0)->GetComponentsInChildren<engine::Label>()) texts.push_back(label->Text());
  EXPECT_THAT(texts, ::testing::Contains(lampPrize));
  Panels().Hide("ItemDetailPanel");
  RunFor(1);

  Tap("PraisePanel/spin");
  Step();
  EXPECT_EQ(won(), "") << "a new spin puts the last prize's name away";
}

}  // namespace
