#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/battle/ui/BattleStaffCell.h"
#include "support/GameTest.h"
#include "ui/staff/detail/StaffDetailModel.h"

namespace {

class BattleOldSelectTest : public GameTest {
 protected:
  static engine::Ref<engine::Node> Spawn(const char* name) {
    const engine::Ref<engine::Node> node = engine::Templates::Load(name)->Clone(engine::Scenes::FindNode("Canvas"));
    node->SetActive(true);
    return node;
  }
};

TEST_F(BattleOldSelectTest, AStaffCardShowsItsMemberAndOpensTheirDetails) {
  const auto staff = StaffManager::Instance().AddOneStaffData(107);
  ASSERT_TRUE(staff);
  const auto card = Spawn("BattleStaffCell")->GetComponent<BattleStaffCell>();
  card->ShowStaffInfo(staff);
  Step();
  const auto label = [&](const char* path) { return card->GetNode().Find(path)->GetComponent<engine::Label>()->Text(); };
  EXPECT_EQ(label("name"), staff->Name());
  EXPECT_EQ(label("score/text"), std::to_string(staff->Score()));
  const auto image = [&](const char* path) { return card->GetNode().Find(path)->GetComponent<engine::Image>()->GetSprite().Name(); };
  EXPECT_EQ(image("frame/head"), staff->SkinConfig()->icon);
  EXPECT_EQ(image("frame"), GameDataHelp::Instance().GetStaffQualityConfigById(staff->Quality())->picture);
  EXPECT_FALSE(image("frame/job").empty());

  card->OnClickDetail();
  Step();
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("StaffDetailPanel"));
  const auto& model = Core::UI::GetModel<StaffDetailModel>();
  EXPECT_EQ(model.Record(), staff);
  EXPECT_TRUE(model.IsOwnView());
}

}  // namespace
