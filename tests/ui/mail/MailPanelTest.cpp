/*
 * Exercises the mailbox at two levels: tests call the saved mail data directly, or tap through the
 * home screen, the letter list and the open letter, then compare item counts, the red dot and what
 * is on screen. Letters enter through Send, usually before the mailbox opens, and the panels must
 * follow later changes to the data. The fixture opens every game feature first, while the last
 * test runs without it because it needs mail to be still shut.
 */
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/MailData.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/reddot/RedDotManager.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"
#include "support/GameTest.h"
#include "ui/mail/MailDetailPanel.h"
#include "ui/mail/MailPanel.h"

namespace {

constexpr int kCookie = 14, kMailGold = PropsManager::ItemId::Cash;

class MailPanelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    FunctionMgr::Instance().OpenAllFunction();
  }
  static MailData& Mails() { return *GameData::MailData(); }
  static int64_t Now() { return GameTime::DateTimeToTimeStamp(GameTime::Now()); }
  // The items are a flat list of id and amount pairs, so {kCookie, 5, kMailGold, 100} is 5 cookies
  // and 100 gold. A positive age dates the letter back, which lets a test fix the order of letters
  // sent in the same instant.
  static void Send(int id, IntList items = {}, int64_t ageSeconds = 0) {
    MailInfo mail;
    mail.id = id;
    mail.time = Now() - ageSeconds;
    mail.title = "Letter " + std::to_string(id);
    mail.content = "Dear chef";
    mail.its = std::move(items);
    Mails().AddNewMail(mail);
  }
  static int Count(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
  static int RedDot() { return game::red().GetRedInfo(RedDotFuncId::NoneReadOrGetMail).count; }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  void OpenMailbox() {
    Tap("HomePanel/mail");
    Await("MailPanel");
  }
};

TEST_F(MailPanelTest, TakingEveryGiftAtOnceSumsEqualItemsAndPaysEachLetterOnce) {
  Send(1, {kCookie, 5, kMailGold, 100});
  Send(2, {kCookie, 7});
  Send(3, {kCookie, 1000});
  Mails().SetHaveGet(3);  // taken before
  IntList ids, amounts;
  // Balances are compared with these starting counts, so the test does not depend on what a new
  // game holds.
  const int cookies = Count(kCookie), gold = Count(kMailGold);
  Mails().GetAllMailReward(ids, amounts);
  EXPECT_THAT(ids, ::testing::ElementsAre(kCookie, kMailGold));
  // The two lists run in parallel. Letters 1 and 2 give 5 + 7 = 12 cookies in one entry, and the
  // 1000 of letter 3 stay out because its gift is already marked as taken.
  EXPECT_THAT(amounts, ::testing::ElementsAre(12, 100));
  EXPECT_EQ(Count(kCookie), cookies + 12);
  EXPECT_EQ(Count(kMailGold), gold + 100);

  ids.clear();
  amounts.clear();
  Mails().GetAllMailReward(ids, amounts);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(Count(kCookie), cookies + 12);
  // Taking the gifts in bulk also marks their letters as read, though none was opened.
  for (const int id : {1, 2}) EXPECT_TRUE(Mails().GetMailInfo(id)->hasRead) << id;
}

TEST_F(MailPanelTest, TheBulkDeleteKeepsUnreadLettersAndThoseWhoseGiftWaits) {
  Send(1);                // unread
  Send(2);                // read
  Send(3, {kCookie, 1});  // read, gift waiting
  Send(4, {kCookie, 1});  // gift taken
  // A letter may go only when it is read and has no gift left. That holds for 2 and 4; 1 fails the
  // first condition and 3 the second.
  Mails().SetHaveRead(2);
  Mails().SetHaveRead(3);
  Mails().SetHaveRead(4);
  Mails().SetHaveGet(4);
  OpenMailbox();
  Tap("MailPanel/clear");
  Step(2);
  EXPECT_THAT(Mails().m_playerMails().Keys(), ::testing::ElementsAre(1, 3));
  EXPECT_TRUE(Shows("MailPanel/mail1"));
  EXPECT_FALSE(Shows("MailPanel/mail2"));
}

TEST_F(MailPanelTest, TheTimeLeftCountsFifteenDaysFromTheSendingInItsLargestUnit) {
  // The expected text is a fixed lead-in followed by the unit's own string with the number put in,
  // so the test holds in whatever language is loaded.
  const auto text = [](int id, int n) {
    return Korvel::LocalizationManager::GetString(1800) + engine::Format(Korvel::LocalizationManager::GetString(id), n);
  };
  // Both times are passed in, so the result does not hang on the running clock.
  const int64_t now = 1'000'000'000, hour = 3600, day = 24 * hour;
  EXPECT_EQ(MailListItem::LeftTimeText(now, now), text(3004, 15));
  // One second past a full day leaves 13 days and 23:59:59, and the part of a day is dropped.
  EXPECT_EQ(MailListItem::LeftTimeText(now - day - 1, now), text(3004, 13));
  // 15 days less 14 days and 90 minutes is 22.5 hours. That is under a day, so the unit changes,
  // and the half hour is dropped.
  EXPECT_EQ(MailListItem::LeftTimeText(now - 14 * day - 90 * 60, now), text(3005, 22));
  // This letter ran out an hour ago, yet the text still says 1 in the last unit rather than zero
  // or a negative number.
  EXPECT_EQ(MailListItem::LeftTimeText(now - 15 * day - hour, now), text(3006, 1));
}

TEST_F(MailPanelTest, ALetterIsReadOpenedTakenOnceAndOnlyThenThrownAway) {
  // Letter 1 is a minute older than letter 2, which settles their order in the list.
  Send(1, {kCookie, 9}, 60);
  Send(2, {}, 0);
  // Two letters wait but the count is 1: the dot says that something waits, not how much.
  EXPECT_EQ(RedDot(), 1);
  OpenMailbox();
  // Newest first.
  ASSERT_TRUE(Shows("MailPanel/mail2"));
  EXPECT_GT(play::FindTapPoint("MailPanel/mail2")->y, play::FindTapPoint("MailPanel/mail1")->y);  // y up

  Tap("MailPanel/mail1");
  Await("MailDetailPanel/get");
  EXPECT_TRUE(Mails().GetMailInfo(1)->hasRead);
  EXPECT_EQ(RedDot(), 1);  // the gift still waits, and letter 2 is unread
  // Deleting is refused while the gift is untaken: the letter stays in the data and a toast gives
  // the reason.
  Tap("MailDetailPanel/delete");
  Step(2);
  EXPECT_TRUE(Mails().GetMailInfo(1));
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetNode().GetComponentInChildren<engine::Label>()->Text(),
            Korvel::LocalizationManager::GetString(3009));

  const int cookies = Count(kCookie);
  Tap("MailDetailPanel/get");
  Step(2);
  EXPECT_EQ(Count(kCookie), cookies + 9);
  EXPECT_FALSE(Shows("MailDetailPanel/get"));
  EXPECT_TRUE(Shows("MailDetailPanel/taken"));
  // The button is gone by now, so the handler is called directly to show that a repeated call pays
  // nothing.
  Korvel::UIManager::Instance().FindUI("MailDetailPanel").As<MailDetailPanel>()->OnClickGetMailReward();
  EXPECT_EQ(Count(kCookie), cookies + 9);

  // The reward pop-up is put away first so that the next tap is meant for the letter's page.
  Korvel::UIManager::Instance().Hide("GetEverythingPanel");
  Tap("MailDetailPanel/delete");
  Step(2);
  EXPECT_FALSE(Mails().GetMailInfo(1));
  EXPECT_FALSE(Shows("MailDetailPanel"));
  EXPECT_FALSE(Shows("MailPanel/mail1"));
}

TEST_F(MailPanelTest, ALetterDeletedElsewhereClosesItsOpenPage) {
  Send(1);
  Send(2);
  OpenMailbox();
  Tap("MailPanel/mail1");
  Await("MailDetailPanel");
  // Only the event is sent here. It names another letter, so the page of letter 1 must stay open.
  game::event().Send(Core::Event::EventId::DeleteMail, 2);
  Step(2);
  EXPECT_TRUE(Shows("MailDetailPanel"));
  // The data goes before the event, so that whoever looks the letter up on hearing it finds it
  // gone.
  Mails().DeleteMail(1);
  game::event().Send(Core::Event::EventId::DeleteMail, 1);
  Step(2);
  EXPECT_FALSE(Shows("MailDetailPanel"));
  EXPECT_FALSE(Shows("MailPanel/mail1"));
}

// The two buttons look disabled while they have nothing to do, say why when tapped, and wake as letters come and are
// read.
TEST_F(MailPanelTest, ButtonsWithNothingToDoLookSoAndSayWhy) {
  // Looks at the label inside the button. A button that is not shown makes at(0) throw, so a
  // hidden button cannot pass for a grey one.
  const auto grey = [](const std::string& name) {
    return play::FindShown(name).at(0)->GetComponentInChildren<engine::Label>()->IsGrey();
  };
  const auto toastText = [] {
    const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
    return toast ? toast->GetNode().GetComponentInChildren<engine::Label>()->Text() : std::string();
  };
  OpenMailbox();
  EXPECT_TRUE(grey("MailPanel/getAll"));
  EXPECT_TRUE(grey("MailPanel/clear"));
  Tap("MailPanel/getAll");
  Step(2);
  EXPECT_EQ(toastText(), Korvel::LocalizationManager::GetString(2270144));
  EXPECT_FALSE(Shows("GetEverythingPanel"));
  RunFor(4);  // the toast has gone
  Tap("MailPanel/clear");
  Step(2);
  EXPECT_EQ(toastText(), Korvel::LocalizationManager::GetString(2270145));

  Send(1, {kCookie, 3});
  Send(2);
  // The letters arrive while the mailbox is open, and the buttons must change without it being
  // opened again.
  Step(2);
  EXPECT_FALSE(grey("MailPanel/getAll"));
  EXPECT_TRUE(grey("MailPanel/clear"));  // nothing read yet
  // Letter 2 carries no gift, so opening it is enough to give the bulk delete something to do.
  Tap("MailPanel/mail2");
  Await("MailDetailPanel");
  EXPECT_FALSE(grey("MailPanel/clear"));
  Korvel::UIManager::Instance().Hide("MailDetailPanel");
  Tap("MailPanel/getAll");
  Step(2);
  EXPECT_TRUE(Shows("GetEverythingPanel"));
  // The one waiting gift has been taken, so the button goes back to grey.
  EXPECT_TRUE(grey("MailPanel/getAll"));
}

using ClosedMailTest = GameTest;

TEST_F(ClosedMailTest, TheMailDotWaitsForTheFeatureToOpen) {
  // The test means something only if mail starts out shut, hence the hard stop here.
  ASSERT_FALSE(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Mail));
  GameData::MailData()->GMTestMail();
  EXPECT_EQ(game::red().GetRedInfo(RedDotFuncId::NoneReadOrGetMail).count, 0);
  FunctionMgr::Instance().OpenAllFunction();
  GameData::MailData()->GMTestRewadMail();
  EXPECT_EQ(game::red().GetRedInfo(RedDotFuncId::NoneReadOrGetMail).count, 1);
  IntList ids, amounts;
  GameData::MailData()->GetAllMailReward(ids, amounts);
  // Taking the gifts does not cover every letter here. Letter 10000 is marked as read separately,
  // and then nothing unread or untaken holds the dot up.
  GameData::MailData()->SetHaveRead(10000);
  EXPECT_EQ(game::red().GetRedInfo(RedDotFuncId::NoneReadOrGetMail).count, 0);
}

}  // namespace
