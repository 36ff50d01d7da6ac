#include "ui/guide/GuiPanel.h"

#include "data/config/GameConstant.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/StoryRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/controls/InputWidgets.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/scene/SceneObjectUtility.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/items/PropsManager.h"
#include "online/ads/ADMgr.h"
#include "ui/home/SettingPanel.h"
#include "ui/story/PageReading.h"
#include "ui/story/PlotPanel.h"

namespace {

constexpr std::string_view kHollowOut = "HollowOut";
constexpr std::string_view kNameInput = "nameInput";  // the name field of the naming panel

}  // namespace

void GuiPanel::Describe(engine::Type<GuiPanel>& type) {
  using Self = GuiPanel;
  type.Base<BaseUI>()
      .Required("background", &Self::background)
      .Required("plotNode", &Self::plotNode)
      .Required("maskNode", &Self::maskNode)
      .Required("contentText", &Self::contentText)
      .Required("tipsText", &Self::tipsText)
      .Required("nameText", &Self::nameText)
      .Required("adBtn", &Self::adBtn)
      .Required("adDoubleBtn", &Self::adDoubleBtn)
      .Required("choose", &Self::choose)
      .Required("roleAnimsList", &Self::roleAnimsList)
      .Required("optionList", &Self::optionList)
      .Field("caret", &Self::caret)
      .Field("talkRate", &Self::talkRate)
      .Field("talkSpeedRate", &Self::talkSpeedRate)
      .Action("OnClickMask", &Self::OnClickMask)
      .Action("OnSwitchSpeed", &Self::OnSwitchSpeed)
      .Action("GetReward", &Self::GetReward)
      .Action("GetAdReward", &Self::GetAdReward);
}

void GuiPanel::OnShow(const std::any&) {
  HideNodes();
  SetRaycast(false);
  GuideManager::Instance().SetPanel(*this);
  game::update().Add(this);
}

void GuiPanel::OnHide() {
  roleAnimsList->ClearDishess();
  Unhook();
  game::update().Remove(this);
}

void GuiPanel::HideNodes() {
  plotNode->SetActive(false);
  maskNode->SetActive(false);
  choose->SetActive(false);
  tipsText->GetNode().SetActive(false);
}

void GuiPanel::SetRaycast(bool isOn) { background->SetActive(isOn); }

void GuiPanel::SetGuideOptionData(const GuideManager::GuideOption& option) {
  guideOption = &option;
  currStepIndex = -1;
  currStep = nullptr;
  isAside = false;
  allowFor = 0;
  allowedPanels = option.panelHashSet;
  allowedPanels.insert(PanelName());
  for (const GuideManager::GuideStep& step : option.guideSteps) {
    if (!step.panelName.empty()) allowedPanels.insert(step.panelName);
  }
  NextStep();
}

void GuiPanel::NextStep() {
  SetRaycast(true);
  Unhook();
  ++currStepIndex;
  GuideManager::Instance().TrackGuide(*guideOption, currStepIndex);
  // The last step's mask goes as well, or it would stay up under the next guide's.
  if (currStep) {
    if (const engine::Ref<engine::Node> mask = StepMask(*currStep)) mask->SetActive(false);
  }
  if (!guideOption->guideSteps.HasIndex(currStepIndex)) {
    currStep = nullptr;
    return GuideManager::Instance().RecordGuide(*guideOption);
  }
  BeginStep(guideOption->guideSteps[currStepIndex]);
}

void GuiPanel::BeginStep(const GuideManager::GuideStep& step) {
  currStep = &step;
  currStories.clear();
  if (step.storysId <= 0) return ShowMask();
  ShowTalk(step.storysId);
}

void GuiPanel::ShowTalk(int talkId) {
  GameDataHelp::Instance().GetStoryConfigsBySubId(talkId, currStories);
  plotNode->SetActive(true);
  maskNode->SetActive(false);
  currentPage = -1;
  maxPage = currStories.Count();
  talkStr.clear();
  charIndex = 0;
  currentSpeedIndex = 0;
  OnNext();
}

void GuiPanel::OnClickMask() {
  if (currentPage < 0 || currentPage >= maxPage) return;
  // The first tap writes out the words being typed, also on a page that ends in answers; only a later one, once the
  // words have been out for a moment, turns the page.
  if (charIndex < talkStr.size()) return TypeUpTo(talkStr.size());
  if (Page().option.empty() && !reading.Holds()) OnNext();
}

void GuiPanel::OnNext() {
  ++currentPage;
  if (currentPage < maxPage) return RefreshUI();
  ShowMask();
}

void GuiPanel::RefreshUI() {
  nameText->SetText(PlotRole::ShowSpeakers(*roleAnimsList, Page()));
  choose->SetActive(false);
  adDoubleBtn->SetActive(false);
  tipsText->GetNode().SetActive(Page().tips > 0);
  if (Page().tips > 0) tipsText->SetTextId(Page().tips);
  talkStr = Korvel::LocalizationManager::GetString(Page().talk);
  // Her first letter comes with her box, which never stands empty.
  typing.Restart();
  TypeUpTo(typing.Type(talkStr, 0, 0, talkRate));
}

void GuiPanel::TypeUpTo(size_t length) {
  charIndex = length;
  contentText->SetText(talkStr.substr(0, length));
  const bool isWrittenOut = length == talkStr.size();
  if (isWrittenOut) reading.WrittenOut();
  PageReading::ShowCaret(caret, isWrittenOut && !reading.Holds(), Page());
  if (isWrittenOut) ShowOpention();
}

void GuiPanel::OnSwitchSpeed() { SetTalkSpeed((currentSpeedIndex + 1) % talkSpeedRate.Count()); }

void GuiPanel::ShowOpention() {
  const bool hasOptions = !Page().option.empty();
  choose->SetActive(hasOptions);
  if (hasOptions) adBtn->SetActive(Page().ad > 0);
  adDoubleBtn->SetActive(Page().ad_double > 0);
  PlotOptionCell::ShowOptions(optionList, Page());
}

void GuiPanel::GetReward(int option) {
  GrantAndGoOn({Page().option_reward[2 * option], Page().option_reward[2 * option + 1]});
}

void GuiPanel::GetAdReward() {
  const auto onEnd = [this](bool watched, ADId) {
    if (watched) GrantAndGoOn(PlotOptionCell::AdRewards(Page()));
  };
  ADMgr::Instance().OnRewardAd(ADId::TaskReward, "video_story_task", {this, onEnd});
}

void GuiPanel::GrantAndGoOn(const engine::List<int>& rewards) {
  AllowWhatComes();
  PropsManager::Instance().ShowGetEverythingPanel(rewards);
  NextStep();
}

void GuiPanel::ShowMask() {
  SetRaycast(false);
  plotNode->SetActive(false);
  maskNode->SetActive(true);
  maskShownAt = engine::Time::RealNow();
  if (const engine::Ref<engine::Node> mask = StepMask(*currStep)) mask->SetActive(true);
}

engine::Ref<engine::Node> GuiPanel::StepMask(const GuideManager::GuideStep& step) const {
  return step.maskTrans.empty() ? nullptr : maskNode->Find(step.maskTrans);
}

bool GuiPanel::UpdateCover() {
  if (!guideOption || guideOption->panelHashSet.empty()) return true;
  const engine::List<std::string> shown = Korvel::UIManager::Instance().GetCurrentShowPanel();
  if (allowFor > 0) {
    allowFor -= engine::Time::DeltaTime();
    allowedPanels.insert(shown.begin(), shown.end());
  }
  const bool isCovered = !GuideManager::CheckPanelList(shown, allowedPanels);
  if (isCovered == isAside) return !isAside;
  isAside = isCovered;
  if (isAside) {
    wasRaycast = background->IsActiveSelf();
    wasTalking = plotNode->IsActiveSelf();
    wasMasking = maskNode->IsActiveSelf();
    background->SetActive(false);
    plotNode->SetActive(false);
    maskNode->SetActive(false);
  } else {
    background->SetActive(wasRaycast);
    plotNode->SetActive(wasTalking);
    maskNode->SetActive(wasMasking);
  }
  return !isAside;
}

void GuiPanel::OnUpdate() {
  if (!UpdateCover()) return;
  if (plotNode->IsActiveSelf() && currentPage >= 0 && currentPage < maxPage) {
    if (charIndex < talkStr.size()) {
      const double seconds = engine::Time::DeltaTime() * static_cast<double>(talkSpeedRate[currentSpeedIndex]);
      if (const size_t shown = typing.Type(talkStr, charIndex, seconds, talkRate); shown != charIndex) TypeUpTo(shown);
    } else {
      // The caret comes once a tap turns the page, a moment after the words.
      PageReading::ShowCaret(caret, !reading.Holds(), Page());
    }
  }
  if (maskNode->IsActiveSelf() && currStep) UpdateMask();
}

void GuiPanel::UpdateMask() {
  const GuideManager::GuideStep& step = *currStep;
  switch (step.reachType) {
    case GuideReachType::OpenPanel:
      if (CheckPanelIsOpen(step.panelName)) NextStep();
      break;
    case GuideReachType::None:
      // Only a press on the mask counts: one that went down before the mask came was aimed at something else.
      if (engine::Input::PointerWentUp() && engine::Time::RealNow() - engine::Input::SecondsSincePress() >= maskShownAt)
        NextStep();
      break;
    case GuideReachType::ButtonClick: {
      const engine::Ref<engine::Node> found = FindTransform(step.panelName, step.findTrans);
      const bool isShown = found && found->IsActiveInHierarchy();
      // A hole over nothing would hold every other tap: the mask waits, out of the way, until its button shows.
      const engine::Ref<engine::Node> mask = StepMask(step);
      if (mask) mask->SetActive(isShown);
      if (!isShown) return WaitForTarget(step);
      targetGoneFor = 0;
      if (const engine::Ref<engine::Node> hole = mask ? mask->Find(kHollowOut) : nullptr) {
        hole->SetPosition(engine::Vec2(found->GetRect()->WorldRect().Center()));
      }
      HookClick(*found);
      break;
    }
    case GuideReachType::GiveFoods:
      AllowWhatComes();
      FoodManager::ShowFoodItemPanel(GameConstant::Instance().Onlv1UnlockFoodIds());
      NextStep();
      break;
    case GuideReachType::ShowEditNamePanel:
      AllowWhatComes();
      Korvel::UIManager::Instance().Show<NamePanel>();
      NextStep();
      break;
    case GuideReachType::EditNameDone:
      if (const engine::Ref<engine::Node> found = FindTransform(step.panelName, step.findTrans)) {
        targetGoneFor = 0;
        const engine::Ref<engine::Node> input = FindTransform(step.panelName, std::string(kNameInput));
        if (input) HookClick(*found, input->GetComponentInChildren<engine::TextInput>());
      } else {
        return WaitForTarget(step);
      }
      break;
    case GuideReachType::JumpNext: NextStep(); break;
    case GuideReachType::MarketLevel:
      if (GameData::Instance().GetMarketLevel() > 1) NextStep();
      break;
    case GuideReachType::HomeArrowOpen:
      game::event().Send(MsgType::HomeArrowOpen);
      NextStep();
      break;
  }
}

void GuiPanel::WaitForTarget(const GuideManager::GuideStep& step) {
  Unhook();
  // The player has left the panel that the step points into, say with the back key: the guide cannot go on from
  // here and steps aside, to be offered again from its start, rather than hold the story behind it.
  if (Korvel::UIManager::Instance().FindUI(step.panelName)) return void(targetGoneFor = 0);
  targetGoneFor += engine::Time::DeltaTime();
  if (targetGoneFor >= kTargetGoneSeconds) {
    targetGoneFor = 0;
    GuideManager::Instance().PutOff(*guideOption);
  }
}

void GuiPanel::HookClick(engine::Node& node, engine::Ref<engine::TextInput> nameInput) {
  if (hookedNode.Get() == &node) return;
  Unhook();
  hookedNode = &node;
  hookedInput = nameInput;
  hookedButton = node.GetComponent<engine::Button>();
  if (hookedButton) return hookedButton->onClick.Add({this, &GuiPanel::OnHookedClick});
  // Any other node is made to hear taps, unless code already hears them there.
  if (node.GetComponent<Korvel::EventListen>()) return;
  hookedListen = node.AddComponent<Korvel::EventListen>();
  hookedListen->SetButtonClick({this, &GuiPanel::OnHookedClick});
}

void GuiPanel::OnHookedClick() {
  // The naming panel may have closed in the same tap; its field still holds the name.
  if (hookedInput && !GameConstant::IsVerifyName(hookedInput->Text())) return;
  AllowWhatComes();
  NextStep();
}

void GuiPanel::Unhook() {
  if (hookedButton) hookedButton->onClick.Remove({this, &GuiPanel::OnHookedClick});
  hookedButton = nullptr;
  if (hookedListen) hookedListen->Destroy();
  hookedListen = nullptr;
  hookedNode = nullptr;
  hookedInput = nullptr;
}

bool GuiPanel::CheckPanelIsOpen(const std::string& name) {
  showsPanel = Korvel::UIManager::Instance().GetCurrentShowPanel();
  return showsPanel.Contains(name);
}

engine::Ref<engine::Node> GuiPanel::FindTransform(const std::string& panel, const std::string& path) const {
  const engine::Ref<Korvel::BaseUI> shown = Korvel::UIManager::Instance().FindUI(panel);
  if (!shown) return nullptr;
  // A path from the panel's root, or the name of a node anywhere in it, as frames nest their content.
  const engine::Ref<engine::Node> found = shown->GetNode().Find(path);
  return found ? found : Korvel::SceneObjectUtility::FindChildByName(shown->GetNode(), path);
}
