#include "data/config/GameDataHelp.h"
#include "data/config/rows/StoryRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/world/GameScenes.h"
#include "game/world/camera/CameraController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "support/GameTest.h"
#include "ui/hud/HudAddProgressUI.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/ProgressHudItems.h"
#include "ui/hud/StaffHudItems.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/hud/layers/HudsPanel.h"
#include "ui/story/PlotPanel.h"

namespace {

class HudTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    spot = engine::Node::Create("spot");
  }

  engine::Ref<engine::Node> spot;
};

// A story task of the content by its id, as the task list holds it.
auto StoryTask(int id) {
  auto task = engine::MakeShared<RuntimeTaskData>();
  task->ID = task->data.id = id;
  task->cfg = GameDataHelp::Instance().GetTaskConfigById(id);
  return task;
}

struct Work : engine::Object, IHudAddProgress {
  void AddProgress(float progress) override { done += progress; }
  float done = 0;
};

TEST_F(HudTest, TapsHurryBarAndWorkAlikeButNotFasterThanTheirPause) {
  const auto& settings = *AddProgressCfg::Instance().Get(ProgressKind::Clean);
  Work work;
  const engine::Lease<SliderHudItem> bar = SliderHudItem::ShowOver(*spot, 10, work, ProgressKind::Clean);
  HudAddProgressUI& button = *bar->GetComponent<HudAddProgressUI>();
  button.OnClick();
  button.OnClick();
  RunFor(1);
  button.OnClick();
  EXPECT_FLOAT_EQ(work.done, 2 * settings.percent);

  RunFor(10 * (1 - work.done) - 1.1f);
  EXPECT_TRUE(bar);
  RunFor(0.2f);
  EXPECT_FALSE(bar);
}

TEST_F(HudTest, ACashiersBubbleShowsTheItemAndTheAmountLikeAnItemCell) {
  const engine::Lease<StaffBillHudItem> bill = HudManager::Instance().AddHud<StaffBillHudItem>(spot);
  const auto amount = [&] { return bill->GetComponentInChildren<engine::Label>()->Text(); };
  bill->OnUpdate(PropsManager::ItemId::Cash, 1234567);
  EXPECT_EQ(amount(), UtilTool::GetGoldStr(1234567));
  EXPECT_TRUE(bill->GetComponentInChildren<engine::Image>()->GetSprite());
  bill->OnUpdate(999999, 8);  // an item without a row
  EXPECT_EQ(amount(), "8");
}

TEST_F(HudTest, AHolderNeverRemovesTheNextLifeOfItsBubble) {
  HudManager& huds = HudManager::Instance();
  engine::Lease<ChatHudItem> earlier = huds.AddHud<ChatHudItem>(spot);
  const engine::Ref<ChatHudItem> pooled = earlier;
  earlier->SetContent("Hello", 1);
  RunFor(1.1f);

  ASSERT_EQ(huds.AddHud<ChatHudItem>(spot), pooled);
  pooled->SetContent("I am staying", -1);
  HudManager::RemoveAndClear(earlier);
  RunFor(5);
  EXPECT_TRUE(pooled->GetNode().IsActiveSelf());
}

// A guest's or a cook's passing line is said in one language: a switch ends it at once, where a line its owner keeps
// stays for the owner to say again.
TEST_F(HudTest, APassingLineEndsWhenTheLanguageChanges) {
  HudManager& huds = HudManager::Instance();
  const engine::Ref<engine::Node> keeper = engine::Node::Create("keeper");
  const engine::Ref<ChatHudItem> passing = huds.AddHud<ChatHudItem>(spot);
  const engine::Ref<ChatHudItem> kept = huds.AddHud<ChatHudItem>(keeper);
  passing->SetContent("My spoon is a rocket", 8);
  kept->SetContent("I am staying", -1);
  RunFor(0.5f);
  ASSERT_TRUE(passing->GetNode().IsActiveSelf());

  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::ZH_CN);
  RunFor(0.1f);
  EXPECT_FALSE(passing->GetNode().IsActiveSelf());
  EXPECT_TRUE(kept->GetNode().IsActiveSelf());
  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::EN);
}

TEST_F(HudTest, AnEntryFollowsItsNodeHidesWithItsLayerAndEndsWithItsTime) {
  HudMgr& layers = HudMgr::Instance();
  const engine::Lease<ChatHud> entry = layers.Add<ChatHud>(*spot, HudTag::Bubble);
  EXPECT_EQ(layers.Add<ChatHud>(*spot, HudTag::Battle).Get(), entry.Get());
  entry->SetContent("Hello", 2);
  entry->StartFollow({0, 50, 0});
  spot->SetPosition(engine::Vec2(-3, 2));
  Step();
  const CameraController& cameras = CameraController::Instance();
  EXPECT_NEAR(cameras.UI()->WorldToScreenPoint(entry->hud()->GetNode().Position()).y,
              cameras.Main()->WorldToScreenPoint(spot->Position()).y + 50, 0.5f);

  layers.HideLayer(HudTag::Bubble);
  EXPECT_TRUE(entry->hud());
  layers.HideLayer(HudTag::Battle);
  EXPECT_FALSE(entry->hud());
  RunFor(2);
  EXPECT_FALSE(entry);
}

// A guest names the dish she orders for two seconds of the restaurant's time. Guests go on ordering while the player
// is on the street, where the bubbles do not show: those said long before are over on the way back, and not all said
// at once over the hall; one said just before the player came back has the rest of its time.
TEST_F(HudTest, ADishAskedForWhileThePlayerWasOnTheStreetIsOverOnTheWayBack) {
  const int dish = GameDataHelp::Instance().GetAllFoodConfig().front()->name;
  struct Row {
    float away;
    bool saidOnReturn;
  };
  for (const Row& row : {Row{10, false}, Row{2.5f, false}, Row{1, true}}) {
    SCOPED_TRACE(row.away);
    const engine::Lease<OrderTalkHudItem> said = HudManager::Instance().AddHud<OrderTalkHudItem>(spot);
    said->Init(dish);
    MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
    RunFor(row.away);
    ASSERT_TRUE(said) << "its time runs only while it shows";
    game::gameScene().Enter<MainScene>();
    Step();
    EXPECT_EQ(static_cast<bool>(said), row.saidOnReturn);
    if (!said) continue;
    EXPECT_TRUE(said->GetNode().IsActiveInHierarchy());
    RunFor(2 - row.away - 0.3f);
    EXPECT_TRUE(said);
    RunFor(0.4f);
    EXPECT_FALSE(said);
  }
}

// A bubble over somebody near the screen's edge slides in, and its tail still points at them; one in the middle stays.
TEST_F(HudTest, ASpeechBubbleStaysOnTheScreenWithItsTailInPlace) {
  const engine::Ref<engine::Node> layer = play::FindShown("HudPanel").at(0);
  const auto bubbleAt = [&](std::string_view name, float x) {
    constexpr std::string_view kBubble = R"(<Rect name="{}" size="0" anchor="left" pos="{},0">
        <SpeechBubble text="The evidence is delicious, every bite." maxWidth="300"/>
      </Rect>)";
    return engine::Templates::Parse(fmt::format(fmt::runtime(kBubble), name, x))->Clone(layer);
  };
  const auto nearEdge = bubbleAt("nearEdge", 60), inMiddle = bubbleAt("inMiddle", 540);
  Step(3);
  const engine::Node& screen = layer->GetComponentInParent<engine::Canvas>()->GetNode();
  const auto onScreen = [&](const engine::Node& node) {
    const auto corners = node.GetRect()->WorldCorners();
    return std::pair(screen.InverseTransformPoint(corners[0]).x, screen.InverseTransformPoint(corners[2]).x);
  };
  const auto tailX = [&](const engine::Node& spot) {
    return screen.InverseTransformPoint(play::FindShown(spot.Name() + "/tail").at(0)->Position()).x;
  };
  const auto anchorX = [&](const engine::Node& spot) { return screen.InverseTransformPoint(spot.Position()).x; };
  const engine::Rect bounds = screen.GetRect()->LocalRect();

  const auto [left, right] = onScreen(*play::FindShown(nearEdge->Name() + "/SpeechBubble").at(0));
  EXPECT_GE(left, bounds.min.x + 23);
  EXPECT_NEAR(tailX(*nearEdge), anchorX(*nearEdge), 0.5);
  const auto [middleLeft, middleRight] = onScreen(*play::FindShown(inMiddle->Name() + "/SpeechBubble").at(0));
  EXPECT_NEAR((middleLeft + middleRight) / 2, anchorX(*inMiddle), 0.5);
  EXPECT_NEAR(tailX(*inMiddle), anchorX(*inMiddle), 0.5);
}

// Rosa's bubble for a level to reach says which scores still hold it back, and by how much; once a score is enough
// it drops out of the line.
TEST_F(HudTest, ALevelTaskBubbleSaysWhatTheLevelStillAsks) {
  constexpr int kReachLevel4 = 1000020;
  LevelManager& levels = LevelManager::Instance();
  levels.SetPlayerLevel(3);
  const Korvel::PlayerLevelConfig& row = *levels.PlayerLevelConfig();
  levels.AddLevelScore(ScoreType::Decor, row.build - 5);
  levels.AddLevelScore(ScoreType::Recipe, row.food);
  auto task = StoryTask(kReachLevel4);
  ASSERT_EQ(task->GetTaskType(), TaskType::UpToLevel);
  TaskManager::Instance().curStoryTaskData = task;
  const auto bubble = HudManager::Instance().AddHud<TaskChatHudItem>(spot);
  bubble->SetContent("Reach level 4");
  const auto need = [&] { return bubble->GetNode().FindDeep("need")->GetComponent<engine::Label>(); };
  ASSERT_TRUE(need()->GetNode().IsActiveSelf());
  EXPECT_NE(need()->Text().find(fmt::format("{}/{}", row.build - 5, row.build)), std::string::npos);
  EXPECT_EQ(need()->Text().find(fmt::format("/{}", row.food)), std::string::npos) << "flavour is enough";

  levels.AddLevelScore(ScoreType::Decor, row.build);
  EXPECT_EQ(need()->Text().find(fmt::format("/{}", row.build)), std::string::npos) << "the line follows the score";
  TaskManager::Instance().curStoryTaskData = nullptr;
  HudManager::Instance().Remove(bubble);
}

// Rosa's bubble shows all that a task gives: a level's task that gives bulbs and a new dish shows both, bulbs first,
// so that the dish at the claim is no surprise; a task that gives one thing shows one.
TEST_F(HudTest, ATaskBubbleShowsEveryRewardOfItsTask) {
  constexpr int kReachLevel3 = 1000016, kBuySecondStove = 1000014, kOpenTheGarden = 1000001;
  const auto count = [](const engine::Ref<TaskChatHudItem>& bubble, const char* cell) {
    const auto node = bubble->GetNode().FindDeep(cell);
    if (!node || !node->IsActiveInHierarchy()) return std::string("-");
    return node->Find("count")->GetComponent<engine::Label>()->Text();
  };
  for (const int id : {kReachLevel3, kBuySecondStove, kOpenTheGarden}) {
    auto task = StoryTask(id);
    TaskManager::Instance().curStoryTaskData = task;
    const auto bubble = HudManager::Instance().AddHud<TaskChatHudItem>(spot);
    bubble->SetContent("A task");
    Step();
    const auto& reward = task->cfg->reward;
    SCOPED_TRACE(id);
    ASSERT_GE(reward.Count(), 2);
    EXPECT_EQ(count(bubble, "reward"), std::to_string(reward[1])) << "the first reward, as the task's row gives it";
    EXPECT_EQ(count(bubble, "moreReward"), reward.Count() > 3 ? std::to_string(reward[3]) : "-");
    TaskManager::Instance().curStoryTaskData = nullptr;
    HudManager::Instance().Remove(bubble);
  }
}

// A story task that is done and waits for a tap on Rosa's bubble, for its reward or her words, says so on the bubble.
TEST_F(HudTest, ATaskThatIsDoneAndWaitsForATapShowsItsReadyMark) {
  constexpr int kBuySecondStove = 1000014;  // rewarded from the bubble
  auto task = StoryTask(kBuySecondStove);
  task->SetTaskState(TaskState::StoryPlayed);
  TaskManager::Instance().curStoryTaskData = task;
  const auto bubble = HudManager::Instance().AddHud<TaskChatHudItem>(spot);
  bubble->SetContent("Buy the Second Stove");
  const auto shows = [&](const char* name) { return bubble->GetNode().FindDeep(name)->IsActiveInHierarchy(); };
  Step(2);
  EXPECT_FALSE(shows("readyDot")) << "still to do";
  EXPECT_FALSE(shows("tapToClaim"));

  task->CompleteTask();
  Step(2);
  EXPECT_TRUE(shows("readyDot")) << "done, waiting for the tap";
  EXPECT_TRUE(shows("tapToClaim"));
  EXPECT_FALSE(shows("rosaComing")) << "the tap takes the reward: she need not come";

  // Rosa's words are told: they are what the player taps now.
  Korvel::RowList<Korvel::StoryConfig> words;
  GameDataHelp::Instance().GetStoryConfigsBySubId(task->cfg->start_story, words);
  ASSERT_FALSE(words.empty());
  Core::UI::GetModel<PlotPanelModel>().SetData(words, /*showsSpeed=*/true);
  Korvel::UIManager::Instance().Show<PlotPanel>();
  Step(2);
  EXPECT_FALSE(shows("readyDot")) << "not while her words are told";
  EXPECT_FALSE(shows("tapToClaim"));
  Korvel::UIManager::Instance().Hide<PlotPanel>();
  Step(2);
  EXPECT_TRUE(shows("readyDot")) << "back once they are read";
  TaskManager::Instance().curStoryTaskData = nullptr;
  Step(2);
  EXPECT_FALSE(shows("readyDot"));
  HudManager::Instance().Remove(bubble);
}

// A done task whose reward comes with Rosa's words at its end does not ask for a tap that her coming may beat: its
// bubble says she is on her way, and a tap on it still brings her at once and shows that it was heard.
TEST_F(HudTest, ATaskThatHerWordsEndSaysSheIsComingRatherThanTap) {
  constexpr int kOpenTheGarden = 1000001;
  TaskManager& tasks = TaskManager::Instance();
  auto task = StoryTask(kOpenTheGarden);
  ASSERT_EQ(task->cfg->done, 0) << "her words end it";
  task->SetTaskState(TaskState::StoryPlayed);
  tasks.curStoryTaskData = task;
  const auto bubble = HudManager::Instance().AddHud<TaskChatHudItem>(spot);
  bubble->SetContent("Open the Front Garden");
  const auto shows = [&](const char* name) {
    const auto node = bubble->GetNode().FindDeep(name);
    return node && node->IsActiveInHierarchy();
  };
  Step(2);
  EXPECT_FALSE(shows("rosaComing")) << "still to do";

  task->CompleteTask();
  tasks.MarkEndStoryDue();
  Step(2);
  EXPECT_TRUE(shows("readyDot"));
  EXPECT_TRUE(shows("rosaComing"));
  EXPECT_FALSE(shows("tapToClaim"));
  if (const auto word = bubble->GetNode().FindDeep("rosaComing")) {
    const std::string caption = word->GetComponent<engine::Label>()->Text();
    EXPECT_NE(caption.find("Rosa"), std::string::npos) << caption;
  }

  const engine::Ref<engine::Node> face = bubble->GetNode().Find("bubble");
  bubble->OnGoto();
  EXPECT_FALSE(tasks.IsEndStoryDue()) << "the tap brings her words at once";
  Step();
  EXPECT_GT(face->LocalScale().x, 1.0f) << "the bubble jumps at the tap";
  tasks.curStoryTaskData = nullptr;
  tasks.endStory = TaskManager::EndStory::None;
  HudManager::Instance().Remove(bubble);
}

// A tap on Rosa's bubble of a done task asks for her closing words; one that reaches the bubble once they are on their
// way, as a tap does that was aimed at the bubble as they came, has them already, and leads nowhere else.
TEST_F(HudTest, ATapOnTheBubbleOfADoneTaskAsksForHerWordsAndGoesNowhereElse) {
  constexpr int kOpenTheGarden = 1000001;  // its way leads to the store
  TaskManager& tasks = TaskManager::Instance();
  auto task = StoryTask(kOpenTheGarden);
  ASSERT_EQ(task->cfg->done, 0) << "her words end it";
  task->SetTaskState(TaskState::StoryPlayed);
  task->CompleteTask();
  tasks.curStoryTaskData = task;
  const auto bubble = HudManager::Instance().AddHud<TaskChatHudItem>(spot);
  bubble->SetContent("Open the Front Garden");

  tasks.MarkEndStoryDue();
  bubble->OnGoto();
  EXPECT_FALSE(tasks.IsEndStoryDue()) << "her words are asked for";
  bubble->OnGoto();
  Step(2);
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI("StorePanel")) << "a done task's way is not taken";
  tasks.curStoryTaskData = nullptr;
  HudManager::Instance().Remove(bubble);
}

}  // namespace
