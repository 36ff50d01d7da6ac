/*
 * Checks that two hirings of one generated waiter give two separate members of staff, each with
 * its own id, card and level. The fixture starts the game on an edited copy of the real staff
 * table, Hire adds the members, and the test then follows them through the team page and the
 * detail panel.
 */
#include <fstream>
#include <sstream>

#include "data/config/rows/StaffRows.h"
#include "engine/ui/Label.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/staff/StaffPanel.h"
#include "ui/staff/detail/StaffDetailModel.h"

namespace {

constexpr int kWaiter = 101;

// The game's staff, with the first waiter made one of those who are generated anew at each hiring.
std::string StaffWithAGeneratedWaiter() {
  std::ifstream file(std::string(TEST_CONTENT_DIR) + "/../../content/tables/StaffConfig.csv");
  std::stringstream csv;
  csv << file.rdbuf();
  std::string text = csv.str();
  // The line break and both commas pin the match to the row's start: "\n101,1," cannot match a row
  // with id 1101.
  const std::string fixed = "\n" + std::to_string(kWaiter) + ",1,";
  const size_t at = text.find(fixed);
  if (at == text.npos) ADD_FAILURE() << "the table has no waiter " << kWaiter;
  return text.replace(at, fixed.size(), "\n" + std::to_string(kWaiter) + ",2,");
}

class GeneratedStaffTest : public GameTest {
 protected:
  void SetUp() override {
    // Starts the playthrough itself, without the base SetUp, so that the edited table is handed in
    // with the start.
    playthrough.Start([] { ProvideTable<Korvel::StaffConfig>(StaffWithAGeneratedWaiter()); });
    AwaitPlaying();
    GameDebug::Instance().isCloseGuide = true;
  }

  static StaffManager& Roster() { return StaffManager::Instance(); }
  static StaffManager::StaffPtr Hire() {
    const auto staff = Roster().AddOneStaffData(kWaiter);
    Roster().StaffShowList().clear();
    return staff;
  }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static std::string Text(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  }
  static int Shown() { return Core::UI::GetModel<StaffDetailModel>().StaffId; }
};

TEST_F(GeneratedStaffTest, EachHiredOneIsListedOwnedAndCanBeLevelledAndPagedTo) {
  const auto first = Hire();
  const auto second = Hire();
  // Id() tells the two apart, while StaffId() remains the table row they share.
  ASSERT_GE(first->Id(), StaffManager::randomIdBegin);
  ASSERT_NE(first->Id(), second->Id());
  EXPECT_EQ(first->StaffId(), kWaiter);

  StaffPanel::Open(StaffPanelType::Staff);
  Await("teamPage/cell1");
  for (const std::string cell : {"teamPage/cell0", "teamPage/cell1"}) {
    EXPECT_TRUE(Shows(cell + "/owned")) << cell;
    EXPECT_FALSE(Shows(cell + "/unowned")) << cell;
  }

  Tap("teamPage/cell0");
  // Which of the two stands in the first cell is left open, so the test asks the detail model and
  // works from there.
  const auto shown = Roster().GetStaffData(Shown());
  ASSERT_TRUE(shown) << "the details show a hired one";
  EXPECT_FALSE(Shows("StaffDetailPanel/hire"));
  // cost[1] is the amount, so this adds the full price of one level.
  PropsManager::Instance().AddProps(PropsManager::ItemId::Cash, shown->StaffLevelCfg()->cost[1]);
  Tap("StaffDetailPanel/levelUp");
  EXPECT_EQ(shown->Level(), 2);
  EXPECT_EQ(Text("StaffDetailPanel/rank"), "Lv 2");

  Tap("StaffDetailPanel/next");
  // The other one still being at level 1 shows that the levelling touched a single member; a
  // second step wraps round to the first.
  EXPECT_EQ(Shown(), (shown == first ? second : first)->Id());
  EXPECT_EQ(Text("StaffDetailPanel/rank"), "Lv 1");
  Tap("StaffDetailPanel/next");
  EXPECT_EQ(Shown(), shown->Id());
}

}  // namespace
