/*
 * Tests the debug panel behind the home screen's gm button: how it reads a typed number and what
 * its commands then do to gold, level, mail and story tasks. The shared fixture boots the game
 * with the debug switch on, and Open must come before Type, which looks for a field of the shown
 * panel. Some commands are tapped and others called on the panel directly. The last test boots
 * without the switch and finds both the button and its handler shut.
 */
#include "data/save/GameData.h"
#include "data/save/sections/MailData.h"
#include "engine/ui/TextInput.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/world/GameWorld.h"
#include "support/GameTest.h"
#include "ui/home/HomePanel.h"
#include "ui/home/debug/GMPanel.h"

namespace {

constexpr int kGold = PropsManager::ItemId::Cash;

play::Options WithDebugSwitch() {
  play::Options options;
  options.boot.debug = true;
  return options;
}

class GMPanelTest : public GameTest {
 protected:
  // The switch is a boot option, so it goes to the base constructor, before any test code runs.
  GMPanelTest() : GameTest(WithDebugSwitch()) {}

  engine::Ref<GMPanel> Open() {
    Tap("HomePanel/gm");
    Await("GMPanel");
    return Korvel::UIManager::Instance().FindUI<GMPanel>();
  }
  void Type(const std::string& field, const std::string& text) {
    play::FindShown("GMPanel/" + field).front()->GetComponent<engine::TextInput>()->SetText(text);
  }
  static int Gold() { return PropsManager::Instance().GetPropsCount(kGold); }
};

TEST_F(GMPanelTest, NumbersAreWholeNumbersAndAnEmptyFieldTakesTheDefault) {
  // An expected value of {} means that the text is refused. The fallback 7 stands in only for
  // empty or blank text, never for a bad one: "3x" is refused whole and not read as 3, and
  // 99999999999 does not fit an int.
  struct Case {
    std::string_view typed;
    std::optional<int> expected;
  };
  for (const auto& [typed, expected] : {Case{"", 7},
                                        {"  ", 7},
                                        {"12", 12},
                                        {"-500", -500},
                                        {"+3", 3},
                                        {" 4 ", 4},
                                        {"1.5", {}},
                                        {"abc", {}},
                                        {"3x", {}},
                                        {"99999999999", {}}}) {
    EXPECT_EQ(GMPanel::ReadNumber(typed, 7), expected) << typed;
  }
  // Without a fallback, an empty field gives no number either.
  EXPECT_EQ(GMPanel::ReadNumber("", std::nullopt), std::nullopt);
}

TEST_F(GMPanelTest, GoldAndTheLevelFollowWhatIsTyped) {
  const auto panel = Open();
  const int gold = Gold();
  // The field is still empty, so the command's own default of 1000 applies; the -500 typed next
  // brings the gain down to 500.
  Tap("GMPanel/gold");
  EXPECT_EQ(Gold(), gold + 1000);
  Type("numberField", "-500");
  Tap("GMPanel/gold");
  EXPECT_EQ(Gold(), gold + 500);
  // Far more than is held, so the gold has to stop at 0 and not go negative.
  Type("numberField", "-100000");
  panel->OnGold();
  EXPECT_EQ(Gold(), 0);
  Type("numberField", "ten");
  panel->OnGold();
  EXPECT_EQ(Gold(), 0);

  Type("numberField", "");
  panel->OnPlayerLevel();
  EXPECT_EQ(LevelManager::Instance().PlayerLevel(), 1);
  // Levels are held to their range at both ends: 999 ends at the highest level there is, and 0
  // below ends at 1.
  Type("numberField", "999");
  panel->OnPlayerLevel();
  const int top = LevelManager::Instance().PlayerLevel();
  EXPECT_GT(top, 20);
  Type("numberField", "0");
  panel->OnPlayerLevel();
  EXPECT_EQ(LevelManager::Instance().PlayerLevel(), 1);
}

TEST_F(GMPanelTest, TheTestLettersAlternateAndCarryTheirGifts) {
  Open();
  Tap("GMPanel/letter");
  Tap("GMPanel/letter");
  Tap("GMPanel/giftLetter");
  // Letters are numbered from 10000 in the order they were sent, so the one with gifts, sent
  // third, is 10002.
  const MailData& mails = *GameData::MailData();
  ASSERT_EQ(mails.m_playerMails().Count(), 3);
  EXPECT_EQ(mails.GetMailInfo(10000)->title, "普通邮件测试1");
  EXPECT_EQ(mails.GetMailInfo(10001)->title, "普通邮件测试2");
  EXPECT_TRUE(mails.GetMailInfo(10001)->its.empty());
  EXPECT_EQ(mails.GetMailInfo(10002)->title, "附件邮件测试1");
  EXPECT_THAT(mails.GetMailInfo(10002)->its, ::testing::ElementsAre(1, 10000, 2, 500));
}

class GMStoryTest : public GMPanelTest {
 protected:
  // Cleared in the constructor because googletest runs that before SetUp.
  GMStoryTest() { closesGuides = false; }
};

TEST_F(GMStoryTest, FinishingAStoryTaskPaysEveryEarlierOneOnce) {
  const auto panel = Open();
  const int gold = Gold();
  Type("numberField", "1000005");
  panel->OnCompleteTask();
  // Tasks 1000001 to 1000004 pay 20, 40, 30 and 15 gold.
  EXPECT_EQ(Gold(), gold + 105);
  // The first and the last of the four paid tasks stand for the whole run.
  for (const int id : {1000001, 1000004}) {
    EXPECT_EQ(TaskManager::Instance().GetTaskData(id)->GetTaskState(), TaskState::RewardClaimed) << id;
  }
  EXPECT_TRUE(TaskManager::Instance().GetTaskData(1000005)->Complete());
  // 1000005 was finished, not paid: the next one pays it, and nothing of the first four again.
  Type("numberField", "1000006");
  panel->OnCompleteTask();
  // 120 - 105 = 15, the pay of 1000005 alone. Repeating the command for 1000006 finds nothing
  // unpaid before it and adds nothing.
  EXPECT_EQ(Gold(), gold + 120);
  panel->OnCompleteTask();
  EXPECT_EQ(Gold(), gold + 120);
}

using NoDebugSwitchTest = GameTest;

TEST_F(NoDebugSwitchTest, WithoutTheSwitchTheCommandsCannotBeReached) {
  Step(2);
  EXPECT_FALSE(GameWorld::Instance().CanGM());
  EXPECT_TRUE(play::FindShown("HomePanel/gm").empty());
  // With no button to tap, the handler is called directly, which shows that it checks the switch
  // itself and does not rely on the button being hidden.
  Korvel::UIManager::Instance().FindUI<HomePanel>()->OnGM();
  Step();
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI("GMPanel"));
}

}  // namespace
