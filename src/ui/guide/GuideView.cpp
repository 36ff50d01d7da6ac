#include "ui/guide/GuideView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/config/ConfigTables.h"
#include "data/config/rows/GuideRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiFigure.h"
#include "engine/core/PerRun.h"
#include "engine/core/TapAnswer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"
#include "framework/assets/Assets.h"
#include "framework/core/TypeNames.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/ui/controls/InputWidgets.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "game/guide/GuideDebug.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideStep.h"
#include "game/guide/GuideTargetManager.h"

namespace Core {

namespace {

struct ViewSlot {
  engine::Ref<GuideView> instance;
};

engine::Ref<GuideView>& Stored() { return engine::PerRun<ViewSlot>().instance; }

constexpr int kPointsText = 2085006;  // "tap where she points"
constexpr int kSpeaksText = 2085007;  // "she is speaking"
constexpr float kHintSeconds = 2.5f;
constexpr float kHintPunchSeconds = 0.35f;
// Later and Skip of a step without Rosa's words: at the right, over where her box stands.
constexpr engine::Vec2 kButtonsAlone{-40, 616};

// The part of a target's node that says by itself when the player has acted on it, or null.
IGuideHandleAction* HandleActionOn(const engine::Node& node) {
  for (const std::unique_ptr<engine::Component>& component : node.Components()) {
    if (auto* action = dynamic_cast<IGuideHandleAction*>(component.get())) return action;
  }
  return nullptr;
}

// Rosa's words in her box, the guider kind of dialogue.
engine::Ref<IGuideDialogue> Guider(const engine::List<engine::Ref<IGuideDialogue>>& dialogues) {
  for (const engine::Ref<IGuideDialogue>& dialogue : dialogues) {
    if (dialogue->Type() == EGuideDialogue::Guider) return dialogue;
  }
  return nullptr;
}

engine::Ref<engine::RectTransform> GuiderBox(const engine::List<engine::Ref<IGuideDialogue>>& dialogues) {
  const engine::Ref<IGuideDialogue> guider = Guider(dialogues);
  return guider ? guider->GetNode().GetRect() : nullptr;
}

// A box anchored at the bottom keeps its lower edge as its height changes.
void SetHeightKeepingBottom(engine::RectTransform& box, float height) {
  const float grows = height - box.SizeDelta().y;
  box.SetSizeDelta({box.SizeDelta().x, height});
  box.SetAnchoredPosition(box.AnchoredPosition() + engine::Vec2(0, grows * box.Pivot().y));
}

}  // namespace

// --- The guide character's words ---

void IGuideDialogue::Describe(engine::Type<IGuideDialogue>& type) {
  type.Base<engine::Component>()
      .Required("txtName", &IGuideDialogue::txtName)
      .Required("txtDesc", &IGuideDialogue::txtDesc)
      .Field("portrait", &IGuideDialogue::portrait);
}

void IGuideDialogue::Show(GuideStep& step) {
  GetNode().SetActive(true);
  stepCfg = step.cfg;
  cfg = game::cfg().GuideDialogueConfig()[stepCfg->guiderDialogueId];
  txtName->SetText(Korvel::LocalizationManager::GetString(cfg->guiderName));
  txtDesc->SetText(Korvel::LocalizationManager::GetString(cfg->language));
  if (portrait) portrait->SetLook(cfg->guider);
  GetNode().GetRect()->SetAnchoredPosition({static_cast<float>(cfg->offsetX), static_cast<float>(cfg->offsetY)});
  OnShow();
}

void GuiderDialogue::OnShow() {
  engine::RectTransform& box = *GetNode().GetRect();
  const engine::RectTransform& words = *txtDesc->GetNode().GetRect();
  if (!restHeight_) restHeight_ = box.SizeDelta().y;
  // The words fill the box but for their margins.
  const float width = box.SizeDelta().x + words.SizeDelta().x;
  const float margins = -words.SizeDelta().y;
  const float needed = std::ceil(margins + txtDesc->ContentHeight(width).value_or(0));
  box.SetLength(1, std::max(*restHeight_, needed));
}

// --- Extra objects of a step ---

void IGuideComp::Show(GuideStep& step) {
  stepId = step.id;
  GetNode().SetActive(true);
  OnShow();
}

void MarketHandMoveComp::OnShow() {
  game::event().Remove(MsgType::MarketMatch, {this, &MarketHandMoveComp::OnMarketMatch});
  game::event().AddOnce(this, MsgType::MarketMatch, {this, &MarketHandMoveComp::OnMarketMatch});
}

void MarketHandMoveComp::OnDisable() { game::event().RemoveAll(this); }

void MarketHandMoveComp::OnMarketMatch() { game::event().Send(Event::EventId::MarketMatchSignal); }

// --- The overlay ---

void GuideView::Describe(engine::Type<GuideView>& type) {
  using Self = GuideView;
  type.Base<engine::Component>()
      .Required("forbidTouch", &Self::forbidTouch)
      .Field("fingerManager", &Self::fingerManager)
      .Required("btnSkip", &Self::btnSkip)
      .Required("btnCloseGuide", &Self::btnCloseGuide)
      .Required("btnScreen", &Self::btnScreen)
      .Field("screenHint", &Self::screenHint)
      .Field("waysHint", &Self::waysHint)
      .Required("compRoot", &Self::compRoot)
      .Required("blockedHint", &Self::blockedHint)
      .Required("blockedText", &Self::blockedText)
      .Field("dim", &Self::dim)
      .Action("OnTapSkipGuide", &Self::OnTapSkipGuide)
      .Action("OnTapBtnCloseGuide", &Self::OnTapBtnCloseGuide)
      .Action("OnTapBtnScreen", &Self::OnTapBtnScreen)
      .Action("OnBackKey", &Self::OnBackKey);
}

engine::Ref<GuideView> GuideView::Instance() { return Stored(); }

void GuideView::Awake() { Stored() = this; }

void GuideView::OnDestroy() {
  RemoveListeners();
  if (Stored().Get() == this) Stored() = nullptr;
}

void GuideView::OnEnable() {
  if (std::exchange(isCollected, true)) return;
  guideDialogues = GetNode().GetComponentsInChildren<IGuideDialogue>(true);
  guideShapes = GetNode().GetComponentsInChildren<IGuideShape>(true);
  guideBehaviors = GetNode().GetComponentsInChildren<IGuideStepBehavior>(true);
  closeGuideUIPenetrate = btnCloseGuide->GetOrAddComponent<GuideUIPenetrate>();
  if (const engine::Ref<engine::Node> row = btnCloseGuide->Parent(); row && row->GetRect())
    buttonsInBox = row->GetRect()->AnchoredPosition();
  // The blocker and the dimmed screen round the hole hold taps back; each such tap is answered.
  forbidTouch->GetOrAddComponent<Korvel::EventListen>()->SetButtonClick({this, &GuideView::OnBlockedTap});
  for (const engine::Ref<IGuideShape>& shape : guideShapes)
    shape->GetNode().GetOrAddComponent<Korvel::EventListen>()->SetButtonClick({this, &GuideView::OnBlockedTap});
  forbidTouch->SetActive(true);
  Reset();
}

engine::Node* GuideView::target() const { return step && step->target ? &step->target->GetNode() : nullptr; }

const Korvel::GuideStepConfig* GuideView::cfg() const { return step ? step->cfg.Get() : nullptr; }

bool GuideView::IsCurrentStep() const { return step && step->id == stepId; }

void GuideView::Show(GuideStep& shown) {
  step = &shown;
  stepId = shown.id;
  UpdateView();
}

void GuideView::DoneStep() {
  if (!IsCurrentStep()) return;
  forbidTouch->SetActive(true);
  step->DoneStep();
}

void GuideView::OnTapBtnScreen() {
  // A finger that went down as the words came was aimed at what stood there before: it does not go on past them.
  // The press is held, and says so: a tap that seemed to do nothing would be tried again, or thought lost.
  const double pressedAt = engine::Time::RealNow() - engine::Input::SecondsSincePress();
  if (pressedAt < wordsShownAt + ArrivalGrace::kGraceSeconds) return ShowBlockedHint(false);
  if (cameByThemselves && ArrivalGrace::IsUnseenBy(pressedAt, wordsShownAt)) return ShowBlockedHint(false);
  // Words that came by themselves are not gone before they are found: a press beside them in their first moments was
  // aimed at the restaurant, and her box says where to tap instead.
  if (cameByThemselves && ArrivalGrace::IsBesideUnread(pressedAt, wordsShownAt, IsPressOnHerWords())) {
    ShowBlockedHint(false);
    return PunchWords();
  }
  if (IsCurrentStep()) step->DoneStep();
}

bool GuideView::IsPressOnHerWords() const {
  for (const engine::Ref<IGuideDialogue>& dialogue : guideDialogues) {
    const engine::Node& node = dialogue->GetNode();
    if (!node.IsActiveSelf() || !node.GetRect()) continue;
    if (engine::UiSpace::ToScreen(node.GetRect()->WorldRect()).Contains(engine::Input::PointerPosition())) return true;
  }
  return !IsShowingWords();  // with no words of hers, any tap is on what the step shows
}

void GuideView::PunchWords() {
  for (const engine::Ref<IGuideDialogue>& dialogue : guideDialogues) {
    engine::Node& node = dialogue->GetNode();
    if (!node.IsActiveSelf()) continue;
    engine::Tweens::PunchScaleAfresh(node, {0.04f, 0.04f, 0}, kHintPunchSeconds);
  }
}

void GuideView::NoteWaysRead() {
  GameData::Any()->SetInt(Data::AnyDataDefine::LessonWaysRead, 1);
  if (waysHint) waysHint->SetActive(false);
}

void GuideView::OnTapSkipGuide() {
  NoteWaysRead();
  const int skipped = stepId;
  GuideManager::Instance().OnGuideEnd();
  GuideManager::Instance().OnSkipGuideEnd(skipped);
}

void GuideView::OnTapBtnCloseGuide() {
  NoteWaysRead();
  GuideManager::Instance().OnGuideEnd();
}

void GuideView::OnBackKey() {
  if (IsCurrentStep() && !step->isForce) OnTapBtnCloseGuide();
}

void GuideView::OnBlockedTap() {
  // Held back while the step's words were on their way: they come now, in answer.
  if (GuideStep& pending = GuideManager::Instance().Step(); pending.IsWaiting() && pending.ui.Get() == this) {
    return pending.ShowNow();
  }
  ShowBlockedHint(IsCurrentStep() && target() && fingerManager && fingerManager->GetNode().IsActiveSelf());
}

void GuideView::ShowBlockedHint(bool points) {
  blockedText->SetText(Korvel::LocalizationManager::GetString(points ? kPointsText : kSpeaksText));
  blockedHint->SetActive(true);
  engine::Tweens::PunchScaleAfresh(*blockedHint, {0.15f, 0.15f, 0}, kHintPunchSeconds);
  game::timer().Cancel(this);
  game::timer().Delay(this, kHintSeconds, {this, [this] { blockedHint->SetActive(false); }});
  if (points) {
    engine::Node& finger = fingerManager->GetNode();
    engine::Tweens::PunchScaleAfresh(finger, {0.3f, 0.3f, 0}, kHintPunchSeconds);
  }
}

void GuideView::DoEnd() {
  behavior = nullptr;
  playedStepId = 0;
  RemoveListeners();
}

void GuideView::Reset() {
  btnSkip->SetActive(false);
  // Until a step shows, the way out would stand alone over the restaurant, about nothing.
  btnCloseGuide->SetActive(false);
  blockedHint->SetActive(false);
  btnScreen->SetActive(false);
  if (screenHint) screenHint->SetActive(false);
  if (waysHint) waysHint->SetActive(false);
  saidFirstLine = false;
  if (dim) dim->SetActive(false);
  forbidTouch->SetActive(true);
  if (fingerManager) fingerManager->Hide();
  for (const engine::Ref<IGuideShape>& shape : guideShapes) shape->GetNode().SetActive(false);
  for (const engine::Ref<IGuideDialogue>& dialogue : guideDialogues) dialogue->GetNode().SetActive(false);
  Assets::DestroyAndClear(guideCompObj);
  playedStepId = 0;
  RemoveListeners();
}

void GuideView::UpdateView() {
  // While a step tells a story, the story's own panel offers the way out; two sets of buttons would only compete.
  const bool tellsStory = step->cfg->storyId > 0;
  blockedHint->SetActive(false);  // what was held back is answered by what shows now
  btnSkip->SetActive(!step->isForce && !tellsStory);
  btnScreen->SetActive(step->isShowBtnScreen);
  if (screenHint) screenHint->SetActive(step->isShowBtnScreen);
  forbidTouch->SetActive(true);
  ShowFinger();
  ShowShape();
  ShowDialogue();
  PlaceButtons();
  // Her words that hold the whole screen dim it, so that nothing under them looks as if a tap would reach it.
  if (dim) dim->SetActive(forbidTouch->IsActiveSelf() && IsShowingWords());
  btnCloseGuide->SetActive(!tellsStory);
  FitBox();
  ShowBehaviour();
  ShowComp();
  // A step drawn again round a target that came late has already told its story and played its actions.
  if (std::exchange(playedStepId, step->id) != step->id) {
    wordsShownAt = engine::Time::RealNow();
    const bool answers =
        engine::TapAnswer::IsAnswering() ||
        (!engine::Input::IsPointerHeld() && engine::Input::SecondsSinceTouch() < ArrivalGrace::kAnswerSeconds);
    cameByThemselves = !answers;
    // Words that come by themselves give a start as they come, so that a player who looks elsewhere sees them come.
    if (cameByThemselves) PunchWords();
    // The first line of a lesson says, at the foot of her box, what Later and Skip do, until the player has used one.
    const bool firstLine = !std::exchange(saidFirstLine, true);
    if (waysHint) {
      waysHint->SetActive(firstLine && OffersAWayOut() && btnCloseGuide->IsActiveSelf() &&
                          GameData::Any()->GetInt(Data::AnyDataDefine::LessonWaysRead) == 0);
    }
    PlayActions();
  }
  UpdateTargetAction();
}

void GuideView::ShowFinger() {
  if (!fingerManager) return;
  // Until its target shows, a step points at nothing rather than at the last step's target.
  fingerManager->GetNode().SetActive(step->isShowFinger && target());
  fingerManager->ShowGuideFinger(*step, target());
}

void GuideView::ShowShape() {
  engine::Ref<IGuideShape> shown;
  for (const engine::Ref<IGuideShape>& shape : guideShapes) {
    shape->GetNode().SetActive(false);
    if (static_cast<int>(shape->Type()) == step->cfg->maskType) shown = shape;
  }
  if (!shown) {
    GuideDebug::LogError("GuideShape",
                         fmt::format("引导窗口的GuideShape节点下，找不到类型为 【{}的遮罩组件】", step->cfg->maskType));
  }
  if (!shown || !target()) return;
  shown->SetTarget(*target(), target()->GetComponent<GuideTargetCollect>().Get());
  closeGuideUIPenetrate->target = shown->HoleTarget();
  forbidTouch->SetActive(false);
}

void GuideView::ShowDialogue() {
  for (const engine::Ref<IGuideDialogue>& dialogue : guideDialogues) dialogue->GetNode().SetActive(false);
  if (step->cfg->guiderDialogueId < 1) return;
  const auto row = game::cfg().GuideDialogueConfig()[step->cfg->guiderDialogueId];
  if (!row) return;
  for (const engine::Ref<IGuideDialogue>& dialogue : guideDialogues) {
    if (static_cast<int>(dialogue->Type()) == row->type) return dialogue->Show(*step);
  }
  GuideDebug::LogError("GuideDialogue",
                       fmt::format("GuidePanel/GuideDialogue节点下，找不到类型 (GuideDialogueConfig.type)为 {} "
                                   "的对话框脚本，请实现逻辑并添加",
                                   row->type));
}

void GuideView::PlaceButtons() {
  // "Later" and "Skip" belong to Rosa's words, in the top corner of her box wherever it stands. A step that has no
  // words of hers has them alone at the right, over where her box stands.
  const engine::Ref<engine::RectTransform> box = GuiderBox(guideDialogues);
  const engine::Ref<engine::Node> row = btnCloseGuide->Parent();
  const bool inBox = box && box->GetNode().IsActiveSelf();
  const engine::Ref<engine::Node> home = inBox ? box->GetNode() : engine::Ref<engine::Node>(&GetNode());
  if (!row || !row->GetRect() || row->Parent() == home) return;
  row->SetParent(home, /*keepWorldPlacement=*/false);
  engine::RectTransform& rect = *row->GetRect();
  const engine::Vec2 corner = inBox ? engine::Vec2(1, 1) : engine::Vec2(1, 0);
  rect.SetAnchors(corner, corner);
  rect.SetPivot(corner);
  rect.SetAnchoredPosition(inBox ? buttonsInBox : kButtonsAlone);
}

bool GuideView::IsShowingWords() const {
  for (const engine::Ref<IGuideDialogue>& dialogue : guideDialogues) {
    if (dialogue->GetNode().IsActiveSelf()) return true;
  }
  return false;
}

void GuideView::FitBox() {
  // Rosa's box has just been given the height her words ask for (at least the template's), anew for this step.
  const engine::Ref<engine::RectTransform> box = GuiderBox(guideDialogues);
  // Measured where they now stand, also the first time they show.
  engine::Layout::Flush();
  const engine::Node* aim = target();
  if (!box || !box->GetNode().IsActiveSelf() || !aim || !aim->GetRect()) return;
  const auto onScreen = [](const engine::Node& node) { return engine::UiSpace::ToScreen(node.GetRect()->WorldRect()); };
  const engine::Rect hole = onScreen(*aim);
  const auto covers = [&](const engine::Node& node) { return node.IsActiveSelf() && onScreen(node).Overlaps(hole); };
  if (!covers(box->GetNode()) && !covers(*btnCloseGuide) && !covers(*btnSkip)) return;
  const engine::Ref<IGuideDialogue> guider = Guider(guideDialogues);
  if (!guider || !guider->Words()) return;
  const engine::Label& words = *guider->Words();
  const float margins = box->GetNode().GetRect()->Size().y - words.GetRect().Size().y;
  SetHeightKeepingBottom(*box, std::min(box->SizeDelta().y, words.PreferredHeight() + margins));
  // Where her words still stand over the very button that they speak of, the box goes with its buttons to the nearer
  // side of it that has room, so that the player reads the words and sees what to tap at once.
  const auto coversAny = [&] {
    engine::Layout::Flush();
    return covers(box->GetNode()) || covers(*btnCloseGuide) || covers(*btnSkip);
  };
  if (!coversAny()) return;
  const auto shown = [&] {
    engine::Rect all = onScreen(box->GetNode());
    for (const engine::Node* button : {btnCloseGuide.Get(), btnSkip.Get()}) {
      if (button->IsActiveSelf()) all = all.Union(onScreen(*button));
    }
    return all;
  };
  constexpr float kClear = 24;  // between the words and the button
  const engine::Rect before = shown();
  const float perPixel = box->Size().y / std::max(1.0f, onScreen(box->GetNode()).Height());
  const engine::Vec2 rest = box->AnchoredPosition();
  std::vector<float> moves = {hole.max.y + kClear - before.min.y, hole.min.y - kClear - before.max.y};
  std::sort(moves.begin(), moves.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
  const engine::Rect screen{{0, 0}, engine::Vec2(engine::Screen::kWidth, engine::Screen::kHeight)};
  for (const float move : moves) {
    box->SetAnchoredPosition(rest + engine::Vec2(0, move * perPixel));
    if (!coversAny() && screen.Contains(shown().min) && screen.Contains(shown().max)) return;
  }
  box->SetAnchoredPosition(rest);
}

void GuideView::ShowBehaviour() {
  if (step->cfg->type <= 0) return;
  behavior = nullptr;
  for (const engine::Ref<IGuideStepBehavior>& candidate : guideBehaviors) {
    if (candidate->Type() == step->cfg->type) {
      behavior = candidate;
      return;
    }
  }
}

void GuideView::ShowComp() {
  Assets::DestroyAndClear(guideCompObj);
  if (step->cfg->comp.empty()) return;
  guideCompObj = Assets::Instantiate(step->cfg->comp, compRoot);
  if (!guideCompObj) return;
  guideCompObj->SetLocalPosition(engine::Vec3(0, 0, 0));
  guideCompObj->SetLocalEulerAngles({0, 0, 0});
  guideCompObj->SetLocalScale({1, 1, 1});
  guideCompObj->SetActive(true);
  if (const engine::Ref<IGuideComp> comp = guideCompObj->GetComponent<IGuideComp>()) comp->Show(*step);
}

void GuideView::PlayActions() {
  const GuideStepRow row = step->cfg;
  GuideManager& manager = GuideManager::Instance();
  manager.PlayStepBehaviour(row, GuideBehaviourType::kPlayStory, row->storyId);
  for (int i = 0; i + 1 < row->actions.Count(); i += 2) {
    manager.PlayStepBehaviour(row, row->actions[i], row->actions[i + 1]);
  }
}

void GuideView::UpdateTargetAction() {
  RemoveListeners();  // a step drawn again round a target that came late hooks it once
  if (step->cfg->actionType == kGuideDoneWhenShown) return DoneStep();
  engine::Node* node = target();
  if (!node) return;
  if (const engine::Ref<engine::Button> button = node->GetComponent<engine::Button>()) {
    hookedButton = button;
    button->onClick.Add({this, &GuideView::DoneStep});
  } else if (IGuideHandleAction* action = HandleActionOn(*node)) {
    hookedAction = action;
    action->AddListener({this, &GuideView::DoneStep});
  } else if (step->cfg->actionType == static_cast<int>(EGuideClickType::TargetAction)) {
    GuideDebug::LogError("Target", fmt::format("无法找到Target相关的回调，无法执行点击回调{} 【type:{}】", node->Path(),
                                               Core::ShortTypeName(typeid(*step->target))));
  }
}

void GuideView::RemoveListeners() {
  if (hookedButton) hookedButton->onClick.Remove({this, &GuideView::DoneStep});
  hookedButton = nullptr;
  if (hookedAction) hookedAction->RemoveListener({this, &GuideView::DoneStep});
  hookedAction = nullptr;
}

}  // namespace Core
