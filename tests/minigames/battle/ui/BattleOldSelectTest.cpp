/*
 * Drives the older battle selection screens through the real UI manager and reads back what they
 * show. A first fixture puts a single staff card on the canvas; a second one, built on it,
 * supplies its own battle rows and three staff members, then opens the line-up panel on them. The
 * panel takes its input from a shared model and its picks show up in the saved street data, so the
 * tests set both before opening and look at both afterwards. A step follows the UI actions before
 * their effects are read.
 */
#include <set>
#include <string>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/battle/ui/BattleSelectRolePanel.h"
#include "minigames/battle/ui/BattleStaffCell.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/battle/MonopolyBattleStartPanel.h"
#include "play/NodeNames.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/staff/detail/StaffDetailModel.h"

namespace {

class BattleOldSelectTest : public GameTest {
 protected:
  // Clones the named template under the Canvas node and switches the clone on, so that it shows
  // whatever active state the template was stored with.
  static engine::Ref<engine::Node> Spawn(const char* name) {
    const engine::Ref<engine::Node> node = engine::Templates::Load(name)->Clone(engine::Scenes::FindNode("Canvas"));
    node->SetActive(true);
    return node;
  }
};

// The card is compared with the staff record and its config rows instead of fixed texts, so a
// change to the tables does not break the test. For the job icon it is enough that some sprite is
// set.
TEST_F(BattleOldSelectTest, AStaffCardShowsItsMemberAndOpensTheirDetails) {
  const auto staff = StaffManager::Instance().AddOneStaffData(107);
  ASSERT_TRUE(staff);
  const auto card = Spawn("BattleStaffCell")->GetComponent<BattleStaffCell>();
  card->ShowStaffInfo(staff);
  Step();
  const auto label = [&](const char* path) {
    return card->GetNode().Find(path)->GetComponent<engine::Label>()->Text();
  };
  EXPECT_EQ(label("name"), staff->Name());
  EXPECT_EQ(label("score/text"), std::to_string(staff->Score()));
  const auto image = [&](const char* path) {
    return card->GetNode().Find(path)->GetComponent<engine::Image>()->GetSprite().Name();
  };
  EXPECT_EQ(image("frame/head"), staff->SkinConfig()->icon);
  EXPECT_EQ(image("frame"), GameDataHelp::Instance().GetStaffQualityConfigById(staff->Quality())->picture);
  EXPECT_FALSE(image("frame/job").empty());

  card->OnClickDetail();
  Step();
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("StaffDetailPanel"));
  // The details panel is handed its subject through this model, so the test looks here for the
  // very record the card was given.
  const auto& model = Core::UI::GetModel<StaffDetailModel>();
  EXPECT_EQ(model.Record(), staff);
  EXPECT_TRUE(model.IsOwnView());
}

}  // namespace

namespace {

// The older line-up, for battle row 1 of the fixture: a cook and a waiter may be picked, one seat each.
class BattleOldLineUpTest : public BattleOldSelectTest {
 protected:
  void Prepare() override {
    // Row 1 carries the rival score of 120 that the panel has to show, and a reward. Row 2 ends in
    // an empty reward field, which the hidden reward row depends on.
    ProvideTable<Korvel::StreetBattleConfig>(
        "id,name,score,new_score,monster,staff,reward\n"
        "1,2190101,120,1|1|1,606|605|602|604|601|603,6|1|1|1,2|7\n"
        "2,2190102,90,1|1|1,606|605|602|604|601|603,6|2|2|2|1|2,");
  }
  void SetUp() override {
    BattleOldSelectTest::SetUp();
    // Three members are owned but two of them fit the jobs of row 1, so a candidate count of two
    // proves that the list is filtered.
    for (const int id : {107, 101, 103}) StaffManager::Instance().AddOneStaffData(id);
  }
  // Fills the model before showing the panel, because Show itself is given no battle, square or
  // callback. The callback may be left out when a test does not follow the closing.
  static engine::Ref<BattleSelectRolePanel> Open(int battleId, engine::Callback call = {}) {
    Core::UI::GetModel<BattleSelectRoleModel>().SetData(GameDataHelp::Instance().GetStreetBattleConfigById(battleId),
                                                        static_cast<int>(EnumMonopolyBattleType::GridBattle), 3,
                                                        std::move(call));
    return Korvel::UIManager::Instance().Show<BattleSelectRolePanel>();
  }
  // Returns the text of the first shown match, or "(hidden)" when there is none, so a missing
  // label fails a comparison with a readable value instead of indexing an empty list.
  static std::string Text(const std::string& name) {
    const auto shown = play::FindShown(name);
    return shown.empty() ? "(hidden)" : shown[0]->GetComponent<engine::Label>()->Text();
  }
};

TEST_F(BattleOldLineUpTest, ItListsTheRowsJobsShowsBothScoresAndWhatAWinPays) {
  // Starting from an empty saved selection means the two ids counted further down come from
  // opening the panel.
  GameData::MonopolyData()->SetBattleStaffSelect({});
  const auto panel = Open(1);
  Step();
  // The cook and the waiter of the row's two jobs, best first; the cashier's job is not asked for.
  ASSERT_EQ(panel->Candidates().Count(), 2);
  for (const auto& staff : panel->Candidates()) EXPECT_NE(staff->JobType(), StaffJobType::Cashier);
  // Equal scores are accepted, as the order between them is not fixed.
  EXPECT_GE(panel->Candidates()[0]->Score(), panel->Candidates()[1]->Score());
  EXPECT_EQ(Text("BattleSelectRolePanel/sides/theirs/score/text"), "120");
  EXPECT_EQ(Text("BattleSelectRolePanel/sides/mine/name"), GameData::Instance().GetRestaurantTitle());
  EXPECT_FALSE(play::FindShown("BattleSelectRolePanel/reward").empty());
  // Both are picked when it opens, as the street's start panel does; the score is theirs, without a boost.
  EXPECT_EQ(
      Text("BattleSelectRolePanel/sides/mine/score/text"),
      std::to_string(MonopolyMapMgr::Instance().GetMyScore(*GameDataHelp::Instance().GetStreetBattleConfigById(1))));
  EXPECT_EQ(GameData::MonopolyData()->StaffIds().Count(), 2);
  // Each job counts its picks of its seats, as on the street's start panel.
  const auto jobTexts = [&] {
    // A multiset ignores the order of the labels but still counts duplicates, so a stray or
    // repeated label breaks the comparison with the two expected texts.
    std::multiset<std::string> texts;
    for (const auto& shown : play::FindShown("BattleSelectRolePanel/jobs")) {
      for (const auto& label : shown->GetComponentsInChildren<engine::Label>()) texts.insert(label->Text());
    }
    return texts;
  };
  const std::string cook = StaffManager::GetJobName(StaffJobType::Chef);
  const std::string waiter = StaffManager::GetJobName(StaffJobType::Waiter);
  EXPECT_EQ(jobTexts(), (std::multiset<std::string>{cook + "1/1", waiter + "1/1"}));

  // Unpicking one redraws the score and its job.
  const std::string before = Text("BattleSelectRolePanel/sides/mine/score/text");
  const auto cells = panel->GetNode().GetComponentsInChildren<MonopolyStaffSelectedUI>();
  ASSERT_FALSE(cells.empty());
  // The cell was picked on opening, so selecting it again takes it out: the saved ids go from 2 to
  // 1 and its job from 1/1 to 0/1.
  cells[0]->SetSelected();
  Step();
  EXPECT_EQ(GameData::MonopolyData()->StaffIds().Count(), 1);
  EXPECT_NE(Text("BattleSelectRolePanel/sides/mine/score/text"), before);
  // The job is read from the cell itself, so the check holds whether the cook or the waiter comes
  // first.
  const std::string unpicked = StaffManager::GetJobName(cells[0]->Staff()->JobType()) + "0/1";
  EXPECT_EQ(jobTexts().count(unpicked), 1u);

  // A row without a reward hides the reward row.
  panel->Hide();
  // The first panel is hidden before this, so a reward found by the search could not be left over
  // from row 1.
  Open(2);
  Step();
  EXPECT_TRUE(play::FindShown("BattleSelectRolePanel/reward").empty());
}

TEST_F(BattleOldLineUpTest, StartFightsWithTheSavedTeamAndCloseRunsTheCallbackAndForgetsTheOpener) {
  GameData::MonopolyData()->SetBattleStaffSelect({});
  auto panel = Open(1);
  Step();
  // The ids are put in a list of their own before the start, to compare the battle's staff, order
  // included, with the team as it stood then.
  const engine::List<int> team(GameData::MonopolyData()->StaffIds());
  ASSERT_EQ(team.Count(), 2);
  panel->OnClickStart();
  Step();
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI("BattleSelectRolePanel"));
  ASSERT_TRUE(ECS::Battle::BattleWorld::IsRunning());
  EXPECT_EQ(ECS::Battle::BattleWorld::Instance()->context()->data.staffList, team);
  // The running battle is ended here so that it does not carry on behind the panels opened next.
  ECS::Battle::BattleWorld::Instance()->Destroy();

  int calls = 0;
  engine::Object owner;
  // The callback holds the address of owner and refers to calls, so both locals must outlive the
  // closing of the panel.
  panel = Open(1, {&owner, [&] { ++calls; }});
  Step();
  panel->OnClickClose();
  Step();
  EXPECT_EQ(calls, 1);
  // Open had set the type to the grid battle in this shared model; closing puts it back to 0, so
  // the next opening does not inherit it.
  EXPECT_EQ(Core::UI::GetModel<BattleSelectRoleModel>().BattleType, 0);
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI("BattleSelectRolePanel"));

  // The developer's entry opens the newer line-up for battle 2 as a square battle of square 1.
  BattleSelectRolePanel::Test();
  Step();
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("BattleSelectRolePanelNew"));
  const auto& model = Core::UI::GetModel<BattleSelectRoleModel>();
  EXPECT_EQ(model.StreetBattleCfg->id, 2);
  EXPECT_EQ(model.BattleType, static_cast<int>(EnumMonopolyBattleType::GridBattle));
  EXPECT_EQ(model.GridId, 1);
}

}  // namespace
