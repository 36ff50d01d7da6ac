/*
 * Fills the settings from the save, the audio channels and the localization whenever the panel
 * shows, and writes the player's changes straight back to them. The restaurant is named in one of
 * two ways: free through `NamePanel` while it has the default name, or for diamonds through
 * `ApplyNewName`. Both correct the text while it is typed and verify it again before saving. The
 * language dropdown works by index into `languages`, so that list and the dropdown's options must
 * keep the same order.
 */
#include "ui/home/SettingPanel.h"

#include "data/config/GameConstant.h"
#include "data/save/GameData.h"
#include "engine/core/Application.h"
#include "engine/services/Device.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/world/GameWorld.h"
#include "online/analytics/Analytics.h"
#include "online/net/Net.h"

using Korvel::LocalizationManager;

namespace {

constexpr int kRenamePrice = 50;
constexpr int kDefaultNameText = 1903;
constexpr int kCopiedText = 9007;
constexpr int kTooFewDiamondsText = 9008;

// Writes back only when the corrected name differs, and without notifying, because this runs from
// the handlers of the field's own changes and a notifying write would call them again.
void CutToLength(engine::TextInput& input) {
  if (std::string name = GameConstant::GetFixedName(input.Text()); name != input.Text()) {
    input.SetTextWithoutNotify(std::move(name));
  }
}

}  // namespace

void SettingPanel::Describe(engine::Type<SettingPanel>& type) {
  using Self = SettingPanel;
  type.Base<BaseUI>()
      .Required("nameText", &Self::nameText)
      .Required("nameBtn", &Self::nameBtn)
      .Required("renameBtn", &Self::renameBtn)
      .Required("musicToggle", &Self::musicToggle)
      .Required("soundToggle", &Self::soundToggle)
      .Required("bgmDropdown", &Self::bgmDropdown)
      .Required("langDropdown", &Self::langDropdown)
      .Required("langTips", &Self::langTips)
      .Required("versionText", &Self::versionText)
      .Required("udidText", &Self::udidText)
      .Required("channelText", &Self::channelText)
      .Required("rnTrans", &Self::rnTrans)
      .Required("rnInputField", &Self::rnInputField)
      .Field("url", &Self::url)
      .Field("feedbackBtn", &Self::feedbackBtn)
      .Field("quitBox", &Self::quitBox)
      .Action("MusicSwtich", &Self::MusicSwtich)
      .Action("SoundSwtich", &Self::SoundSwtich)
      .Action("OnBgmChanged", &Self::OnBgmChanged)
      .Action("OnLanguageChange", &Self::OnLanguageChange)
      .Action("OnNameRestaurant", &Self::OnNameRestaurant)
      .Action("ShowRenamePanel", &Self::ShowRenamePanel)
      .Action("HideRenamePanel", &Self::HideRenamePanel)
      .Action("OnBackKey", &Self::OnBackKey)
      .Action("OnNameValueChange", &Self::OnNameValueChange)
      .Action("ApplyNewName", &Self::ApplyNewName)
      .Action("OnCopyUdid", &Self::OnCopyUdid)
      .Action("OnOpenUrl", &Self::OnOpenUrl)
      .Action("OnFBEnglish", &Self::OnFBEnglish)
      .Action("OnQuit", &Self::OnQuit)
      .Action("HideQuitBox", &Self::HideQuitBox)
      .Action("OnQuitConfirmed", &Self::OnQuitConfirmed);
}

void SettingPanel::OnShow(const std::any&) {
  const std::string& title = GameData::Instance().GetRestaurantTitle();
  nameText->SetText(title);
  // `InitName` follows the current language, so the title is compared with the default name in
  // that language. The rename button then takes the opposite state, which leaves exactly one of
  // the two showing.
  nameBtn->SetActive(title == GameConstant::InitName());
  renameBtn->SetActive(!nameBtn->IsActiveSelf());
  // Set without notifying, so that showing the stored state does not run the switch handlers and
  // write it back.
  musicToggle->SetOnWithoutNotify(game::audio()->Music()->Enable());
  soundToggle->SetOnWithoutNotify(game::audio()->Sound()->Enable());
  versionText->SetText(std::string(engine::Application::Version()));
  udidText->SetText(std::to_string(Net::instance().pid));
  ShowChannel();
  HideQuitBox();
  // Without an address to send it to, feedback has no button.
  if (feedbackBtn) feedbackBtn->SetActive(!url.empty());
  ListMusic();
  ListLanguages();
}

void SettingPanel::ShowChannel() {
  // The channel is a name for the records; the player reads it in words of their own language where it has some.
  constexpr int kDesktopText = 2061024;
  const std::string& channel = Analytics::Instance().Channel();
  // Only "desktop" has a translated text; another channel shows its raw name.
  channelText->SetText(channel == "desktop" ? Korvel::LocalizationManager::GetString(kDesktopText) : channel);
}

void SettingPanel::ListMusic() {
  engine::List<std::string> titles;
  for (const BGMOption& option : GameWorld::Instance().BgmOptions()) {
    // The option holds a text id written as digits. `std::stoi` throws when the string does not
    // start with a number, so an empty one would break the whole list.
    titles.push_back(LocalizationManager::GetString(std::stoi(option.optionText)));
  }
  bgmDropdown->SetOptions(std::move(titles));
  bgmDropdown->SetValue(GameData::Instance().GetBgmIndex());
}

void SettingPanel::ListLanguages() {
  languages = LocalizationManager::Instance().GetLanguages();
  engine::List<std::string> names;
  // Stays 0 when no entry matches the current language, which selects the first one.
  int current = 0;
  for (const auto& [name, language] : languages) {
    // The count is taken before the name is added, so it is the index the name is about to get:
    // when the third language matches, two names are in the list and `current` becomes 2.
    if (language == LocalizationManager::Instance().Current()) current = names.Count();
    names.push_back(name);
  }
  langDropdown->SetOptions(std::move(names));
  // A notifying write would run `OnLanguageChange` merely because the panel was opened, setting
  // the language again and showing `langTips`.
  langDropdown->SetValueWithoutNotify(current);
}

void SettingPanel::MusicSwtich(bool on) { game::audio()->Music()->SetEnable(on); }

// One toggle drives two channels, the interface sounds and the other effects. `OnShow` reads the
// toggle's state back from `Sound` alone, so the two have to be switched together.
void SettingPanel::SoundSwtich(bool on) {
  game::audio()->UI()->SetEnable(on);
  game::audio()->Sound()->SetEnable(on);
}

void SettingPanel::OnBgmChanged() {
  GameData::Instance().SetBgmIndex(bgmDropdown->Value());
  game::audio()->Music()->Play(GameWorld::Instance().CurrentBgmOption().audioClip);
}

void SettingPanel::OnLanguageChange() {
  GameData& save = GameData::Instance();
  // Must be read before the language changes. Afterwards `InitName` gives the new language's
  // default, the old default in the save would no longer match it, and an unnamed restaurant would
  // be taken for a named one.
  const bool isUnnamed = save.GetRestaurantTitle() == GameConstant::InitName();
  LocalizationManager::Instance().SetLanguage(languages[langDropdown->Value()].second);
  langTips->SetActive(true);
  // A restaurant that still has the default name takes the new language's default; what the panel wrote itself is
  // written again in the new language.
  if (isUnnamed) save.SetRestaurantTitle(GameConstant::InitName());
  nameText->SetText(save.GetRestaurantTitle());
  // The music titles were looked up in the old language and are fetched again.
  ListMusic();
  ShowChannel();
}

void SettingPanel::OnNameRestaurant() {
  Hide();
  Korvel::UIManager::Instance().Show<NamePanel>();
}

void SettingPanel::ShowRenamePanel() {
  // Clears what was typed the last time the box was open.
  rnInputField->SetText("");
  rnTrans->SetActive(true);
}

void SettingPanel::HideRenamePanel() { rnTrans->SetActive(false); }

void SettingPanel::OnBackKey() {
  // The rename box is asked about first, so with both boxes open one press closes only that one.
  // The quit box is optional and is tested for presence before its state.
  if (rnTrans->IsActiveSelf()) return HideRenamePanel();
  if (quitBox && quitBox->IsActiveSelf()) return HideQuitBox();
  Hide();
}

void SettingPanel::OnNameValueChange() { CutToLength(*rnInputField); }

// Nothing is spent until both checks have passed. A name that is refused returns without a
// message, and too few diamonds gives a toast; in both cases the box stays open with the text in
// it. With 49 diamonds the rename is refused, and with 50 it goes through and leaves 0.
void SettingPanel::ApplyNewName() {
  const std::string name = rnInputField->Text();
  if (!GameConstant::IsVerifyName(name)) return;
  GameData& save = GameData::Instance();
  if (save.GetDiamond() < kRenamePrice) return Toast::Show(kTooFewDiamondsText);
  save.AddDiamond(-kRenamePrice);
  save.SetRestaurantTitle(name);
  nameText->SetText(name);
  HideRenamePanel();
}

void SettingPanel::OnCopyUdid() {
  engine::Device::CopyToClipboard(engine::Device::Id());
  Toast::Show(kCopiedText);
}

void SettingPanel::OnOpenUrl() {
  if (!url.empty()) engine::Device::OpenLink(url);
}

void SettingPanel::OnFBEnglish() { OnOpenUrl(); }

void SettingPanel::OnQuit() {
  // Asked first, in a box over the settings whose close button keeps playing.
  if (!quitBox) return engine::Application::Quit();
  quitBox->SetActive(true);
}

void SettingPanel::HideQuitBox() {
  if (quitBox) quitBox->SetActive(false);
}

void SettingPanel::OnQuitConfirmed() { engine::Application::Quit(); }

void NamePanel::Describe(engine::Type<NamePanel>& type) {
  type.Base<BaseUI>()
      .Required("nameInput", &NamePanel::nameInput)
      .Required("rNameArr", &NamePanel::rNameArr)
      .Action("OnNameValueChange", &NamePanel::OnNameValueChange)
      .Action("OnRandomName", &NamePanel::OnRandomName)
      .Action("OnApplyName", &NamePanel::OnApplyName);
}

// The field starts with the name over the door: the default one until the player has named the restaurant.
void NamePanel::OnShow(const std::any&) {
  const std::string& title = GameData::Instance().GetRestaurantTitle();
  // A saved title that does not pass the check is not offered, since `OnApplyName` would refuse it
  // unchanged; the default text in the current language stands in for it.
  nameInput->SetText(GameConstant::IsVerifyName(title) ? title : LocalizationManager::GetString(kDefaultNameText));
}

void NamePanel::OnNameValueChange() { CutToLength(*nameInput); }

void NamePanel::OnRandomName() {
  // The list holds text ids and not names, so the suggestion comes in the current language.
  nameInput->SetText(LocalizationManager::GetString(rNameArr[engine::Random::Range(0, rNameArr.Count())]));
}

void NamePanel::OnApplyName() {
  // A refused name leaves the panel open and the save as it was.
  if (!GameConstant::IsVerifyName(nameInput->Text())) return;
  GameData::Instance().SetRestaurantTitle(nameInput->Text());
  DestroySelf();
}
