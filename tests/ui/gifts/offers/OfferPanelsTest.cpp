#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/GiftRecords.h"
#include "data/save/records/PassportData.h"
#include "data/save/records/StreetTaskRecords.h"
#include "data/save/sections/ADGiftData.h"
#include "data/save/sections/FlagSections.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Clock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/reddot/RedDotFuncId.h"
#include "framework/reddot/RedDotManager.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskType.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/StreetTables.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/buttons/FuncButtons.h"
#include "ui/gifts/offers/ADGiftPanel.h"
#include "ui/gifts/offers/GiftBlockPanel.h"
#include "ui/gifts/offers/GoldCatPanel.h"
#include "ui/gifts/offers/NewbieGiftPanel.h"
#include "ui/gifts/offers/PassportPanel.h"

namespace {

constexpr int kGold = 1;
constexpr int kDiamonds = 2;
constexpr int kLevelPass = 1;
constexpr int kAdGift = 1;
constexpr int kFortuneCat = 3;

class OfferPanelsTest : public GameTest {
 protected:
  // Without the gift offers, whose pop-ups would come up over the panels under test.
  void Prepare() override { ProvideTable<Korvel::GiftConfig>("id"); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  // Raises the level, and closes what opens with it (the sign-in of the day), back to the home screen.
  void Level(int level) {
    LevelManager::Instance().SetPlayerLevel(level);
    RunFor(0.5f);
    Panels().HideAllPanel();
    RunFor(0.3f);
  }
  static Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }
  static int Count(int item) { return PropsManager::Instance().GetPropsCount(item); }
  static std::string Text(const std::string& name) {
    const auto shown = play::FindShown(name);
    if (shown.empty()) return "";
    const auto label = shown.front()->GetComponentInChildren<engine::Label>();
    return label ? std::string(label->Text()) : "";
  }
  // Closes the reward pop-up that a claim opens.
  void CloseRewards() {
    RunFor(0.5f);
    if (const auto rewards = Panels().FindUI("GetEverythingPanel")) rewards->Hide();
    RunFor(0.3f);
  }
  // Over the home screen alone, as its button opens it.
  template <class Panel, class Model>
  void Open(int id) {
    RunFor(0.5f);
    Panels().HideAllPanel();
    Core::UI::GetModel<Model>().SetData(id);
    Panels().Show<Panel>();
    RunFor(0.5f);
  }
};

// A step can be taken once its goal is reached, exactly at the goal too, and only once; the premium rewards wait for
// the pass's pack, and then open on every reached step, also those whose free reward was taken before.
TEST_F(OfferPanelsTest, ThePassPaysEachReachedStepOnceAndItsPremiumOnceThePackIsHad) {
  LevelManager::Instance().SetPlayerLevel(8);
  Open<PassportPanel, PassportModel>(kLevelPass);
  EXPECT_EQ(Text("PassportPanel/measure/value"), "8");
  EXPECT_TRUE(Shows("PassportPanel/forever"));
  EXPECT_FALSE(Shows("PassportPanel/time"));
  EXPECT_TRUE(Shows("steps/cell1/free/ready")) << "the step at level 8 is reached at level 8";
  EXPECT_TRUE(Shows("steps/cell2/free/locked"));

  const int gold = Count(kGold);
  Tap("steps/cell0/free");
  CloseRewards();
  EXPECT_EQ(Count(kGold), gold + 2000);
  EXPECT_TRUE(Shows("steps/cell0/free/taken"));
  Tap("steps/cell0/free");
  CloseRewards();
  EXPECT_EQ(Count(kGold), gold + 2000) << "a step pays once";

  const int diamonds = Count(kDiamonds);
  EXPECT_TRUE(Shows("steps/cell0/premium/p1/locked"));
  Tap("steps/cell0/premium/p1");
  CloseRewards();
  EXPECT_EQ(Count(kDiamonds), diamonds) << "the premium rewards wait for the pack";

  Tap("PassportPanel/buy");
  CloseRewards();
  EXPECT_TRUE(GameData::Instance().passportData().IsPay(kLevelPass));
  EXPECT_TRUE(Shows("PassportPanel/payed"));
  EXPECT_FALSE(Shows("PassportPanel/buy"));
  const int afterPack = Count(kDiamonds);
  Tap("steps/cell0/premium/p1");
  CloseRewards();
  EXPECT_EQ(Count(kDiamonds), afterPack + 30);
  EXPECT_TRUE(Shows("steps/cell2/premium/p1/locked")) << "a step not reached stays locked";
}

// The pack's own diamonds come on a card that says they are the pass's gift, with a word that the premium rewards are
// claimed on their rows; the heading's figures are the whole pass, and a premium well is as wide as its rewards.
TEST_F(OfferPanelsTest, ThePacksCardNamesThePassesGiftAndThePremiumWellFitsItsRewards) {
  LevelManager::Instance().SetPlayerLevel(5);
  Open<PassportPanel, PassportModel>(kLevelPass);
  const auto width = [](const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::RectTransform>()->Size().x;
  };
  EXPECT_LT(width("steps/cell0/premium"), 2 * width("steps/cell0/premium/p1")) << "one reward, no empty strip after it";
  const auto text = [](int id) { return std::string(Korvel::LocalizationManager::GetString(id)); };
  EXPECT_EQ(Text("PassportPanel/heading/totals"), text(2255030));

  Tap("PassportPanel/buy");
  RunFor(0.5f);
  ASSERT_TRUE(Shows("GetEverythingPanel/line"));
  EXPECT_EQ(Text("GetEverythingPanel/ribbon"), text(2255040));
  bool toldWhere = false;
  for (const auto& line : play::FindShown("Toast/line"))
    toldWhere |= line->GetComponentInChildren<engine::Label>()->Text() == text(2255041);
  EXPECT_TRUE(toldWhere);
  CloseRewards();

  // Any other card keeps its plain banner.
  Tap("steps/cell0/premium/p1");
  RunFor(0.5f);
  EXPECT_EQ(Text("GetEverythingPanel/ribbon"), text(2061021));
  CloseRewards();
}

// Progress is recorded when the panel looks, and never falls; the list opens on the first step still open, the
// second one in view, and at the top when all is taken.
TEST_F(OfferPanelsTest, APassKeepsItsProgressAndOpensWhereSomethingIsLeft) {
  PassportModel& model = Core::UI::GetModel<PassportModel>();
  LevelManager::Instance().SetPlayerLevel(20);
  model.SetData(kLevelPass);
  EXPECT_EQ(model.conditionValue, 20);
  LevelManager::Instance().SetPlayerLevel(3);
  model.SetData(kLevelPass);
  EXPECT_EQ(model.conditionValue, 20) << "the recorded progress stays";

  Panels().Show<PassportPanel>();
  RunFor(0.5f);
  const auto panel = Panels().FindUI<PassportPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->FirstUnObtainIndex(), 0);
  PassportData& passes = GameData::Instance().passportData();
  for (int i = 0; i < 3; ++i) passes.ObtainReward(kLevelPass, model.list[i]->id, EPassportRewardType::Normal);
  EXPECT_EQ(panel->FirstUnObtainIndex(), 3);
  for (const auto& step : model.list) passes.ObtainReward(kLevelPass, step->id, EPassportRewardType::Normal);
  EXPECT_EQ(panel->FirstUnObtainIndex(), 0) << "with every step taken the list opens at the top";
}

// The fortune cat counts what its item moves, gains and spends alike; its gift is had once the first mark is reached,
// and before that a tap shows what the item is.
TEST_F(OfferPanelsTest, TheFortuneCatsGiftWaitsForItsMark) {
  ADGiftData& activities = *GameData::ADGiftData();
  activities.Open(kFortuneCat);
  const auto cat = Korvel::ConfigMgr::Get<Korvel::GoldCatConfig>(kFortuneCat);
  ASSERT_TRUE(cat);
  const int mark = cat->progress.front();
  PropsManager& props = PropsManager::Instance();
  props.AddProps(cat->item, mark / 2);
  props.AddProps(cat->item, -(mark / 2 - 1));
  EXPECT_EQ(GameData::ActivityPropData()->GetItemCount(cat->item), mark - 1);

  Open<GoldCatPanel, GoldCatModel>(kFortuneCat);
  const auto slider = play::FindShown("GoldCatPanel/progress").front()->GetComponent<engine::Slider>();
  EXPECT_NEAR(slider->Value(), static_cast<float>(mark - 1) / static_cast<float>(cat->progress.back()), 1e-4);
  EXPECT_TRUE(Shows("GoldCatPanel/deal")) << "the opening offer runs";
  Tap("GoldCatPanel/gift");
  RunFor(0.5f);
  EXPECT_FALSE(GameData::FlagData()->IsFlag(FlagDefine::GoldCat, kFortuneCat));
  const auto tips = Panels().FindUI("ItemDetailPanel");
  EXPECT_TRUE(tips) << "short of the mark, a tap shows the item";
  if (tips) tips->Hide();
  RunFor(0.3f);

  props.AddProps(cat->item, 1);
  const int diamonds = Count(kDiamonds);
  Tap("GoldCatPanel/gift");
  CloseRewards();
  EXPECT_TRUE(GameData::FlagData()->IsFlag(FlagDefine::GoldCat, kFortuneCat));
  EXPECT_EQ(Count(kDiamonds), diamonds + cat->reward[1]);
  EXPECT_TRUE(Shows("GoldCatPanel/gift/claimed"));
}

// A task whose count passes its target shows it, pays once, and with a daily reset comes back the next day with the
// counts at 0; the daily gift is taken once a day.
TEST_F(OfferPanelsTest, TheAdGiftPaysEachTaskOnceADay) {
  ADGiftData& activities = *GameData::ADGiftData();
  activities.Open(kAdGift);
  for (int ad = 0; ad < 4; ++ad) activities.AddDailyData(TaskType::PlayAdCount, 1);
  Open<ADGiftPanel, ADGiftPanelModel>(kAdGift);
  EXPECT_EQ(Text("tasks/cell1/times"), "4/3");
  const int diamonds = Count(kDiamonds);
  Tap("tasks/cell1/claim");
  CloseRewards();
  EXPECT_EQ(Count(kDiamonds), diamonds + 10);
  EXPECT_TRUE(Shows("tasks/cell1/done"));
  EXPECT_FALSE(Shows("tasks/cell1/claim"));
  EXPECT_TRUE(Shows("tasks/cell2/waiting"));

  Tap("ADGiftPanel/dailyClaim");
  CloseRewards();
  EXPECT_TRUE(activities.IsObtainedDailyReward(kAdGift));
  EXPECT_FALSE(Shows("ADGiftPanel/dailyClaim"));

  GameData::Instance().OnDailyResetData();
  EXPECT_FALSE(activities.IsObtainedDailyReward(kAdGift));
  EXPECT_FALSE(activities.IsObtained(kAdGift, 2));
  EXPECT_EQ(activities.GetTaskData(kAdGift, TaskType::PlayAdCount), 0);
}

// A task short of its target plays a video from its own row, and the watched video counts for every task; the
// button's dot stands while today's gift or a reached task waits, and goes once both are taken.
TEST_F(OfferPanelsTest, TheAdGiftPlaysAVideoFromATaskAndItsDotShowsWhatWaits) {
  ADGiftData& activities = *GameData::ADGiftData();
  activities.Open(kAdGift);
  const auto dot = [] { return game::red().GetRedInfo(RedDotFuncId::AdGiftRewardObtain).count; };
  Open<ADGiftPanel, ADGiftPanelModel>(kAdGift);
  EXPECT_EQ(Text("tasks/cell0/times"), "0/1");
  EXPECT_EQ(dot(), 1) << "today's gift waits";
  Tap("ADGiftPanel/dailyClaim");
  CloseRewards();
  EXPECT_EQ(dot(), 0);

  Tap("tasks/cell1/play");
  Await("HouseAdScreen");
  RunFor(40);
  EXPECT_EQ(activities.GetTaskData(kAdGift, TaskType::PlayAdCount), 1);
  EXPECT_EQ(Text("tasks/cell0/times"), "1/1");
  EXPECT_EQ(Text("tasks/cell1/times"), "1/3");
  EXPECT_TRUE(Shows("tasks/cell0/claim"));
  EXPECT_TRUE(Shows("tasks/cell1/play"));
  EXPECT_EQ(dot(), 1) << "a reached task waits";

  Tap("tasks/cell0/claim");
  CloseRewards();
  EXPECT_EQ(dot(), 0);
  EXPECT_TRUE(Text("ADGiftPanel/time").rfind("Gift ends in", 0) == 0) << Text("ADGiftPanel/time");
}

// An activity's button comes once its window has come and its condition is met, counts down to its end, comes back
// after a restart, and goes at its end; a looping activity comes back with its next cycle, one that does not loop
// stays away.
TEST_F(OfferPanelsTest, AnActivityButtonLastsAsLongAsItsActivity) {
  constexpr int kAdGiftButton = 34;
  constexpr int kStarterPack = 2;
  constexpr int kStarterPackButton = 35;
  const auto button = [](int id) { return FuncBtnManager::Instance().Get(id); };  // a restart makes a new manager
  EXPECT_FALSE(button(kAdGiftButton));
  Level(6);
  const auto adGift = button(kAdGiftButton).As<ADGiftButton>();
  ASSERT_TRUE(adGift);
  EXPECT_EQ(adGift->activityId, kAdGift);
  const int64_t end = GameData::ADGiftData()->GetEndTime(kAdGift, false);
  EXPECT_EQ(adGift->endTime, end);
  EXPECT_GT(end, engine::Clock::UnixMilliseconds());
  EXPECT_TRUE(button(kStarterPackButton));
  Await("offers/offer34");
  Tap("offers/offer34");
  Await("ADGiftPanel");

  Restart();
  Await("offers/offer34");
  EXPECT_EQ(button(kAdGiftButton)->endTime, end) << "a restart keeps the button and its end";

  playthrough.Away(7 * 24 + 1);
  RunFor(2);
  const auto next = button(kAdGiftButton);
  ASSERT_TRUE(next) << "the ad gift loops";
  EXPECT_GT(next->endTime, end) << "its next cycle has an end of its own";
  EXPECT_FALSE(button(kStarterPackButton)) << "the starter pack does not come back";
  EXPECT_TRUE(GameData::ADGiftData()->GetInfo(kStarterPack).isEnd());
}

// The starter pack is had once: its contents come, its panel and its button go and stay gone after a restart, and
// the same pack asked for again hands over nothing.
TEST_F(OfferPanelsTest, TheStarterPackIsHadOnceAndItsButtonGoes) {
  constexpr int kStarterPack = 2;
  constexpr int kStarterPackButton = 35;
  Level(5);
  ASSERT_TRUE(FuncBtnManager::Instance().Get(kStarterPackButton));
  const int gold = Count(kGold);
  const int diamonds = Count(kDiamonds);
  Tap("offers/offer35");
  Await("NewbieGiftPanel");
  Tap("NewbieGiftPanel/buy");
  CloseRewards();
  EXPECT_FALSE(Panels().FindUI<NewbieGiftPanel>()) << "the panel goes with its pack";
  EXPECT_EQ(Count(kGold), gold + 3000);
  EXPECT_EQ(Count(kDiamonds), diamonds + 60);
  EXPECT_FALSE(FuncBtnManager::Instance().Get(kStarterPackButton));
  EXPECT_TRUE(GameData::ADGiftData()->GetInfo(kStarterPack).foreverClose);

  Open<NewbieGiftPanel, NewbieGiftModel>(kStarterPack);
  Tap("NewbieGiftPanel/buy");
  CloseRewards();
  EXPECT_EQ(Count(kGold), gold + 3000) << "a once-only pack hands over nothing the second time";
  Restart();
  RunFor(1);
  EXPECT_FALSE(FuncBtnManager::Instance().Get(kStarterPackButton)) << "nor does its button come back";
}

// The gift block's counts last a street period: a pack at its limit says so and is not handed over again, and the
// first opening in a new period of the street's main task starts the counts again.
class GiftBlockTest : public OfferPanelsTest {
 protected:
  void Prepare() override {
    OfferPanelsTest::Prepare();
    ProvideStreetTables();
    ProvideTable<Korvel::StreetTaskConfig>(
        "id,name,icon,picture,type,item,level,time_type,time,bigreward,lottery,lotterylimit\n"
        "1,0,,,1,19,1,3,3,,,0\n");
  }
};

TEST_F(GiftBlockTest, APackAtItsLimitWaitsForTheNextStreetPeriod) {
  MonopolyTaskMgr& tasks = MonopolyTaskMgr::Instance();
  tasks.InitTaskData();  // as the street's screen, which the block opens from, does
  ASSERT_TRUE(tasks.GetMainTaskData());
  Panels().Show<GiftBlockPanel>();
  RunFor(0.5f);
  EXPECT_GT(Core::UI::GetModel<GiftBlockModel>().remainingTime, 0) << "the block lasts as long as the main task";
  EXPECT_EQ(Text("GiftBlockPanel/goldDice/times"), "Left: 1/1");

  const int gold = Count(kGold);
  Tap("GiftBlockPanel/goldDice/buy");
  CloseRewards();
  EXPECT_EQ(Count(kGold), gold + 3000);
  EXPECT_EQ(Text("GiftBlockPanel/goldDice/times"), "Left: 0/1");
  EXPECT_EQ(Text("GiftBlockPanel/pouch/times"), "Left: 2/2") << "another pack leaves the entry as it was";
  Tap("GiftBlockPanel/goldDice/buy");
  RunFor(0.3f);
  EXPECT_TRUE(Panels().FindUI<Toast>());
  CloseRewards();
  EXPECT_EQ(Count(kGold), gold + 3000) << "a pack at its limit is not handed over";

  Panels().Hide<GiftBlockPanel>();
  Panels().Show<GiftBlockPanel>();
  RunFor(0.5f);
  EXPECT_EQ(Text("GiftBlockPanel/goldDice/times"), "Left: 0/1") << "the same period keeps its counts";

  Panels().Hide<GiftBlockPanel>();
  MonopolyTaskData& task = *tasks.GetMainTaskData();
  task.StartTime += 3 * 86400;
  task.EndTime += 3 * 86400;
  Panels().Show<GiftBlockPanel>();
  RunFor(0.5f);
  EXPECT_EQ(Text("GiftBlockPanel/goldDice/times"), "Left: 1/1") << "a new period starts the counts again";
  EXPECT_EQ(GameData::Instance().giftBlockData().startTime, task.StartTime);
}

}  // namespace
