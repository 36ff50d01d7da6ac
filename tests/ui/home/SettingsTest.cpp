#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "support/GameTest.h"

namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, RenamingTakesANameAndFiftyDiamonds) {
  GameData& save = GameData::Instance();
  save.SetRestaurantTitle("Chez Toi");  // the first name is free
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

std::string LastToast() {
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  return toast ? toast->GetNode().GetComponentInChildren<engine::Label>()->Text() : std::string();
}

TEST_F(SettingsTest, AFirstNameIsFreeButNeverEmpty) {
  GameData& save = GameData::Instance();
  const std::string firstName = save.GetRestaurantTitle();
  Tap("HomePanel/settings");
  Tap("SettingPanel/name");
  Await("NamePanel/nameInput");
  play::FindShown("NamePanel/nameInput").front()->GetComponent<engine::TextInput>()->SetText("");
  Tap("NamePanel/apply");
  EXPECT_EQ(LastToast(), Korvel::LocalizationManager::GetString(9024));
  EXPECT_EQ(save.GetRestaurantTitle(), firstName);
  EXPECT_FALSE(play::FindShown("NamePanel").empty());

  play::FindShown("NamePanel/nameInput").front()->GetComponent<engine::TextInput>()->SetText("Chez Moi");
  Tap("NamePanel/apply");
  RunFor(0.5f);
  EXPECT_EQ(save.GetRestaurantTitle(), "Chez Moi");
  EXPECT_TRUE(play::FindShown("NamePanel").empty());
  EXPECT_EQ(save.GetDiamond(), 0);
  Tap("HomePanel/settings");
  Await("SettingPanel/rename");
  EXPECT_TRUE(play::FindShown("SettingPanel/name").empty());
}

}  // namespace
