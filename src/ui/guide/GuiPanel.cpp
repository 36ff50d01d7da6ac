#include "ui/guide/GuiPanel.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "data/config/GameConstant.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/StoryRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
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
#include "ui/widgets/CheckList.h"

namespace {

constexpr std::string_view kHollowOut = "HollowOut";
constexpr std::string_view kNameInput = "nameInput";  // the name field of the naming panel
constexpr std::string_view kSpotHand = "hand";
constexpr std::string_view kSpotWord = "tap";
constexpr float kSpotRoom = 16;  // canvas units of light around the button
constexpr float kHandGap = 4;    // between the button's edge and the tip of the finger

// The hand beside the spot's button: where its middle stands, how it is turned (the picture points right) and
// mirrored, and what it and its word cover.
struct SpotPose {
  engine::Vec2 hand;
  float turn = 0;
  engine::Vec2 flip{1, 1};
  engine::Rect handRect, wordRect;
};

enum class SpotSide { Below, Above, Left, Right };

// Where the word stands by the hand: past its wrist, away from the button, or beside the hand on either side.
enum class WordPlace { Past, BesideBefore, BesideAfter };

// Beside `target` (world units), for a hand of `hand` as its picture stands and a word of `word`. `along` moves the
// hand along that side, from its middle (0) to as far as its ends let it (-1, 1), where a button is wider or taller
// than the hand.
SpotPose PoseOn(SpotSide side, const engine::Rect& target, engine::Vec2 hand, engine::Vec2 word, float gap, float along,
                WordPlace place) {
  const engine::Vec2 upright{hand.y, hand.x};
  const bool across = side == SpotSide::Below || side == SpotSide::Above;
  const engine::Vec2 room = glm::max((target.Size() - (across ? upright : hand)) / 2.0f, engine::Vec2(0, 0));
  const engine::Vec2 middle =
      target.Center() + (across ? engine::Vec2(along * room.x, 0) : engine::Vec2(0, along * room.y));
  SpotPose pose;
  switch (side) {
    case SpotSide::Below:
      pose.hand = {middle.x, target.min.y - gap - upright.y / 2};
      pose.turn = 90;
      break;
    case SpotSide::Above:
      pose.hand = {middle.x, target.max.y + gap + upright.y / 2};
      pose.turn = 270;
      pose.flip = {1, -1};
      break;
    case SpotSide::Left: pose.hand = {target.min.x - gap - hand.x / 2, middle.y}; break;
    case SpotSide::Right:
      pose.hand = {target.max.x + gap + hand.x / 2, middle.y};
      pose.flip = {-1, 1};
      break;
  }
  const engine::Rect at = pose.handRect = engine::Rect::FromCenter(pose.hand, across ? upright : hand);
  engine::Vec2 wordAt{0, 0};
  if (across) {
    // Past the wrist, below or above it; or beside the hand's far half, on the left or the right.
    const bool below = side == SpotSide::Below;
    const float far = below ? at.min.y + at.Height() / 4 : at.max.y - at.Height() / 4;
    switch (place) {
      case WordPlace::Past: wordAt = {at.Center().x, below ? at.min.y - word.y / 2 : at.max.y + word.y / 2}; break;
      case WordPlace::BesideBefore: wordAt = {at.min.x - word.x / 2, far}; break;
      case WordPlace::BesideAfter: wordAt = {at.max.x + word.x / 2, far}; break;
    }
  } else {
    // Under the hand, over it, or out past its wrist.
    const bool left = side == SpotSide::Left;
    switch (place) {
      case WordPlace::Past: wordAt = {at.Center().x, at.min.y - word.y / 2}; break;
      case WordPlace::BesideBefore: wordAt = {at.Center().x, at.max.y + word.y / 2}; break;
      case WordPlace::BesideAfter:
        wordAt = {left ? at.min.x - word.x / 2 : at.max.x + word.x / 2, at.Center().y};
        break;
    }
  }
  pose.wordRect = engine::Rect::FromCenter(wordAt, word);
  return pose;
}

float Area(const engine::Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

// What the hand would hide there: off the screen worst, then another button or the button's own words, then other
// words, and last the restaurant itself, where the interface leaves it in sight: a hand over a bar or a frame hides
// less than one over the kitchen.
struct SpotCover {
  engine::Rect screen;
  std::vector<engine::Rect> buttons, ownWords, words, panes;

  float Of(const SpotPose& pose) const {
    float cost = 0;
    for (const engine::Rect& part : {pose.handRect, pose.wordRect}) {
      cost += 1000 * (Area(part) - Area(part.Intersection(screen)));
      for (const engine::Rect& button : buttons) cost += 100 * Area(part.Intersection(button));
      for (const engine::Rect& own : ownWords) cost += 100 * Area(part.Intersection(own));
      for (const engine::Rect& other : words) cost += 50 * Area(part.Intersection(other));
      cost += 0.5f * OverTheWorld(part);
    }
    return cost;
  }

  // The share of `part` under which the interface shows nothing, by samples, as an area.
  float OverTheWorld(const engine::Rect& part) const {
    constexpr int kSamples = 5;
    int open = 0;
    for (int i = 0; i < kSamples; ++i) {
      for (int j = 0; j < kSamples; ++j) {
        const engine::Vec2 point = part.min + part.Size() * engine::Vec2((i + 0.5f) / kSamples, (j + 0.5f) / kSamples);
        const bool covered = std::ranges::any_of(panes, [&](const engine::Rect& pane) { return pane.Contains(point); });
        open += covered ? 0 : 1;
      }
    }
    return Area(part) * static_cast<float>(open) / (kSamples * kSamples);
  }
};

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
  knewFeature = GuideManager::WasFeatureUsed(option.id);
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
  // To a player who has used the feature already, she says only what may be new to them.
  const int talk = knewFeature && step.knownStorysId > 0 ? step.knownStorysId : step.storysId;
  if (talk <= 0) return ShowMask();
  ShowTalk(talk);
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
  PlaceSpeakers();
  choose->SetActive(false);
  adDoubleBtn->SetActive(false);
  tipsText->GetNode().SetActive(Page().tips > 0);
  if (Page().tips > 0) tipsText->SetTextId(Page().tips);
  talkStr = Korvel::LocalizationManager::GetString(Page().talk);
  // Her first letter comes with her box, which never stands empty.
  typing.Restart();
  TypeUpTo(typing.Type(talkStr, 0, 0, talkRate));
}

void GuiPanel::PlaceSpeakers() {
  // Her box's left end, as the story's box lays it: the speakers a little taller than the box, the words beside them.
  static const SpeakersLayout kInBox{{34, 196}, {-34, 636}, {280, 440}, {300, 90}, {290, 0}};
  static constexpr std::array<std::string_view, 6> kHomeScreen{"HomePanel", "HudPanel", "HudsPanel",
                                                               "Toast",     "GuiPanel", "PlayerLevelDetailPanel"};
  engine::RectTransform& row = *roleAnimsList->GetNode().GetRect();
  engine::RectTransform& words = *contentText->GetNode().GetRect();
  const engine::Ref<engine::Node> speaker = nameText->GetNode().Parent();
  if (!aboveBox) {
    const engine::Vec2 cell = roleAnimsList->ItemList().empty()
                                  ? kInBox.cell
                                  : roleAnimsList->ItemList().front()->GetNode().GetRect()->SizeDelta();
    aboveBox = SpeakersLayout{row.OffsetMin(), row.OffsetMax(), cell, words.OffsetMin(),
                              speaker ? speaker->GetRect()->AnchoredPosition() : kInBox.speaker};
  }
  const engine::List<std::string> shown = Korvel::UIManager::Instance().GetCurrentShowPanel();
  const bool overAPanel = std::ranges::any_of(
      shown, [](const std::string& name) { return std::ranges::find(kHomeScreen, name) == kHomeScreen.end(); });
  SpeakersLayout layout = overAPanel ? kInBox : *aboveBox;
  if (overAPanel) layout.speaker.y = aboveBox->speaker.y;  // her name moves along the box's top edge
  row.SetOffsets(layout.rowMin, layout.rowMax);
  for (const engine::Ref<CheckListItem>& cell : roleAnimsList->ItemList())
    cell->GetNode().GetRect()->SetSizeDelta(layout.cell);
  words.SetOffsetMin(layout.wordsMin);
  if (speaker) speaker->GetRect()->SetAnchoredPosition(layout.speaker);
  // In the box she stands in front of it; above it, behind its top edge and her name.
  engine::Node& roles = roleAnimsList->GetNode();
  if (const engine::Ref<engine::Node> box = contentText->GetNode().Parent();
      box && (roles.SiblingIndex() < box->SiblingIndex()) == overAPanel)
    roles.SetSiblingIndex(box->SiblingIndex());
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
      if (const engine::Ref<engine::Node> hole = mask ? mask->Find(kHollowOut) : nullptr) LaySpot(*hole, *found);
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

void GuiPanel::LaySpot(engine::Node& hole, engine::Node& target) {
  const engine::Rect button = target.GetRect()->WorldRect();
  if (hookedNode.Get() == &target && button == spotLaidFor) return;
  spotLaidFor = button;
  const float unit = std::max(glm::length(hole.LocalToWorld().x), 1e-6f);  // world units per canvas unit
  hole.SetPosition(button.Center());
  hole.GetRect()->SetSizeDelta(button.Size() / unit + 2 * kSpotRoom);
  const engine::Ref<engine::Node> hand = hole.Find(kSpotHand);
  const engine::Ref<engine::Node> word = hole.Find(kSpotWord);
  if (!hand || !word) return;

  SpotCover cover;
  cover.screen = GetNode().GetRect()->WorldRect();
  // Back to front: a button or words under a window drawn after them, such as the home screen's under the reviews, are
  // not in sight and may be covered.
  const std::vector<engine::Canvas::Item> items = engine::Canvas::AllItems();
  std::vector<std::pair<const engine::Node*, engine::Rect>> windows;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    engine::Widget* widget = item->widget;
    if (!widget || item->context.alpha <= 0) continue;
    const engine::Node& node = widget->GetNode();
    if (node.IsUnder(GetNode())) continue;  // the guide's own
    const engine::Rect shown = widget->GetRect().WorldRect().Intersection(item->context.clip);
    if (shown.IsEmpty()) continue;
    const bool isOwn = node.IsUnder(target);
    const bool inSight = std::ranges::none_of(windows, [&](const auto& window) {
      return !window.first->IsUnder(node) && window.second.Contains(shown.min) && window.second.Contains(shown.max);
    });
    if (const auto* label = dynamic_cast<engine::Label*>(widget)) {
      // Where its letters stand, not the whole of its box, which may run on far past them.
      const engine::Rect letters = node.LocalToWorld().Bounds(label->TextBox()).Intersection(shown);
      if (inSight && !label->Text().empty()) (isOwn ? cover.ownWords : cover.words).push_back(letters);
    } else if (dynamic_cast<engine::Selectable*>(widget) && !isOwn && !target.IsUnder(node)) {
      if (inSight) cover.buttons.push_back(shown);
    } else if (dynamic_cast<engine::Image*>(widget) && Area(shown) < 0.5f * Area(cover.screen)) {
      cover.panes.push_back(shown);  // a bar, a frame or a picture; not a veil over the whole screen
      if (item->context.alpha > 0.9f) windows.emplace_back(&node, shown);
    }
  }
  const engine::Vec2 handSize = hand->GetRect()->LocalRect().Size() * unit;
  const engine::Vec2 wordSize = word->GetRect()->LocalRect().Size() * unit;
  SpotPose best;
  float bestCost = -1;
  for (const SpotSide side : {SpotSide::Below, SpotSide::Above, SpotSide::Left, SpotSide::Right}) {
    for (const float along : {0.0f, -1.0f, 1.0f}) {
      for (const WordPlace place : {WordPlace::Past, WordPlace::BesideBefore, WordPlace::BesideAfter}) {
        const engine::Rect around = button.Expanded(kSpotRoom * unit);
        const SpotPose pose = PoseOn(side, around, handSize, wordSize, kHandGap * unit, along, place);
        const float cost = cover.Of(pose);
        if (bestCost < 0 || cost < bestCost) bestCost = cost, best = pose;
      }
    }
  }
  hand->SetPosition(best.hand);
  hand->SetLocalEulerAngles({0, 0, best.turn});
  hand->SetLocalScale({best.flip.x, best.flip.y, 1});
  word->SetPosition(best.wordRect.Center());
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
