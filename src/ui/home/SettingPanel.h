#pragma once

#include "data/localization/LocalizationManager.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Dropdown;
class Label;
class TextInput;
class Toggle;
}  // namespace engine

// Sound, music, language and the restaurant's name, and what support needs to know about the player.
class SettingPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<SettingPanel>& type);

  void OnShow(const std::any&) override;

  void MusicSwtich(bool on);
  void SoundSwtich(bool on);
  void OnBgmChanged();
  void OnLanguageChange();
  // A restaurant that still bears the name it started with is named for free.
  void OnNameRestaurant();
  void ShowRenamePanel();
  void HideRenamePanel();
  // The back key closes the rename or the quit box when one is open, and the panel otherwise.
  void OnBackKey();
  void OnNameValueChange();
  void ApplyNewName();
  void OnCopyUdid();
  void OnOpenUrl();
  // The feedback page, at the address that `url` sets.
  void OnFBEnglish();
  // Asks whether to quit.
  void OnQuit();
  void HideQuitBox();
  void OnQuitConfirmed();

 private:
  void ShowChannel();
  void ListMusic();
  void ListLanguages();

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Node> nameBtn;    // while the restaurant has its first name
  engine::Ref<engine::Node> renameBtn;  // once it has another
  engine::Ref<engine::Toggle> musicToggle;
  engine::Ref<engine::Toggle> soundToggle;
  engine::Ref<engine::Dropdown> bgmDropdown;
  engine::Ref<engine::Dropdown> langDropdown;
  engine::Ref<engine::Node> langTips;
  engine::Ref<engine::Label> versionText;
  engine::Ref<engine::Label> udidText;
  engine::Ref<engine::Label> channelText;
  engine::Ref<engine::Node> rnTrans;
  engine::Ref<engine::TextInput> rnInputField;
  std::string url;  // the link of the feedback button; none hides it
  engine::Ref<engine::Node> feedbackBtn;
  engine::Ref<engine::Node> quitBox;  // asks before the game closes
  engine::List<std::pair<std::string, Korvel::Language>> languages;
};

// Asks a new player for the restaurant's name.
class NamePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<NamePanel>& type);

  void OnShow(const std::any&) override;
  void OnNameValueChange();
  void OnRandomName();
  void OnApplyName();

 private:
  engine::Ref<engine::TextInput> nameInput;
  engine::List<int> rNameArr;  // text ids of suggested names
};
