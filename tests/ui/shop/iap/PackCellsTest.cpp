/*
 * Checks how pack cells show their counts, limits, waits and sale windows, and what a tap on them
 * pays out. Two setups are used: SpawnCell builds a lone ShopPurchaseItem from a template, while
 * OpenPacks goes through the real shop panel to its pack tab. Both read the small tables that
 * Prepare provides, so the expected numbers come straight from those rows. Tests that cross a wait
 * or a day move the clock first and then run frames, and limits are read again from a reopened
 * shop.
 */
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/scene/Templates.h"
#include "engine/services/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/shop/ShopPanel.h"

namespace {

using ItemId = PropsManager::ItemId;

class PackCellsTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::PurchaseConfig>(
        "id,iapId,iapItemId,num,bonusKey,bonusItemId,bonusNum,bonusEndTime,payType,payHandler\n"
        "1,,2,10,,,,,0,1\n"
        "2,,4,10,,,,,0,1\n"
        "9,p.plain,2,25,,,,,0,1\n"
        "10,p.three,2,5,,,,,0,1\n"
        "11,p.daily,2,7,,,,,0,1\n");
    ProvideTable<Korvel::PurchaseItemConfig>("id,itemId\n2,2\n4,4\n");
    // The first row is a lifetime limit of three packs at five diamonds each, shown as cell0; the
    // second is a daily limit of two at seven, shown as cell1. The amounts match packs 10 and 11
    // above, so a change to one table needs the same change in the other.
    ProvideTable<Korvel::GiftConfig>(
        "id,name,type,sub,reward,recharge,titleimg,daily,limit\n"
        "1,2260101,3,1,2|5,10,item_hamper,0,3\n"
        "2,2260105,3,1,2|7,11,item_hamper,1,2\n");
  }
  void SetUp() override {
    GameTest::SetUp();
    // A new player's shop is still locked, so the features are opened before a test asks for its
    // panel.
    FunctionMgr::Instance().OpenAllFunction();
  }

  static int Diamonds() { return PropsManager::Instance().GetPropsCount(ItemId::Diamond); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  // Takes the first shown match, and at(0) throws when there is none, so a missing label ends the
  // test instead of passing as an empty text.
  static std::string Text(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  }
  static bool IsGrey(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Image>()->IsGrey();
  }
  // Collects the text of each label under the toast panel, and gives an empty list when no toast
  // panel exists.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (const auto toast = Korvel::UIManager::Instance().FindUI<Toast>()) {
      for (const auto& label : toast->GetNode().GetComponentsInChildren<engine::Label>())
        texts.push_back(label->Text());
    }
    return texts;
  }
  // Jumps the clock by the difference to the given time without running a frame, so callers follow
  // it with RunFor to let the game see the change.
  static void SkipTo(std::string_view utc) {
    engine::Clock::Advance(engine::DateTime::Parse(utc) - engine::Clock::UtcNow());
  }
  void OpenPacks() {
    ShopPanel::Open(ShopPanel::kPackTab);
    Tap("ShopPanel/tabs/packs");
    RunFor(0.5f);
  }
  void CloseShop() {
    Korvel::UIManager::Instance().Hide("GetEverythingPanel");
    Korvel::UIManager::Instance().Hide("ShopPanel");
    RunFor(0.5f);
  }
  // Waits for the reward panel, so it suits only a purchase that pays out. A tap that should be
  // refused uses Tap and RunFor instead.
  void TakeAndClose(const std::string& button) {
    Tap(button);
    Await("GetEverythingPanel");
    RunFor(1);
    Korvel::UIManager::Instance().Hide("GetEverythingPanel");
    RunFor(0.5f);
  }
  // A pack cell laid out as a shop panel would, with both counts.
  static engine::Ref<engine::Node> SpawnCell(const std::string& settings) {
    // The settings land in the braces as extra attributes of the cell, so the template can hold no
    // other braces, which fmt would read as fields. The names after # point at the nodes declared
    // inside the cell.
    return engine::Templates::Parse(fmt::format(R"(<Rect size="600,400"><Canvas sortingOrder="50"/>
        <Rect name="cell"><ShopPurchaseItem {} numText="#one" numText2="#both" iapBtn="#buy" outTimeTrans="#over"
            countdownTrans="#clock" limitTrans="#had"/>
          <Label name="one"/><Label name="both"/><Button name="buy"/><Rect name="over"/><Rect name="clock"/>
          <Rect name="had"/></Rect></Rect>)",
                                                settings))
        ->Clone();
  }
};

TEST_F(PackCellsTest, APackWithoutABonusShowsItsFirstCountTwice) {
  // Pack 9 has empty bonus columns, so the count with the bonus is 25 as well.
  SpawnCell(R"(configId="9")");
  RunFor(0.2f);
  EXPECT_EQ(Text("cell/one"), "25");
  EXPECT_EQ(Text("cell/both"), "25");
}

TEST_F(PackCellsTest, AOnceADayCellIsClosedWhileItsSaleWindowIs) {
  const auto hidden = SpawnCell(R"(configId="9" onceDaily="true")");
  RunFor(0.2f);
  EXPECT_FALSE(Shows("cell/one")) << "the window never opened, and the cell hides itself";
  // The second cell uses the same node names, so the first is removed before it is spawned.
  hidden->Destroy();
  RunFor(0.1f);
  SpawnCell(R"(configId="9" onceDaily="true" autoHide="false")");
  RunFor(0.2f);
  EXPECT_TRUE(Shows("cell/over"));
  EXPECT_FALSE(Shows("cell/clock"));
  EXPECT_FALSE(play::FindShown("cell/buy").at(0)->GetComponent<engine::Button>()->IsInteractable());
}

TEST_F(PackCellsTest, ALimitedPackKeepsItsLifetimeLimitAcrossDaysAndADailyOneRenews) {
  const int diamonds = Diamonds();
  OpenPacks();
  EXPECT_EQ(Text("cell0/side/times"), "Left: 3/3");
  TakeAndClose("cell0/side/buy");
  TakeAndClose("cell0/side/buy");
  EXPECT_EQ(Text("cell0/side/times"), "Left: 1/3");
  TakeAndClose("cell1/side/buy");
  TakeAndClose("cell1/side/buy");
  EXPECT_EQ(Text("cell1/side/times"), "Left: 0/2");
  EXPECT_TRUE(IsGrey("cell1/side/buy")) << "a pack that has all been had looks spent";
  EXPECT_EQ(Text("cell1/side/buy/face/caption"), "Claimed");
  EXPECT_FALSE(IsGrey("cell0/side/buy"));
  EXPECT_EQ(Text("cell0/side/buy/face/caption"), "Free");
  Tap("cell1/side/buy");  // at its limit: the toast, and nothing
  RunFor(0.2f);
  EXPECT_THAT(Toasts(), testing::Contains("You have had all of these"));
  RunFor(1);
  EXPECT_FALSE(Shows("GetEverythingPanel"));
  // Two takes of five and two of seven make 24; the refused fifth tap adds nothing.
  EXPECT_EQ(Diamonds(), diamonds + 10 + 14);
  CloseShop();

  SkipTo("2026-01-05T15:59:50Z");
  // The clock stands ten seconds before the game's midnight, so seventy seconds of frames end
  // about a minute into the new day.
  RunFor(70);  // the day changes
  OpenPacks();
  EXPECT_EQ(Text("cell0/side/times"), "Left: 1/3") << "a day does not renew a lifetime limit";
  EXPECT_EQ(Text("cell1/side/times"), "Left: 2/2");
  EXPECT_FALSE(IsGrey("cell1/side/buy")) << "a new day gives the daily pack back, and its button with it";
  EXPECT_EQ(Text("cell1/side/buy/face/caption"), "Free");
  TakeAndClose("cell0/side/buy");
  EXPECT_EQ(Text("cell0/side/times"), "Left: 0/3");
  Tap("cell0/side/buy");
  RunFor(1);
  EXPECT_FALSE(Shows("GetEverythingPanel"));
  EXPECT_EQ(Diamonds(), diamonds + 15 + 14);
  CloseShop();

  OpenPacks();
  // With the lifetime pack gone, the daily pack moves up into cell0, so 2/2 is its own untouched
  // limit for the new day.
  EXPECT_EQ(Text("cell0/side/times"), "Left: 2/2") << "the pack that is used up leaves the list";
}

TEST_F(PackCellsTest, AFreePackComesBackAfterItsWait) {
  const int diamonds = Diamonds();
  OpenPacks();
  TakeAndClose("freeDiamonds/get");
  EXPECT_EQ(Diamonds(), diamonds + 10);
  EXPECT_FALSE(Shows("freeDiamonds/get"));
  EXPECT_EQ(Text("freeDiamonds/next"), "Next in 05:59:59");
  // The countdown read just under six hours, so a jump of six hours clears what is left of it.
  engine::Clock::Advance(engine::TimeSpan::FromHours(6));
  RunFor(1);
  EXPECT_TRUE(Shows("freeDiamonds/get"));
  EXPECT_EQ(Text("freeDiamonds/next"), "");
}

// The pack tab's dot points at what can be taken there: on while a free pack's wait is over or a limited pack has
// times left, off once everything has been had, and on again when a wait ends. It marks the tab for a player on
// another tab; while its own page is open, which shows the packs themselves, it rests.
TEST_F(PackCellsTest, ThePackTabsDotShowsWhileSomethingThereCanBeTaken) {
  // Switches to the store tab to read the dot, which rests while the pack page is open, then goes
  // back so that the caller can keep taking packs.
  const auto fromTheDeals = [this] {
    Tap("ShopPanel/tabs/store");
    RunFor(0.5f);
    const bool shown = Shows("ShopPanel/tabs/packs/dot");
    Tap("ShopPanel/tabs/packs");
    RunFor(0.5f);
    return shown;
  };
  OpenPacks();
  EXPECT_FALSE(Shows("ShopPanel/tabs/packs/dot")) << "its own page is open";
  EXPECT_TRUE(fromTheDeals());
  TakeAndClose("freeDiamonds/get");
  TakeAndClose("freeEnergy/get");
  EXPECT_TRUE(fromTheDeals()) << "the limited packs are still to be had";
  for (int i = 0; i < 3; ++i) TakeAndClose("cell0/side/buy");
  // A used-up pack stays in the list until the shop is reopened, so cell1 still names the daily
  // pack here.
  TakeAndClose("cell1/side/buy");
  TakeAndClose("cell1/side/buy");
  RunFor(1);
  Tap("ShopPanel/tabs/store");
  RunFor(0.5f);
  EXPECT_FALSE(Shows("ShopPanel/tabs/packs/dot")) << "everything has been had";
  // Four hours fall short of the six that the free diamonds wait, so that pack cannot be what
  // lights the dot.
  engine::Clock::Advance(engine::TimeSpan::FromHours(4));
  RunFor(1);
  EXPECT_TRUE(Shows("ShopPanel/tabs/packs/dot")) << "the energy snack is back, though its tab is out of view";
}

}  // namespace
