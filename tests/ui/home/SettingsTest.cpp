#include "data/config/GameConstant.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/services/Format.h"
#include "engine/services/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "support/GameTest.h"
#include "support/Mutants.h"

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

// The back key closes what was opened last: the tune list, the rename box, and then the panel.
TEST_F(SettingsTest, TheBackKeyClosesTheTopmostPartFirst) {
  const auto back = [&] {
    engine::Input::PressKey(engine::Key::Back);
    Step(2);
  };
  const auto shows = [](const std::string& name) { return !play::FindShown(name).empty(); };
  GameData::Instance().SetRestaurantTitle("Chez Toi");  // a named restaurant has the rename box
  Tap("HomePanel/settings");
  Tap("SettingPanel/tune");
  ASSERT_TRUE(shows("SettingPanel/tune/popup/option1"));
  back();
  EXPECT_FALSE(shows("SettingPanel/tune/popup/option1"));
  EXPECT_TRUE(shows("SettingPanel/tune"));

  Tap("SettingPanel/rename");
  ASSERT_TRUE(shows("SettingPanel/newName"));
  back();
  EXPECT_FALSE(shows("SettingPanel/newName"));
  EXPECT_TRUE(shows("SettingPanel/rename"));

  back();
  EXPECT_FALSE(shows("SettingPanel"));
}

// The restaurant's default name and the tune titles follow a change of language; a name that the player gave stays.
TEST_F(SettingsTest, ASwitchOfLanguageRenamesAnUnnamedRestaurantButNoNamedOne) {
  GameData& save = GameData::Instance();
  auto& texts = Korvel::LocalizationManager::Instance();
  const auto choose = [&](const char* option) {
    Tap("SettingPanel/language");
    Tap(std::string("SettingPanel/language/popup/") + option);
    Step(2);
  };
  const auto shownText = [](const std::string& name) {
    return play::FindShown(name).front()->GetComponentInChildren<engine::Label>()->Text();
  };
  texts.SetLanguage(Korvel::Language::ZH_CN);
  save.SetRestaurantTitle("");  // as a new save: the default name is stored when it is first read
  const std::string chineseName = save.GetRestaurantTitle();
  Tap("HomePanel/settings");
  Await("SettingPanel/language");

  choose("option0");
  ASSERT_EQ(texts.Current(), Korvel::Language::EN);
  EXPECT_NE(save.GetRestaurantTitle(), chineseName);
  EXPECT_EQ(save.GetRestaurantTitle(), Korvel::LocalizationManager::GetString(29));
  EXPECT_EQ(shownText("SettingPanel/restaurant"), save.GetRestaurantTitle());
  EXPECT_EQ(shownText("SettingPanel/tune"), Korvel::LocalizationManager::GetString(2061022 + save.GetBgmIndex()));
  EXPECT_FALSE(play::FindShown("SettingPanel/name").empty()) << "the first name is still free";

  save.SetRestaurantTitle("Chez Moi");
  choose("option1");
  EXPECT_EQ(save.GetRestaurantTitle(), "Chez Moi");
}

// The box offers the sign's name first; the dice always offers another, so that a roll names the restaurant anew.
TEST_F(SettingsTest, TheNamingBoxOffersTheSignsNameAndTheDiceAnother) {
  Tap("HomePanel/settings");
  Tap("SettingPanel/name");
  Await("NamePanel/nameInput");
  const auto offered = [] {
    return play::FindShown("NamePanel/nameInput").front()->GetComponent<engine::TextInput>()->Text();
  };
  EXPECT_EQ(offered(), GameData::Instance().GetRestaurantTitle());
  for (int roll = 0; roll < 20; ++roll) {
    Tap("NamePanel/random");
    EXPECT_NE(offered(), GameConstant::InitName());
  }
}

// A restaurant that has its name keeps it in the box, whoever opens the box again.
TEST_F(SettingsTest, TheNamingBoxOfANamedRestaurantOffersItsName) {
  GameData::Instance().SetRestaurantTitle("Rosa's Corner");
  Korvel::UIManager::Instance().Show("NamePanel");
  Await("NamePanel/nameInput");
  EXPECT_EQ(play::FindShown("NamePanel/nameInput").front()->GetComponent<engine::TextInput>()->Text(), "Rosa's Corner");
}

std::string LastToast() {
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  return toast ? toast->GetNode().GetComponentInChildren<engine::Label>()->Text() : std::string();
}

std::vector<std::string> ShownToasts() {
  std::vector<std::string> texts;
  if (const auto toast = Korvel::UIManager::Instance().FindUI<Toast>()) {
    for (const auto& label : toast->GetNode().GetComponentsInChildren<engine::Label>()) texts.push_back(label->Text());
  }
  return texts;
}

// A Chinese name may be six characters; a Japanese or Korean one twelve, whichever letter it starts with; Thai
// marks above and below a letter take no room; a name cut to fit does fit.
TEST_F(SettingsTest, ANameIsMeasuredTheSameWayInEachScript) {
  struct Case {
    std::string_view name;
    bool isChinese;
    int width;
    std::string_view fixed;  // what editing leaves of it
  };
  const Case cases[] = {
      {"", true, 0, ""},
      {"罗莎小馆", true, 8, "罗莎小馆"},
      {"罗莎的小饭馆呀", true, 14, "罗莎的小饭馆"},
      {"罗莎Bistro", true, 10, "罗莎Bistro"},
      {"㐀莎小馆饭店呀", true, 14, "㐀莎小馆饭店"},  // a rarer character first is still Chinese
      {"東京食堂", true, 8, "東京食堂"},             // kanji alone read as Chinese do
      {"ロサの食堂", false, 10, "ロサの食堂"},
      {"食堂ばあちゃんのビストロ", false, 24, "食堂ばあちゃんのビストロ"},
      {"食堂ばあちゃんのビストロだ", false, 26, "食堂ばあちゃんのビストロ"},
      {"할머니의 비스트로", false, 17, "할머니의 비스트로"},
      {"韓國할머니의비스트로식당", false, 24, "韓國할머니의비스트로식당"},
      {"할머니의작은비스트로식당입니다", false, 30, "할머니의작은비스트로식당"},
      {"ร้านย่าโรซ่า", false, 18, "ร้านย่าโรซ่า"},
      {"ร้านอาหารย่าโรซ่าริมน้ำ", false, 36, "ร้านอาหารย่าโร"},
      {"Bistro of the Rosa Street", false, 25, "Bistro of the Rosa Stree"},
      {"Crème brûlée chez Rosa", false, 25, "Crème brûlée chez Ros"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UtilTool::IsChineseString(c.name), c.isChinese) << c.name;
    EXPECT_EQ(GameConstant::GetStringCharNum(c.name), c.width) << c.name;
    const std::string fixed = GameConstant::GetFixedName(c.name);
    EXPECT_EQ(fixed, c.fixed) << c.name;
    EXPECT_TRUE(c.name.empty() || GameConstant::IsVerifyName(fixed)) << c.name;
    if (c.fixed != c.name) {
      EXPECT_FALSE(GameConstant::IsVerifyName(c.name));
      EXPECT_THAT(ShownToasts(), testing::Contains(engine::Format(Korvel::LocalizationManager::GetString(9025),
                                                                  c.isChinese ? 12 : 24)))
          << c.name;
    }
  }
}

// Quit asks first, and keeping on playing closes only the question; feedback shows no button without an address.
TEST_F(SettingsTest, QuitAsksFirstAndFeedbackNeedsAnAddress) {
  Tap("HomePanel/settings");
  Await("SettingPanel/quit");
  EXPECT_TRUE(play::FindShown("SettingPanel/feedback").empty());
  Tap("SettingPanel/quit");
  Await("SettingPanel/stay");
  EXPECT_FALSE(engine::Application::IsQuitting());
  Tap("SettingPanel/stay");
  RunFor(0.5f);
  EXPECT_TRUE(play::FindShown("SettingPanel/stay").empty());
  EXPECT_FALSE(play::FindShown("SettingPanel/quit").empty());
  EXPECT_FALSE(engine::Application::IsQuitting());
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

// Whatever is typed, a name is refused with nothing paid or taken as shown, and the save keeps it.
TEST_F(SettingsTest, SeededTypedNamesAreRefusedOrTakenAsShown) {
  GameData& save = GameData::Instance();
  const auto typeInto = [&](const std::string& field, const std::string& typed) {
    const auto input = play::FindShown(field).front()->GetComponent<engine::TextInput>();
    input->SetText("");
    Tap(field);
    engine::Input::Type(typed);
    Step();
    return input->Text();
  };
  const std::vector<std::string> names = Mutants("Chez Zoé 小馆 42", 300);
  auto name = names.begin();
  Tap("HomePanel/settings");
  Tap("SettingPanel/name");
  for (Await("NamePanel/nameInput"); name != names.end() && !play::FindShown("NamePanel").empty(); ++name) {
    const std::string shown = typeInto("NamePanel/nameInput", *name);
    Tap("NamePanel/apply");
    RunFor(0.5f);
    if (play::FindShown("NamePanel").empty()) {
      EXPECT_EQ(save.GetRestaurantTitle(), shown) << *name;
    }
  }
  ASSERT_TRUE(play::FindShown("NamePanel").empty());

  Tap("HomePanel/settings");
  int taken = 0;
  for (; name != names.end(); ++name) {
    if (play::FindShown("SettingPanel/newName").empty()) Tap("SettingPanel/rename");
    save.AddDiamond(50 - save.GetDiamond());
    const std::string before = save.GetRestaurantTitle();
    const std::string shown = typeInto("SettingPanel/newName", *name);
    Tap("SettingPanel/apply");
    const bool isTaken = save.GetDiamond() == 0;
    taken += isTaken;
    EXPECT_EQ(save.GetRestaurantTitle(), isTaken ? shown : before) << *name;
    const std::string title = save.GetRestaurantTitle();
    EXPECT_EQ(engine::Utf8::Encode(engine::Utf8::Decode(title)), title) << *name;
  }
  EXPECT_GT(taken, 0);
  const std::string title = save.GetRestaurantTitle();
  save.SaveAll(false);
  Restart();
  EXPECT_EQ(GameData::Instance().GetRestaurantTitle(), title);
}

}  // namespace
