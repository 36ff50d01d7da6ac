#pragma once

#include <optional>

#include "data/config/rows/BaseConfig.h"
#include "engine/core/Math.h"
#include "framework/ui/panels/BaseUI.h"
#include "ui/guide/ParallelGuides.h"
#include "ui/story/PageReading.h"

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
  // A tap on the talk: finishes the typing, or else turns the page when it offers no answers, never both.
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
  bool IsAside() const { return isAside; }

 private:
  void NextStep();
  void BeginStep(const GuideManager::GuideStep& step);
  void ShowTalk(int talkId);
  void OnNext();
  void RefreshUI();
  // Over the home screen she stands above her box, in the room; over a panel she stands in its left end beside her
  // words, as in her story's box, so that what she speaks of on the panel stays in sight.
  void PlaceSpeakers();
  void TypeUpTo(size_t length);
  void ShowOpention();
  void ShowMask();
  void UpdateMask();
  void GrantAndGoOn(const engine::List<int>& rewards);
  // Makes a tap on `node` go on to the next step; with `nameInput`, only while that holds a valid name.
  void HookClick(engine::Node& node, engine::Ref<engine::TextInput> nameInput = {});
  void OnHookedClick();
  // Fits the hole to the button and lays the hand and its word beside it, on the side where they cover neither the
  // button's own words nor another button and stay on the screen; laid again only when the button moves.
  void LaySpot(engine::Node& hole, engine::Node& target);
  void Unhook();
  // The step's button is not to be seen; its panel gone for long, the guide is put off.
  void WaitForTarget(const GuideManager::GuideStep& step);
  // Puts the guide aside while a panel that it did not lead to shows over it, such as a story or a reward, and brings
  // it back as it was once that has gone: a guide never waits on a target that the player cannot tap. False while
  // aside.
  bool UpdateCover();
  // What the guide's own steps show next, such as the panel that its button opens, does not put it aside.
  void AllowWhatComes() { allowFor = kAllowSeconds; }
  bool CheckPanelIsOpen(const std::string& name);
  engine::Ref<engine::Node> FindTransform(const std::string& panel, const std::string& path) const;
  engine::Ref<engine::Node> StepMask(const GuideManager::GuideStep& step) const;
  const Korvel::StoryConfig& Page() const { return *currStories[currentPage]; }

  engine::Ref<engine::Node> background, plotNode, maskNode, adBtn, adDoubleBtn, choose, caret;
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
  PageTyping typing;
  PageReading reading;
  engine::List<std::string> showsPanel;
  engine::Ref<engine::Button> hookedButton;
  engine::Ref<Korvel::EventListen> hookedListen;  // added to a node that has no button, for as long as it is hooked
  engine::Ref<engine::Node> hookedNode;
  engine::Ref<engine::TextInput> hookedInput;
  engine::Rect spotLaidFor{};  // where the button stood when the spot was last laid

  static constexpr float kAllowSeconds = 0.5f;
  static constexpr float kTargetGoneSeconds = 1.0f;
  double maskShownAt = 0;               // real time
  float targetGoneFor = 0;              // seconds for which the step's panel has not shown
  std::set<std::string> allowedPanels;  // besides these, any panel that shows puts the guide aside
  float allowFor = 0;                   // seconds for which panels that show are the guide's own
  bool isAside = false;
  bool wasRaycast = false, wasTalking = false, wasMasking = false;
  bool knewFeature = false;  // the player had used the guide's feature before it began
  // Where the template puts the speakers and the words: above the box, over the room.
  struct SpeakersLayout {
    engine::Vec2 rowMin, rowMax, cell, wordsMin, speaker;
  };
  std::optional<SpeakersLayout> aboveBox;
};
