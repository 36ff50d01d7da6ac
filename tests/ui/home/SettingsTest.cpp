#include "data/save/GameData.h"
#include "engine/ui/TextInput.h"
#include "support/GameTest.h"

namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, RenamingTakesANameAndFiftyDiamonds) {
  GameData& save = GameData::Instance();
  const std::string oldName = save.GetRestaurantTitle();
  const auto rename = [&](const std::string& name, int diamonds) {
    save.AddDiamond(diamonds - save.GetDiamond());
    play::FindShown("SettingPanel/newName").front()->GetComponent<engine::TextInput>()->SetText(name);
    Tap("SettingPanel/apply");
  };
  Tap("HomePanel/settings");
  Tap("SettingPanel/rename");

  rename("", 50);
  EXPECT_EQ(save.GetDiamond(), 50);
  rename("Chez Moi", 49);
  EXPECT_EQ(save.GetDiamond(), 49);
  EXPECT_EQ(save.GetRestaurantTitle(), oldName);

  rename("Chez Moi", 50);
  EXPECT_EQ(save.GetDiamond(), 0);
  EXPECT_EQ(save.GetRestaurantTitle(), "Chez Moi");
}

}  // namespace
