#include "framework/ui/panels/UIManager.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/TapAnswer.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/assets/Assets.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/UILayers.h"
#include "framework/ui/panels/UITool.h"

namespace Korvel {

using engine::Canvas;
using engine::List;
using engine::Node;
using engine::Ref;
namespace UITool = Core::UI::UITool;

namespace {

constexpr float kMaskAlpha = 0.3f;
constexpr std::string_view kHomePanel = "HomePanel";

void AnnounceClosed(const std::string& panelName) { game::event().Send(MsgType::ClosePanel, panelName); }

// Whether what opens now answers the player's hand: it runs as the tap or key is handled, it is work that they set
// going, or it comes just after the finger lifted, before any of the game's own beats may.
bool AnswersTheHand() {
  if (engine::TapAnswer::IsAnswering()) return true;
  return !engine::Input::IsPointerHeld() && engine::Input::SecondsSinceTouch() < ArrivalGrace::kAnswerSeconds;
}

}  // namespace

void UIInfo::Active() const {
  ui->GetNode().SetActive(true);
  shell->GetNode().SetActive(true);
  shell->SetOverrideSorting(false);
}

void UIManager::Awake() {
  ComponentSingleton::Awake();
  const Ref<Canvas> shell = UITool::CreateCanvas("template", HideGroup());
  shell->GetNode().AddComponent<ArrivalGrace>();
  shell->GetNode().AddComponent<ArrivalAnswer>();
  shellPool.CreatePool(shell, 0, GetNode());
  // It can wake before the texts do; then it listens to nothing rather than make a second manager.
  if (const auto texts = LocalizationManager::Find()) texts->AddListener({this, &UIManager::DestroyHidden});
}

void UIManager::OnDestroy() { LocalizationManager::Unlisten({this, &UIManager::DestroyHidden}); }

Ref<BaseUI> UIManager::Show(const std::string& uiName, const ShowOptions& options) {
  if (const Ref<BaseUI> showing = options.useInstance ? FindUI(uiName) : nullptr) return showing;

  Ref<BaseUI> ui = options.useInstance ? FindPoolUI(uiName) : nullptr;
  const Ref<Canvas> shell = GetShell(options.layer);
  if (!ui) ui = CreateUI(uiName, shell->GetNode());
  const UIInfo info{ui, shell, options.layer, options.exclusive, options.useMask};
  if (!ui) {
    RecycleShell(info);
    return {};
  }

  AddShowList(info);
  RefreshShowing();
  hidePool.Remove(ui);
  // A panel that the game opens by itself over the screen lets a tap that was on its way go to what it was aimed at;
  // one that answers the player's hand takes the next tap at once. The home screen and the bubbles over the world are
  // the ground that the others come over, and a template with a grace of its own keeps that one.
  if (const auto grace = shell->GetComponent<ArrivalGrace>()) {
    const bool isGround = options.layer < PanelLayer::kMain || uiName == kHomePanel;
    grace->Arrive(!isGround && !AnswersTheHand() && !ui->GetComponent<ArrivalGrace>());
  }
  info.Active();
  ui->InternalShow(options.param);
  RefreshFocusWindow();
  return ui;
}

void UIManager::Hide(BaseUI& bi) {
  const bool wasShowing = Withdraw(bi);
  Park(bi);
  Refresh();
  if (wasShowing) AnnounceClosed(bi.PanelName());
}

void UIManager::Hide(std::string_view uiName) {
  if (const Ref<BaseUI> ui = FindUI(uiName)) Hide(*ui);
}

// A panel's OnHide may hide or show others, so this walks a copy.
void UIManager::HideAllPanel() {
  List<std::string> closed;
  for (List<UIInfo> left = showingList; !left.empty(); left.pop_back()) {
    const Ref<BaseUI> ui = left.back().ui;
    if (FindUILayerInfo(ui) != PanelLayer::kMain || ui->PanelName() == kHomePanel) continue;
    Withdraw(*ui);
    Park(*ui);
    closed.push_back(ui->PanelName());
  }
  Refresh();
  for (const std::string& name : closed) AnnounceClosed(name);
}

void UIManager::DestroyUI(BaseUI& bi) {
  if (Discard(bi)) AnnounceClosed(bi.PanelName());
}

void UIManager::DestroyAll() {
  for (List<UIInfo> left = showingList; !left.empty(); left.pop_back()) {
    if (IndexOfShowingUI(left.back().ui) >= 0) Discard(*left.back().ui);
  }
  showingList.clear();
  DestroyHidden();
}

void UIManager::DestroyHidden() {
  for (const Ref<BaseUI>& hidden : std::exchange(hidePool, {})) {
    if (hidden) Discard(*hidden);
  }
}

bool UIManager::Withdraw(BaseUI& bi) {
  const int index = IndexOfShowingUI(bi);
  if (index < 0) {
    bi.GetNode().SetActive(false);
    return false;
  }
  const UIInfo info = showingList[index];
  showingList.RemoveAt(index);
  bi.InternalHide();
  RecycleShell(info);
  return true;
}

void UIManager::Park(BaseUI& bi) {
  if (!hidePool.Contains(&bi)) hidePool.emplace_back(bi);
}

bool UIManager::Discard(BaseUI& bi) {
  const bool wasShowing = Withdraw(bi);
  bi.GetNode().Destroy();
  Refresh();
  return wasShowing;
}

Ref<BaseUI> UIManager::FindUI(std::string_view uiName) const {
  for (auto info = showingList.rbegin(); info != showingList.rend(); ++info) {
    if (info->ui && info->ui->PanelName() == uiName) return info->ui;
  }
  return {};
}

Ref<BaseUI> UIManager::FindPoolUI(std::string_view uiName) const {
  return hidePool.Find(
      [&](const Ref<BaseUI>& ui) { return ui && !ui->GetNode().IsDestroyPending() && ui->PanelName() == uiName; });
}

int UIManager::IndexOfShowingUI(Ref<BaseUI> bi) const {
  int index = bi ? showingList.Count() - 1 : -1;
  while (index >= 0 && showingList[index].ui != bi) --index;
  return index;
}

List<std::string> UIManager::GetCurrentShowPanel() const {
  List<std::string> names;
  for (const UIInfo& info : showingList) {
    if (info.ui) names.push_back(info.ui->PanelName());
  }
  return names;
}

int UIManager::FindUILayerInfo(Ref<BaseUI> bi) const {
  const int index = IndexOfShowingUI(bi);
  return index < 0 ? kNotShowing : showingList[index].layer;
}

int UIManager::GetLayerCount(Ref<BaseUI> bi) const {
  const int layer = FindUILayerInfo(bi);
  return showingList.Where([layer](const UIInfo& info) { return info.layer == layer; }).Count();
}

Ref<Canvas> UIManager::GetLayer(int layer) {
  return game::ui().GetLayer(static_cast<UIlayer>(1u << (layer & 31)))->GetComponent<Canvas>();
}

void UIManager::SetLayer(UIInfo& info, int layer) {
  info.layer = layer;
  info.shell->GetNode().SetParent(GetLayer(layer)->GetNode(), false);
}

// The shell is still put away, so the new panel wakes when the shell first shows it (UIInfo::Active), as a panel from
// the pool does: its creation hooks run before its first OnShow, and its OnEnable once for each opening.
Ref<BaseUI> UIManager::CreateUI(const std::string& uiName, Node& shell) {
  const Ref<Node> instance = Assets::Instantiate(uiName, shell);
  if (!instance) return {};
  const Ref<BaseUI> ui = instance->GetComponent<BaseUI>();
  if (!ui) {
    engine::Log::Missing("the template {} has no panel on its root", uiName);
    instance->Destroy();
  }
  return ui;
}

Ref<Canvas> UIManager::GetShell(int layer) {
  const Ref<Canvas> canvas = GetLayer(layer);
  const Ref<Canvas> shell = shellPool.Spawn();
  shell->GetNode().SetParent(canvas->GetNode(), false);
  return shell;
}

void UIManager::RecycleShell(const UIInfo& info) {
  Node& shell = info.shell->GetNode();
  shell.SetLocalScale(engine::Vec3(1));
  if (info.ui) {
    info.ui->GetNode().SetActive(false);
    info.ui->GetNode().SetParent(HideGroup(), false);
  }
  shell.SetActive(false);
  shell.SetParent(HideGroup(), false);
  shellPool.Recycle(info.shell);
}

void UIManager::AddShowList(const UIInfo& info) {
  Node& shell = info.shell->GetNode();
  shell.SetName(info.ui->PanelName());
  info.ui->GetNode().SetParent(shell, false);
  // The home screen is the ground of its layer: a window that opened while the game was starting (the result of a
  // street race that ended while it was closed, say) stays over it and keeps the focus.
  if (info.ui->PanelName() == kHomePanel) {
    showingList.Insert(0, info);
    shell.SetAsFirstSibling();
    return;
  }
  showingList.push_back(info);
  shell.SetAsLastSibling();
}

void UIManager::Refresh() {
  RefreshShowing();
  RefreshFocusWindow();
}

void UIManager::RefreshShowing() {
  int exclusiveTop = std::numeric_limits<int>::min();
  for (const UIInfo& info : showingList) {
    if (info.exclusive) exclusiveTop = std::max(exclusiveTop, info.layer);
  }

  Node& mask = MaskLayer();
  mask.SetActive(false);
  for (auto info = showingList.rbegin(); info != showingList.rend(); ++info) {
    Node& shell = info->shell->GetNode();
    if (info->layer < exclusiveTop) {
      if (info->exclusive) shell.SetLocalScale(engine::Vec3(0));
      continue;
    }
    shell.SetLocalScale(engine::Vec3(1));
    if (!info->mask || mask.IsActiveSelf()) continue;
    mask.SetParent(shell, false);
    mask.SetAsFirstSibling();
    mask.SetActive(true);
  }
}

void UIManager::RefreshFocusWindow() {
  const List<UIInfo> showing = showingList;
  // A toast passes over the screen: the panel under it keeps the focus, or the timers that count while a panel has
  // the focus would stand still from the first toast on.
  const List<UIInfo> taking = showing.Where([](const UIInfo& info) { return info.ui && info.ui->TakesFocus(); });
  if (taking.empty()) return;
  const auto byLayer = [](const UIInfo& a, const UIInfo& b) { return a.layer < b.layer; };
  const Ref<BaseUI> highest = std::max_element(taking.rbegin(), taking.rend(), byLayer)->ui;
  for (const UIInfo& info : showing) {
    if (info.ui && info.ui != highest && std::exchange(info.ui->isFocus, false)) info.ui->OnLostFocus();
  }
  if (highest && !std::exchange(highest->isFocus, true)) highest->OnFocus();
}

Node& UIManager::HideGroup() {
  if (!hideGroup) {
    hideGroup = UITool::CreateRts("HideGroup", GetNode())->GetNode();
    hideGroup->SetActive(false);
  }
  return *hideGroup;
}

Node& UIManager::MaskLayer() {
  if (!maskLayer) {
    const Ref<engine::Image> image = UITool::CreateImage("MaskLayer", GetNode());
    image->SetColor(engine::kBlack.WithAlpha(kMaskAlpha));
    image->mode = engine::ImageMode::Solid;
    image->SetTapTarget(true);
    image->GetNode().AddComponent<ArrivalGraceOfPanel>();
    maskLayer = image->GetNode();
    maskLayer->SetActive(false);
  }
  return *maskLayer;
}

}  // namespace Korvel
