#pragma once

#include "data/config/rows/BaseConfig.h"
#include "framework/ui/panels/BaseUI.h"
#include "ui/guide/ParallelGuides.h"

namespace engine {
class Button;
class Label;
class TextInput;
}  // namespace engine
namespace Korvel {
class EventListen;
struct StoryConfig;
}  // namespace Korvel
class CheckList;
class PlotOptionCell;

// Where a parallel guide runs: the guide character's talk, typed out page by page with its answers and rewards, and
// then a mask with a hole that waits for the player to open a panel, press a button or name the restaurant.
class GuiPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<GuiPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;

  void SetGuideOptionData(const GuideManager::GuideOption& option);
  void HideNodes();
  // Whether the panel swallows every tap.
  void SetRaycast(bool isOn);
  // A tap on the talk: finishes the typing, or turns the page when it offers no answers.
  void OnClickMask();
  void OnSwitchSpeed();
  void SetTalkSpeed(int index) { currentSpeedIndex = index; }
  void GetReward(int option);
  void GetAdReward();

  void OnUpdate();
  // For the tests: the page being typed, and how much of it shows.
  const std::string& TalkStr() const { return talkStr; }
  size_t CharIndex() const { return charIndex; }
  int CurrentStepIndex() const { return currStepIndex; }

 private:
  void NextStep();
  void BeginStep(const GuideManager::GuideStep& step);
  void ShowTalk(int talkId);
  void OnNext();
  void RefreshUI();
  void TypeUpTo(size_t length);
  void ShowOpention();
  void ShowMask();
  void UpdateMask();
  void GrantAndGoOn(const engine::List<int>& rewards);
  // Makes a tap on `node` go on to the next step; with `nameInput`, only while that holds a valid name.
  void HookClick(engine::Node& node, engine::Ref<engine::TextInput> nameInput = {});
  void OnHookedClick();
  void Unhook();
  bool CheckPanelIsOpen(const std::string& name);
  engine::Ref<engine::Node> FindTransform(const std::string& panel, const std::string& path) const;
  engine::Ref<engine::Node> StepMask(const GuideManager::GuideStep& step) const;
  const Korvel::StoryConfig& Page() const { return *currStories[currentPage]; }

  engine::Ref<engine::Node> background, plotNode, maskNode, adBtn, adDoubleBtn, choose;
  engine::Ref<engine::Label> contentText, tipsText, nameText;
  engine::Ref<CheckList> roleAnimsList;
  engine::List<engine::Ref<PlotOptionCell>> optionList;
  float talkRate = 0.1f;  // seconds for each letter
  engine::List<float> talkSpeedRate{1};

  const GuideManager::GuideOption* guideOption = nullptr;
  int currStepIndex = -1;
  const GuideManager::GuideStep* currStep = nullptr;
  Korvel::RowList<Korvel::StoryConfig> currStories;
  int currentSpeedIndex = 0;
  int currentPage = -1;
  int maxPage = 0;
  std::string talkStr;
  size_t charIndex = 0;  // bytes shown
  float t = 0;           // until the next letter
  engine::List<std::string> showsPanel;
  engine::Ref<engine::Button> hookedButton;
  engine::Ref<Korvel::EventListen> hookedListen;  // added to a node that has no button, for as long as it is hooked
  engine::Ref<engine::Node> hookedNode;
  engine::Ref<engine::TextInput> hookedInput;
};
