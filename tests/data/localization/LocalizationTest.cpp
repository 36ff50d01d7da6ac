/*
 * Checks how the game picks its language, looks up texts by id and keeps labels up to date. The
 * fixture supplies the table and LoadTexts loads it; SetLanguage then switches the texts, the
 * listeners and the label widgets together. Missing rows, missing translations and damaged
 * settings each have their own fallback.
 */
#include "data/config/rows/GlobalRows.h"
#include "data/localization/LocalizedWidgets.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "support/Texts.h"

using engine::SystemLanguage;
using Korvel::Language;
using Korvel::LocalizationManager;

namespace {

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() {
    // Only two languages have a column, so French serves below as a language without translations.
    ProvideTable<Korvel::LanguageConfig>("id,English,ChineseSimplified\n1,Soup,汤\n2,{0} bowls,{0}碗");
  }
};

TEST_F(LocalizationTest, AStoredLanguageBeatsTheDeviceUnlessItIsDamaged) {
  engine::Device::Info().language = SystemLanguage::ChineseSimplified;
  LocalizationManager& texts = LoadTexts();
  EXPECT_EQ(LocalizationManager::GetString(1), "汤");
  // A language taken from the device is not written to the settings by loading alone.
  EXPECT_FALSE(engine::Settings::HasKey("Language"));

  // A stored 3 selects English; 15 and -7 are no usable languages, so the device's Chinese
  // applies.
  for (auto [stored, expected] : {std::pair(3, "Soup"), {15, "汤"}, {-7, "汤"}}) {
    engine::Settings::SetInt("Language", stored);
    texts.Init();
    EXPECT_EQ(LocalizationManager::GetString(1), expected) << stored;
  }
}

// Korean is on offer in the settings, but a Korean device starts in English.
TEST_F(LocalizationTest, ANewSaveStartsInTheDevicesLanguage) {
  LocalizationManager& texts = LoadTexts();
  for (auto [device, expected] : {std::pair(SystemLanguage::ChineseTraditional, Language::ZH_TW),
                                  {SystemLanguage::Japanese, Language::JA},
                                  {SystemLanguage::ChineseSimplified, Language::ZH_CN},
                                  {SystemLanguage::Thai, Language::TH},
                                  {SystemLanguage::Korean, Language::EN},
                                  {SystemLanguage::Unknown, Language::EN}}) {
    engine::Device::Info().language = device;
    // Each pass overrules the language that the pass before it stored: OnStart goes by the device.
    texts.OnStart();
    EXPECT_EQ(texts.Current(), expected);
    EXPECT_EQ(engine::Settings::GetInt("Language"), static_cast<int>(expected));
  }
}

TEST_F(LocalizationTest, AnUnknownIdIsAFaultButAnUntranslatedOneIsNot) {
  LoadTexts().SetLanguage(Language::FR);
  // A row without French gives no text and no fault; an id without a row gives a placeholder and a
  // fault.
  EXPECT_EQ(LocalizationManager::FindString(1), std::nullopt);
  EXPECT_EQ(LocalizationManager::GetString(99), "Localization_99");
  EXPECT_THAT(TakeFaults(), testing::ElementsAre("多语言文本未配置 99"));
}

TEST_F(LocalizationTest, AListenerHearsEachChangeOnceUntilItIsRemoved) {
  LocalizationManager& texts = LoadTexts();
  std::string heard;
  // Looks the text up at the moment of the call, which shows that the new language is in force
  // before listeners run.
  const engine::Callback listener = [&] { heard += LocalizationManager::GetString(1); };
  texts.AddListener(listener);
  // Adding it again has no effect: one switch is heard as one 汤.
  texts.AddListener(listener);
  texts.SetLanguage(Language::ZH_CN);
  texts.RemoveListener(listener);
  texts.SetLanguage(Language::EN);
  EXPECT_EQ(heard, "汤");
}

TEST_F(LocalizationTest, EveryKindOfLabelFollowsTheLanguage) {
  LocalizationManager& texts = LoadTexts();
  const auto labelOf = [](std::string_view xml) { return Spawn(xml)->GetComponent<engine::Label>(); };
  const auto plain = labelOf(R"(<Label text="@1"/>)");
  const auto found = labelOf(R"(<Label><Core.Localization key="1"/></Label>)");
  const auto keyless = labelOf(R"(<Label text="As is"><Core.Localization/></Label>)");
  const auto formatted = labelOf(R"(<Label><Korvel.LocalizationText key="1"/></Label>)");
  labelOf(R"(<Label><Core.Localization key="1"/><Korvel.LocalizationRichText key="1"/></Label>)")->GetNode().Destroy();
  Step();

  const auto format = formatted->GetComponent<Korvel::LocalizationText>();
  // Moves the label from key 1 to key 2 and keeps the argument, so the switch of language fills in
  // the 3 again.
  format->Format(2, {3});
  texts.SetLanguage(Language::ZH_CN);
  EXPECT_EQ(plain->Text(), "汤");
  EXPECT_EQ(found->Text(), "汤");
  EXPECT_EQ(keyless->Text(), "As is");
  EXPECT_EQ(formatted->Text(), "3碗");

  // Setting a key drops the argument, so the placeholder then shows unfilled.
  format->SetKey(1);
  format->SetKey(2);
  EXPECT_EQ(formatted->Text(), "{0}碗");
  texts.SetLanguage(Language::FR);
  // The widget's fallback starts in lower case, unlike the one of GetString.
  EXPECT_EQ(formatted->Text(), "localization_2");
}

}  // namespace
