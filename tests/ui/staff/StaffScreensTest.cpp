#include <cmath>
#include <string>
#include <vector>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/TapAnswer.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Texts.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/IndivAttribute.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/KitchenStation.h"
#include "game/roles/staff/StaffSkill.h"
#include "support/GameTest.h"
#include "support/PointerCover.h"
#include "support/RestaurantTest.h"
#include "ui/staff/StaffPanel.h"
#include "ui/staff/detail/StaffDetailModel.h"
#include "ui/staff/detail/StaffDetailStarPanel.h"
#include "ui/staff/posts/StaffWorkPanel.h"
#include "ui/staff/recruit/StaffNoticePanel.h"
#include "ui/staff/recruit/StaffRecruitPanel.h"

namespace {

constexpr int kWaiter = 101, kOtherWaiter = 102, kLegendaryWaiter = 301;
constexpr int kWaiterBadge = 20101;
constexpr int kFirstWaiterPost = 1, kSecondWaiterPost = 7, kThirdWaiterPost = 12;
constexpr int kChef = 107, kStovePost = 2;
constexpr int kOtherChefs[] = {108, 110};
constexpr int kTicket = PropsManager::ItemId::RecruitTicket;
constexpr int kDiamond = PropsManager::ItemId::Diamond;
constexpr int kCash = PropsManager::ItemId::Cash;

class StaffScreensTest : public GameTest {
 protected:
  static StaffManager& Roster() { return StaffManager::Instance(); }
  static int Count(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
  static void Set(int itemId, int count) { PropsManager::Instance().AddProps(itemId, count - Count(itemId)); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static std::string Text(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  }
  static StaffManager::StaffPtr Hire(int staffId) {
    const auto staff = Roster().AddOneStaffData(staffId);
    Roster().StaffShowList().clear();
    return staff;
  }
  static int Shown() { return Core::UI::GetModel<StaffDetailModel>().StaffId; }
};

TEST_F(StaffScreensTest, ADrawIsChargedOnceAndIntroducesEachNewcomer) {
  Set(kTicket, 4);
  Set(kDiamond, 0);
  Korvel::UIManager::Instance().Show<StaffRecruitPanel>();
  Tap("StaffRecruitPanel/five");
  EXPECT_EQ(Count(kTicket), 4);
  EXPECT_EQ(Roster().RecruitExp(), 0);

  Set(kTicket, 6);
  Tap("StaffRecruitPanel/five");
  Tap("StaffRecruitPanel/one");  // while the door is still opening
  EXPECT_EQ(Count(kTicket), 1);
  EXPECT_EQ(Roster().RecruitExp(), 5);

  ASSERT_EQ(Roster().StaffList().Count(), 5);
  for (const auto& staff : Roster().StaffList()) {
    Await("StaffNoticePanel");
    EXPECT_EQ(Text("StaffNoticePanel/plate/name"), staff->Name());
    Tap("StaffNoticePanel/welcome");
  }
  EXPECT_FALSE(Shows("StaffNoticePanel"));
}

// Somebody already on the team who is drawn again becomes badges; their card says so, whether or not they were ever
// introduced, and a newcomer after them is still a new face.
TEST_F(StaffScreensTest, SomebodyDrawnAgainIsShownAsTheBadgesTheyBecame) {
  const auto known = Hire(kWaiter);
  ASSERT_TRUE(known->isNew) << "hired without a notice, as a gift or an old save leaves them";
  const int badges = known->StaffConfig()->fragment[1];
  Roster().GetStaffItemData({.itemId = kWaiter});
  Roster().GetStaffItemData({.itemId = kOtherWaiter});
  StaffNoticePanel::ShowIfAny();

  Await("StaffNoticePanel");
  EXPECT_TRUE(Shows("StaffNoticePanel/known"));
  EXPECT_FALSE(Shows("StaffNoticePanel/new"));
  EXPECT_EQ(Text("StaffNoticePanel/again"), engine::Format("{0} again: +{1} badges", known->Name(), badges));
  EXPECT_FALSE(Shows("StaffNoticePanel/welcome"));
  Tap("StaffNoticePanel/takeBadges");

  EXPECT_EQ(Text("StaffNoticePanel/plate/name"), Roster().GetStaffData(kOtherWaiter)->Name());
  EXPECT_TRUE(Shows("StaffNoticePanel/new"));
  EXPECT_FALSE(Shows("StaffNoticePanel/again"));
  Tap("StaffNoticePanel/welcome");
  EXPECT_FALSE(Shows("StaffNoticePanel"));
}

// One recruit, two cards in the order the draw shows them: the new face, then what the draw brought. The second comes
// forward with its own pop as the first closes, so that it reads as a card of its own and not as the screen behind.
TEST_F(StaffScreensTest, TheRewardCardUnderANewFaceComesForwardWhenTheFaceCloses) {
  Set(kTicket, 1);
  Korvel::UIManager::Instance().Show<StaffRecruitPanel>();
  Tap("StaffRecruitPanel/one");
  Await("StaffNoticePanel");
  const engine::Ref<engine::Node> frame = play::FindShown("GetEverythingPanel/frame").front();
  RunFor(1);
  EXPECT_FLOAT_EQ(frame->LocalScale().x, 1) << "its own pop played out under the face";
  const auto onScreen = [](const char* name) {
    return engine::UiSpace::ToScreen(play::FindShown(name).at(0)->GetRect()->WorldRect());
  };
  const engine::Rect welcome = onScreen("StaffNoticePanel/welcome");

  Tap("StaffNoticePanel/welcome");
  Step();
  EXPECT_LT(frame->LocalScale().x, 0.99f) << "it pops as it comes forward";
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(frame->LocalScale().x, 1);
  // The second step is one more tap where the first was: Collect stands where "Welcome aboard" stood.
  const engine::Rect collect = onScreen("GetEverythingPanel/close");
  EXPECT_TRUE(welcome.Contains(collect.Center()))
      << "Collect at " << collect.Center().y << ", welcome from " << welcome.min.y << " to " << welcome.max.y;
  playthrough.Tap(welcome.Center());
  Step();
  EXPECT_FALSE(Shows("GetEverythingPanel"));
}

TEST_F(StaffScreensTest, TheRecruitRewardIsClaimedOnlyOnceItsLevelIsFull) {
  const int full = Roster().RecruitLevelCfg()->exp;
  const int level = Roster().RecruitLevel();
  Roster().AddExp(full);
  Korvel::UIManager::Instance().Show<StaffRecruitPanel>();
  // The box is not open yet: it shows its lock and what opens it, and a tap only says that again.
  EXPECT_TRUE(Shows("StaffRecruitPanel/reward/lock"));
  EXPECT_EQ(Text("StaffRecruitPanel/rewardLockText"), FunctionMgr::Instance().LockText(FunctionOpenId::RecruitChest));
  EXPECT_FALSE(Text("StaffRecruitPanel/rewardLockText").empty());
  Tap("StaffRecruitPanel/reward");
  EXPECT_EQ(Roster().RecruitExp(), full);
  // Draws past a full bar while the box is shut count on: the bar stops at its target and names what goes on.
  Roster().AddExp(1);
  Korvel::UIManager::Instance().Hide<StaffRecruitPanel>();
  Korvel::UIManager::Instance().Show<StaffRecruitPanel>();
  EXPECT_EQ(Text("StaffRecruitPanel/exp/text"), engine::Format("{0}/{1} +1", full, full));
  Roster().AddExp(-1);

  FunctionMgr::Instance().OpenAllFunction();
  Korvel::UIManager::Instance().Hide<StaffRecruitPanel>();
  Korvel::UIManager::Instance().Show<StaffRecruitPanel>();
  EXPECT_FALSE(Shows("StaffRecruitPanel/reward/lock") || Shows("StaffRecruitPanel/rewardLockText"));
  Roster().AddExp(-1);
  Tap("StaffRecruitPanel/reward");
  Await("ItemDetailPanel");
  EXPECT_EQ(Roster().RecruitLevel(), level);
  Korvel::UIManager::Instance().Hide("ItemDetailPanel");

  Roster().AddExp(1);
  Tap("StaffRecruitPanel/reward");
  EXPECT_EQ(Roster().RecruitExp(), 0);
  EXPECT_EQ(Roster().RecruitLevel(), level + 1);
}

// A draw past the target goes on to the next box: the full bar names it, and the next bar starts from it.
TEST_F(StaffScreensTest, WhatIsDrawnPastAFullRecruitBarIsNamedAndCarriedToTheNext) {
  FunctionMgr::Instance().OpenAllFunction();
  const int full = Roster().RecruitLevelCfg()->exp;
  Roster().AddExp(full + 1);
  Korvel::UIManager::Instance().Show<StaffRecruitPanel>();
  EXPECT_EQ(Text("StaffRecruitPanel/exp/text"), engine::Format("{0}/{1} +1", full, full));
  Tap("StaffRecruitPanel/reward");
  EXPECT_EQ(Text("StaffRecruitPanel/exp/text"), engine::Format("1/{0}", Roster().RecruitLevelCfg()->exp));
}

// Each card of the team puts the member's head and shoulders on rays of their quality, under a tag that names it.
TEST_F(StaffScreensTest, ACardShowsTheBustOnRaysAndNamesTheQuality) {
  const auto promising = Hire(kWaiter);
  const auto legendary = Hire(kLegendaryWaiter);
  StaffPanel::Open(StaffPanelType::Staff);
  const auto sprites = [](const std::string& name) {
    std::vector<std::string> names;
    for (const auto& node : play::FindShown(name)) {
      const auto image = node->GetComponent<engine::Image>();
      EXPECT_TRUE(image->GetSprite()) << name;
      names.push_back(image->GetSprite().Name());
    }
    return names;
  };
  std::vector<std::string> tags;
  for (const auto& node : play::FindShown("teamPage/owned/tag/text")) {
    tags.push_back(node->GetComponent<engine::Label>()->Text());
  }
  const auto qualityName = [](int quality) {
    return engine::Texts::Get(GameDataHelp::Instance().GetStaffQualityConfigById(quality)->name);
  };
  using testing::UnorderedElementsAre;
  EXPECT_THAT(tags, UnorderedElementsAre(qualityName(1), qualityName(3)));
  EXPECT_THAT(sprites("teamPage/owned/rays"), UnorderedElementsAre("ui_rays_rare", "ui_rays_legend"));
  EXPECT_THAT(sprites("teamPage/owned/bust"), UnorderedElementsAre("portrait_" + promising->SkinConfig()->res,
                                                                   "portrait_" + legendary->SkinConfig()->res));
}

TEST_F(StaffScreensTest, WithoutTicketsADrawCostsDiamondsAndLooksUnableWhenThoseFallShort) {
  const auto grey = [](const std::string& button) {
    return play::FindShown("recruitPage/" + button).at(0)->GetComponentInChildren<engine::Image>()->IsGrey();
  };
  Set(kDiamond, 60);
  StaffPanel::Open(StaffPanelType::Recruit);
  Await("recruitPage/one");
  EXPECT_FALSE(grey("one"));
  EXPECT_TRUE(grey("five"));

  // A tap on a draw the player cannot pay for charges nothing and says what is missing.
  Tap("recruitPage/five");
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetNode().GetComponentInChildren<engine::Label>()->Text(),
            engine::Format(engine::Texts::Get(9000), PropsManager::Instance().GetItemName(kDiamond)));
  EXPECT_EQ(Count(kDiamond), 60);
  EXPECT_EQ(Roster().StaffList().Count(), 0);

  Tap("recruitPage/one");
  EXPECT_EQ(Count(kDiamond), 10);
  EXPECT_EQ(Roster().StaffList().Count(), 1);
  EXPECT_TRUE(grey("one"));
}

TEST_F(StaffScreensTest, TheLockedPostsTabLeavesThePlayerWhereTheyWere) {
  Hire(kWaiter);
  StaffPanel::Open(StaffPanelType::Assign);
  EXPECT_TRUE(Shows("teamPage/cell0"));
  EXPECT_FALSE(Shows("postsPage"));
  Korvel::UIManager::Instance().Hide("StaffPanel");

  StaffPanel::Open(StaffPanelType::Recruit);
  Tap("recruitPage/applicants");
  Tap("StaffPanel/posts");
  EXPECT_TRUE(Shows("recruitPage/preview"));
  EXPECT_FALSE(Shows("postsPage"));
}

// The posts page comes back at its top, where the player saw the dining room's posts the first time, rather than
// where they left it; with the story task asking for a job's post, at that post's area.
TEST_F(StaffScreensTest, ThePostsPageComesBackAtItsTopOrAtTheTasksPost) {
  FunctionMgr::Instance().OpenAllFunction();
  const auto areas = [] {
    return play::FindShown("StaffPanel/postsPage/areas").at(0)->GetComponent<engine::ListView>();
  };
  const auto reopen = [this] {
    Korvel::UIManager::Instance().Hide("StaffPanel");
    RunFor(0.3f);
    StaffPanel::Open(StaffPanelType::Assign);
    Await("StaffPanel/postsPage/areas");
    Step(2);
  };
  reopen();
  ASSERT_GT(areas()->MaxOffset().y, 100) << "a list long enough to scroll";
  areas()->SetOffset(areas()->MaxOffset());
  Step(2);
  reopen();
  EXPECT_EQ(areas()->Offset().y, 0);

  // A story task for a kitchen post: the page opens where the kitchen's posts show.
  constexpr int kStoryTask = 1000018;  // a task that asks for a post of a job
  Korvel::TaskConfig row = *GameDataHelp::Instance().GetTaskConfigById(kStoryTask);
  row.type = static_cast<int>(TaskType::StaffWorkCountByJob);
  const int lastArea = Korvel::ConfigMgr::GetAll<Korvel::StaffWorkConfig>().Count() - 1;
  const auto lastPost = GameDataHelp::Instance().GetWorkConfigById(
      Korvel::ConfigMgr::GetAll<Korvel::StaffWorkConfig>()[lastArea]->work_id[0]);
  ASSERT_TRUE(lastPost);
  GameData::Instance().UnlockWorkId(lastPost->id);
  row.param = std::to_string(lastPost->job);
  auto task = engine::MakeShared<RuntimeTaskData>();
  task->ID = task->data.id = kStoryTask;
  task->cfg = &row;
  task->SetTaskState(TaskState::StoryPlayed);
  TaskManager::Instance().curStoryTaskData = task;
  reopen();
  EXPECT_GT(areas()->Offset().y, 0) << "at the area of the job's first open post";
  TaskManager::Instance().curStoryTaskData = nullptr;
}

// The Posts button of a profile opens the posts where that member of staff can be posted: the open posts of their job
// are marked, and no other. The posts opened from anywhere else mark none.
TEST_F(StaffScreensTest, AProfilesPostsButtonMarksThePostsThatMemberCanTake) {
  FunctionMgr::Instance().OpenAllFunction();
  Hire(kChef);
  GameData::Instance().UnlockWorkId(kFirstWaiterPost);
  GameData::Instance().UnlockWorkId(kStovePost);
  const auto marked = [](int post) {
    const auto cells = play::FindShown("postsPage/post" + std::to_string(post));
    return !cells.empty() && cells.at(0)->Find("mark")->IsActiveInHierarchy();
  };
  StaffPanel::Open(StaffPanelType::Staff);
  Tap("teamPage/cell0");
  ASSERT_EQ(Roster().GetStaffData(Shown())->StaffConfig()->id, kChef);
  Tap("StaffDetailPanel/toPosts");
  Await("postsPage/post" + std::to_string(kStovePost));
  Step(2);
  EXPECT_TRUE(marked(kStovePost)) << "the chef's open post";
  EXPECT_FALSE(marked(kFirstWaiterPost)) << "a waiter's post";

  Korvel::UIManager::Instance().Hide("StaffPanel");
  RunFor(0.3f);
  StaffPanel::Open(StaffPanelType::Assign);
  Await("postsPage/post" + std::to_string(kStovePost));
  Step(2);
  EXPECT_FALSE(marked(kStovePost)) << "the posts opened by themselves mark nobody's";
}

// "This one, the dining room waiter": Rosa's hand points at that post, and lies on no other, nor on its words.
TEST_F(StaffScreensTest, TheFirstPostGuidesHandLiesOnTheWaitersPostAlone) {
  FunctionMgr::Instance().OpenAllFunction();
  StaffPanel::Open(StaffPanelType::Assign);
  Await("StaffPanel/post1");
  constexpr int kFirstPostGuide = 11, kPickThePostStep = 1104;
  Core::GuideManager::Instance().StartGuide(kFirstPostGuide, kPickThePostStep, /*isInterrupt=*/false);
  Await("GuidePanel/finger/hand");
  RunFor(1);
  const auto rectOf = [](const std::string& name) { return play::FindShown(name).front()->GetRect()->WorldRect(); };
  const engine::Rect hand = rectOf("GuidePanel/finger/hand");
  const engine::Rect waiter = rectOf("StaffPanel/post1");
  EXPECT_LE(glm::distance(hand.Center(), waiter.Center()), glm::length(waiter.Size()) * 0.6f)
      << "the hand stands at the waiter's post";
  int others = 0;
  for (int post = 2; post <= 40; ++post) {
    const std::string name = "StaffPanel/post" + std::to_string(post);
    if (play::FindShown(name).empty()) continue;
    ++others;
    EXPECT_FALSE(hand.Overlaps(rectOf(name))) << name;
  }
  EXPECT_GT(others, 0);
  int words = 0;
  for (const auto& label : play::FindShown("StaffPanel/post1").front()->GetComponentsInChildren<engine::Label>()) {
    if (!label->GetNode().IsActiveInHierarchy() || label->Text().empty()) continue;
    ++words;
    EXPECT_FALSE(hand.Overlaps(label->GetNode().GetRect()->WorldRect())) << label->Text();
  }
  EXPECT_GE(words, 2) << "its name and Vacant";
}

// Each of Rosa's hands through the posts, from the Staff button to Assign, lies beside what she points at: over none of
// its words and over no other button.
class StaffGuideHandTest : public StaffScreensTest {
 protected:
  StaffGuideHandTest() { closesGuides = false; }
};

TEST_F(StaffGuideHandTest, EachHandOfThePostsWalkHidesNoWordsOfItsButtonNorAnotherButton) {
  FunctionMgr::Instance().OpenAllFunction();
  GameData::Instance().UnlockWorkId(kFirstWaiterPost);
  Hire(kWaiter);
  constexpr int kFirstPostGuide = 11;
  Core::GuideManager& guides = Core::GuideManager::Instance();
  guides.StartGuide(kFirstPostGuide, 1102, /*isInterrupt=*/false);
  for (const int stepId : {1102, 1103, 1104, 1105, 1106}) {
    SCOPED_TRACE(stepId);
    ASSERT_TRUE(playthrough.WaitUntil(
        [&] {
          return guides.isOpen() && guides.Step().id == stepId && !play::FindShown("GuidePanel/finger/hand").empty();
        },
        10))
        << guides.Step().id;
    RunFor(1);
    const engine::Ref<engine::Component> target = guides.Step().target;
    ASSERT_TRUE(target);
    const engine::Node& button = target->GetNode();
    const engine::Node& guide = *play::FindShown("GuidePanel").front();
    const engine::Rect hand = play::FindShown("GuidePanel/finger/hand").front()->GetRect()->WorldRect();
    EXPECT_EQ(play::CoveredByPointer(hand, button, guide), std::vector<std::string>{});
    Tap(button.Path());
  }
}

TEST_F(StaffScreensTest, ATabTappedWhileThePanelOpensIsTaken) {
  FunctionMgr::Instance().OpenAllFunction();
  for (int shows = 0; shows < 2; ++shows) {
    {
      const engine::TapAnswer::Scope tap;  // the home screen's Staff button opens it
      Korvel::UIManager::Instance().Show("StaffPanel");
    }
    Step();  // the frame grows from under a finger that goes down now
    const std::optional<engine::Vec2> point = play::FindTapPoint("StaffPanel/posts");
    ASSERT_TRUE(point);
    playthrough.Tap(*point);
    RunFor(0.5f);
    EXPECT_TRUE(Shows("postsPage")) << shows;
    Korvel::UIManager::Instance().Hide("StaffPanel");
    RunFor(0.5f);
  }
}

TEST_F(StaffScreensTest, LeavingADrawStillShowsWhatItBrought) {
  Set(kTicket, 2);
  StaffPanel::Open(StaffPanelType::Recruit);
  Tap("recruitPage/one");
  Tap("StaffPanel/team");
  Await("StaffNoticePanel");
  Tap("StaffNoticePanel/welcome");
  Await("GetEverythingPanel/close");
  Tap("GetEverythingPanel/close");

  Tap("StaffPanel/recruit");
  Tap("recruitPage/one");
  EXPECT_EQ(Count(kTicket), 0);
  EXPECT_EQ(Roster().RecruitExp(), 2);
}

TEST_F(StaffScreensTest, PostsAreFilledBestFirstAndSwapped) {
  FunctionMgr::Instance().OpenAllFunction();
  for (const int post : {kFirstWaiterPost, kSecondWaiterPost, kThirdWaiterPost})
    GameData::Instance().UnlockWorkId(post);
  const auto weak = Hire(kWaiter);
  const auto strong = Hire(kOtherWaiter);
  strong->OnUpLevel(10);
  Roster().SetStaffToWork(weak, kThirdWaiterPost);

  StaffPanel::Open(StaffPanelType::Assign);
  Tap("StaffPanel/auto");
  EXPECT_EQ(strong->WorkConfigId(), kFirstWaiterPost);
  EXPECT_EQ(weak->WorkConfigId(), kSecondWaiterPost);
  EXPECT_EQ(Text("postsPage/total/text"), std::to_string(weak->Score() + strong->Score()));

  Tap("StaffPanel/post1");
  Tap("StaffWorkPanel/assign");  // the holder is preselected: the panel closes and nothing changes
  RunFor(0.5f);
  EXPECT_FALSE(Shows("StaffWorkPanel"));
  EXPECT_EQ(strong->WorkConfigId(), kFirstWaiterPost);
  Tap("StaffPanel/post1");
  Tap("StaffWorkPanel/cell1");
  Tap("StaffWorkPanel/assign");
  EXPECT_EQ(weak->WorkConfigId(), kFirstWaiterPost);
  EXPECT_EQ(strong->WorkConfigId(), kSecondWaiterPost);
  EXPECT_EQ(Text("post1/held/name"), weak->Name());
}

// The list of who may take a post opens over the staff panel and covers it whole: one close button shows, not two.
TEST_F(StaffScreensTest, ThePostsPickerCoversTheStaffPanelCloseButtonAndAll) {
  FunctionMgr::Instance().OpenAllFunction();
  GameData::Instance().UnlockWorkId(kFirstWaiterPost);
  Hire(kWaiter);
  StaffPanel::Open(StaffPanelType::Assign);
  Tap("StaffPanel/post1");
  Await("StaffWorkPanel/assign");
  const auto frameOf = [](const std::string& panel) {
    return play::FindShown(panel + "/frame").at(0)->GetComponent<engine::RectTransform>();
  };
  EXPECT_EQ(frameOf("StaffWorkPanel")->SizeDelta(), frameOf("StaffPanel")->SizeDelta());
  EXPECT_EQ(frameOf("StaffWorkPanel")->AnchoredPosition(), frameOf("StaffPanel")->AnchoredPosition());
}

// With nobody of the post's job on the team, Assign looks disabled and a tap on it says why; once somebody is hired
// it looks able and posts them.
TEST_F(StaffScreensTest, AssignLooksAbleOnlyWhenSomebodyCanTakeThePost) {
  FunctionMgr::Instance().OpenAllFunction();
  GameData::Instance().UnlockWorkId(kStovePost);
  const auto open = [&] {
    Korvel::UIManager::Instance().Show<StaffWorkPanel>({.param = StaffWorkPanel::Post{kStovePost, {}}});
    Await("StaffWorkPanel/assign");
    return play::FindShown("StaffWorkPanel/assign").at(0)->GetComponent<engine::Image>()->IsGrey();
  };
  ASSERT_TRUE(StaffWorkPanel::CandidatesFor(*GameDataHelp::Instance().GetWorkConfigById(kStovePost)).empty());

  EXPECT_TRUE(open());
  Tap("StaffWorkPanel/assign");
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetNode().GetComponentInChildren<engine::Label>()->Text(), engine::Texts::Get(2050013));
  EXPECT_TRUE(Shows("StaffWorkPanel"));
  Korvel::UIManager::Instance().Hide<StaffWorkPanel>();

  const auto chef = Hire(kChef);
  EXPECT_FALSE(open());
  Tap("StaffWorkPanel/assign");
  EXPECT_EQ(chef->WorkConfigId(), kStovePost);
}

// A newcomer whose post has not opened yet is told when it opens: with its room while the room is to buy, then at its
// level. Once a post of the job is open, the card says nothing of posts.
TEST_F(StaffScreensTest, ANewcomerWithoutAnOpenPostIsToldWhenItOpens) {
  const auto postLine = [this](int staffId) {
    Roster().AddOneStaffData(staffId);
    StaffNoticePanel::ShowIfAny();
    Await("StaffNoticePanel");
    const auto shown = play::FindShown("StaffNoticePanel/post");
    const std::string line = shown.empty() ? "" : shown[0]->GetComponent<engine::Label>()->Text();
    Tap("StaffNoticePanel/welcome");
    return line;
  };
  const std::string kitchen = Restaurant::GetRestaurantRegionName(RestaurantRegion::Kitchen);
  ASSERT_FALSE(FacilityManager::Instance().IsUnlockRegion(RestaurantRegion::Kitchen));
  ASSERT_EQ(LevelManager::Instance().PlayerLevel(), 1);
  EXPECT_EQ(postLine(kChef), engine::Format(engine::Texts::Get(2050057), kitchen));

  FacilityManager::Instance().UnlockRegion(static_cast<int>(RestaurantRegion::Kitchen));
  ASSERT_FALSE(GameData::Instance().IsUnlockWorkId(kStovePost)) << "the stove's post waits for level 2";
  EXPECT_EQ(postLine(kOtherChefs[0]), engine::Format(engine::Texts::Get(2050056), 2));

  GameData::Instance().UnlockWorkId(kStovePost);
  EXPECT_EQ(postLine(kOtherChefs[1]), "");
}

TEST_F(StaffScreensTest, FragmentsHireSomebodyWhoThenGrowsAndIsPagedBackTo) {
  Hire(kOtherWaiter);
  const int price = GameDataHelp::Instance().GetStaffConfigById(kWaiter)->recruit[1];
  Set(kWaiterBadge, price - 1);
  StaffPanel::Open(StaffPanelType::Staff);
  Tap("teamPage/cell1");
  EXPECT_FALSE(Shows("StaffDetailPanel/promote")) << "nobody to promote before they are hired";
  Tap("StaffDetailPanel/hire");
  EXPECT_FALSE(Roster().IsUnlock(kWaiter));

  Set(kWaiterBadge, price);
  Tap("StaffDetailPanel/hire");
  Tap("StaffNoticePanel/welcome");
  EXPECT_EQ(Count(kWaiterBadge), 0);
  EXPECT_TRUE(Shows("StaffDetailPanel/promote"));

  const auto staff = Roster().GetStaffData(kWaiter);
  const int levelPrice = staff->StaffLevelCfg()->cost[1];
  Set(kCash, levelPrice);
  const int64_t unaccounted = GameData::Instance().GetUnaccountedGold();
  Tap("StaffDetailPanel/levelUp");
  EXPECT_EQ(Count(kCash), 0);
  EXPECT_EQ(GameData::Instance().GetGoldPaidFor().Get("staff " + std::to_string(staff->Id())), levelPrice);
  EXPECT_EQ(GameData::Instance().GetUnaccountedGold(), unaccounted);
  EXPECT_TRUE(Shows("attributes/gain"));

  Tap("StaffDetailPanel/next");
  EXPECT_EQ(Shown(), kOtherWaiter);
  Tap("StaffDetailPanel/previous");
  EXPECT_EQ(Text("StaffDetailPanel/rank"), "Lv 2");

  Set(kWaiterBadge, staff->StaffStarCfg()->cost[1]);
  Tap("StaffDetailPanel/promote");
  Tap("StaffDetailStarPanel/promote");
  EXPECT_EQ(staff->Star(), 1);
  EXPECT_EQ(Text("StaffDetailStarPanel/bonus"), "10.00%");
}

// A chef whose school lifts the kitchen's ability while they work: the profile shows the ability their card shows.
TEST_F(StaffScreensTest, AProfileShowsTheAbilityOnTheCardSkillsAtWorkAndAll) {
  constexpr int kSchoolingChef = 208;
  FunctionMgr::Instance().OpenAllFunction();
  GameData::Instance().UnlockWorkId(kStovePost);
  const auto chef = Hire(kSchoolingChef);
  chef->OnUpLevel(20);
  Roster().SetStaffToWork(chef, kStovePost);
  ASSERT_NE(chef->Score(), engine::ToInt(StaffManager::GetStaffScore(kSchoolingChef, chef->Level(), chef->Star())))
      << "the school counts only at work, so the two ways of reckoning part";

  StaffPanel::Open(StaffPanelType::Staff);
  EXPECT_EQ(Text("teamPage/cell0/score/text"), std::to_string(chef->Score()));
  Tap("teamPage/cell0");
  EXPECT_EQ(Text("StaffDetailPanel/score/text"), std::to_string(chef->Score()));
}

// A skill that lifts a figure for a while is named beside it with its time left, and a level's gain is counted
// without it: a lift that ends must not read as the level taking something away.
TEST_F(StaffScreensTest, ARunningSkillIsShownAsALiftBesideTheFigureAndNeverAsALevelsLoss) {
  constexpr int kDishwasher = 205, kSinkPost = 5;
  FunctionMgr::Instance().OpenAllFunction();
  GameData::Instance().UnlockWorkId(kSinkPost);
  const auto washer = Hire(kDishwasher);
  Roster().SetStaffToWork(washer, kSinkPost);
  const auto fire = [&] {
    for (const auto& skill : washer->StaffSkills()) {
      if (skill->TriggerType() != StaffSkill::SkillTriggerType::Trigger) continue;
      for (int roll = 0; roll < 200 && !skill->UseSkill(); ++roll) {
      }
      return skill;
    }
    return engine::Shared<StaffSkill>{};
  };
  const auto own = [&](int level) {
    return StaffManager::GetAttrBeanVal(IndivAttributeType::DishwashingEfficiency, kDishwasher, level, 0, {}, nullptr,
                                        false, false);
  };
  const auto percent = [](float value) { return engine::Format("{0:f2}%", value * 100); };
  const auto lift = fire();
  ASSERT_TRUE(lift && lift->EndTime() > 0);

  StaffPanel::Open(StaffPanelType::Staff);
  Tap("teamPage/cell0");
  Await("attributes/attribute/value");
  const auto values = play::FindShown("attributes/value");
  ASSERT_GE(values.size(), 2u);
  const auto text = [&](int row, std::string_view name) {
    const auto found = values[row]->ParentNode()->Find(name);
    return found && found->IsActiveInHierarchy() ? found->GetComponent<engine::Label>()->Text() : std::string{};
  };
  // Washing and walking are both lifted by 80%, over figures of 78% and 6.5%.
  EXPECT_EQ(text(0, "value"), "158.00%");
  EXPECT_EQ(text(1, "value"), "86.50%");
  const std::string left = std::to_string(static_cast<int>(std::ceil(lift->EndTime()))) + "s";
  EXPECT_EQ(text(0, "boost"), lift->Name() + " +80.00% " + left);
  EXPECT_EQ(text(1, "boost"), lift->Name() + " +80.00% " + left);

  // Levelling up gives the member their skills anew, so the lift is over: the gain is still the level's own.
  Set(kCash, washer->StaffLevelCfg()->cost[1]);
  Tap("StaffDetailPanel/levelUp");
  ASSERT_EQ(washer->Level(), 2);
  ASSERT_GT(own(2), own(1));
  EXPECT_EQ(text(0, "gain"), percent(own(2) - own(1)));
  EXPECT_EQ(text(0, "value"), percent(own(2)));
  EXPECT_EQ(text(0, "boost"), "");

  // A lift that starts and ends while the profile is open comes and goes with it.
  const auto again = fire();
  ASSERT_TRUE(again && again->EndTime() > 0);
  RunFor(0.5f);
  EXPECT_EQ(text(0, "value"), percent(own(2) + 0.8f));
  EXPECT_EQ(text(0, "boost").substr(0, again->Name().size() + 8), again->Name() + " +80.00%");
  again->CheckSkillState(again->EndTime() + 1);
  RunFor(0.5f);
  EXPECT_EQ(text(0, "value"), percent(own(2)));
  EXPECT_EQ(text(0, "boost"), "");
}

// The attribute rows are put in order at the front of their well; none of them may slide under its pattern.
TEST_F(StaffScreensTest, EveryAttributeRowIsDrawnOverItsWellsPattern) {
  Hire(kWaiter);
  StaffPanel::Open(StaffPanelType::Staff);
  Tap("teamPage/cell0");
  Await("attributes/attribute/value");
  const auto items = engine::Canvas::AllItems();
  const auto order = [&](const engine::Node& node) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const engine::Canvas::Item& item) {
      return item.widget && &item.widget->GetNode() == &node;
    });
    return found - items.begin();
  };
  const auto pattern = play::FindShown("attributes/pattern");
  const auto values = play::FindShown("attributes/value");
  ASSERT_EQ(pattern.size(), 1u);
  ASSERT_GE(values.size(), 2u);
  for (const auto& value : values) EXPECT_GT(order(*value), order(*pattern.front())) << play::PathOf(*value);
}

TEST_F(StaffScreensTest, AtTheHighestStarThereIsNothingLeftToPay) {
  const auto staff = Hire(kWaiter);
  for (int tries = 0; tries < 10 && !staff->IsMaxStar(); ++tries) {
    const auto& cost = staff->StaffStarCfg()->cost;
    Set(cost[0], cost[1]);
    staff->UpStar();
  }
  ASSERT_TRUE(staff->IsMaxStar());
  Core::UI::GetModel<StaffDetailModel>().SetData(staff->Id(), staff->Level(), StaffSource::Staff, staff->Star());
  Korvel::UIManager::Instance().Show<StaffDetailStarPanel>();
  Await("nowPage/price/max");
  EXPECT_FALSE(Shows("nowPage/price/promote"));
}

TEST_F(StaffScreensTest, AnApplicantHasNobodyToPageTo) {
  StaffPanel::Open(StaffPanelType::Recruit);
  Tap("recruitPage/applicants");
  Tap("preview/cell0");
  const int shown = Shown();
  Tap("StaffDetailPanel/next");
  Tap("StaffDetailPanel/previous");
  EXPECT_EQ(Shown(), shown);
}

TEST_F(StaffScreensTest, AStaffItemOffersNoWayToChangeThem) {
  Hire(kWaiter);
  PropsManager::Instance().OnOpenTipsPanel(kWaiter, 1, ItemSource::Other);
  Await("StaffDetailPanel");
  for (const std::string control : {"next", "promote", "levelUp", "hire"}) {
    EXPECT_FALSE(Shows("StaffDetailPanel/" + control)) << control;
  }
}

// The second stove is sold before its chef's post opens. Its card says the stove already works without one, and a
// tap on it says so at length, rather than only "not unlocked".
class PostsOverTheKitchenTest : public RestaurantTest {
 protected:
  static std::string Text(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  }
};

TEST_F(PostsOverTheKitchenTest, ALockedPostWhoseStationStandsSaysTheStationWorksAlone) {
  constexpr int kSecondStovePost = 8, kSecondStoveArea = 306, kSecondStove = 3061;
  FunctionMgr::Instance().OpenAllFunction();
  const std::string level = LevelManager::Instance().GetLevelByStreetTipsStr(
      GameDataHelp::Instance().GetWorkConfigById(kSecondStovePost)->unlock);
  StaffPanel::Open(StaffPanelType::Assign);
  GameTest::Await("StaffPanel/post8/locked/tips");
  EXPECT_EQ(Text("StaffPanel/post8/locked/tips"), level);
  Korvel::UIManager::Instance().Hide("StaffPanel");
  RunFor(0.5f);

  FacilityManager::Instance().UnlockArea(kSecondStoveArea, /*isAuto=*/false);
  RunFor(1);
  ASSERT_TRUE(FacilityManager::Instance().IsUnlockFacility(kSecondStove));
  ASSERT_TRUE(KitchenManager::Instance().Places(CookData::CookState::Making).Any([](const WorkPlace* place) {
    return place->workId == kSecondStovePost;
  })) << KitchenManager::Instance().Places(CookData::CookState::Making).Count();
  ASSERT_FALSE(GameData::Instance().IsUnlockWorkId(kSecondStovePost));
  StaffPanel::Open(StaffPanelType::Assign);
  GameTest::Await("StaffPanel/post8/locked/tips");
  EXPECT_EQ(Text("StaffPanel/post8/locked/tips"), level + "\n" + engine::Texts::Get(2050058));
  // In every language the words keep clear of the card's edges, at their own size.
  for (const auto language : {Korvel::Language::EN, Korvel::Language::ZH_CN, Korvel::Language::ZH_TW,
                              Korvel::Language::JA, Korvel::Language::KO, Korvel::Language::TH}) {
    Korvel::LocalizationManager::Instance().SetLanguage(language);
    Korvel::UIManager::Instance().Hide("StaffPanel");
    StaffPanel::Open(StaffPanelType::Assign);
    GameTest::Await("StaffPanel/post8/locked/tips");
    RunFor(0.2f);
    SCOPED_TRACE(Text("StaffPanel/post8/locked/tips"));
    const engine::Node& tips = *play::FindShown("StaffPanel/post8/locked/tips").at(0);
    const engine::Label& words = *tips.GetComponent<engine::Label>();
    const engine::Rect card = play::FindShown("StaffPanel/post8").at(0)->GetRect()->WorldRect();
    const engine::Rect box = tips.LocalToWorld().Bounds(words.TextBox());
    constexpr float kMargin = 16 / engine::UiSpace::kPixelsPerUnit;  // 16 design pixels inside the card's frame
    EXPECT_LE(box.max.x, card.max.x - kMargin);
    EXPECT_TRUE(card.Expanded(-kMargin).Contains(box.min) && card.Expanded(-kMargin).Contains(box.max));
    EXPECT_GT(words.FitScale(), 0.9f) << "shrunk to fit";
  }
  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::EN);
  Korvel::UIManager::Instance().Hide("StaffPanel");
  StaffPanel::Open(StaffPanelType::Assign);
  GameTest::Await("StaffPanel/post8/locked/tips");
  Tap("StaffPanel/post8");
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetNode().GetComponentInChildren<engine::Label>()->Text(),
            engine::Format(engine::Texts::Get(2050059), level));
}

}  // namespace
