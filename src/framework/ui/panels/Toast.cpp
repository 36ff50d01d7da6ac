#include "framework/ui/panels/Toast.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/PerRun.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/panels/UIManager.h"

void Toast::Describe(engine::Type<Toast>& type) { type.Base<BaseUI>().Required("tip", &Toast::tip); }

namespace {

// Lines that may show at once: three of them, even of two rows each, end well below the top bar.
constexpr int kMostLines = 3;
// Of a line's motion: where it has faded in, just before its nudge.
constexpr float kShownShare = 0.06f;
// Between the lines and the top of what they keep clear of, in the interface's units.
constexpr float kKeepClearGap = 0.16f;
// Of a card that the lines keep clear of (ToastBerth): between it and the lines, and the top bar's depth that the lines
// keep under, in the interface's units.
constexpr float kBerthGap = 0.3f;
constexpr float kTopBarDepth = 2.6f;

struct ShownBerths {
  engine::List<engine::Ref<ToastBerth>> berths;
};

engine::Label& TextOf(engine::Node& line) { return *line.GetComponentInChildren<engine::Label>(true); }

}  // namespace

void Toast::Show(const std::string& tip) {
  const auto toast = Korvel::UIManager::Instance().Show<Toast>(
      {.layer = Korvel::PanelLayer::kTop, .useMask = false, .exclusive = false});
  const auto same =
      toast->list.Find([&](const auto& line) { return line->IsActiveSelf() && TextOf(*line).Text() == tip; });
  engine::Node& line = same ? *same : toast->FreeLine();
  line.SetAsLastSibling();
  if (same) {
    // The message is said again: its line stays in sight, with a nudge, for its whole time again.
    const auto player = line.GetComponent<engine::ClipPlayer>();
    if (engine::ClipState* motion = player ? player->Find() : nullptr) motion->SetNormalizedTime(kShownShare);
    return;
  }
  TextOf(line).SetText(tip);
  line.SetActive(true);
  toast->MakeRoom();
}

void Toast::MakeRoom() {
  // The newest line is the last child; the oldest stands at the top.
  const engine::List<engine::Node*> lines = tip->Parent()->ChildNodes();
  int showing = 0;
  for (const engine::Node* line : lines) showing += line->IsActiveSelf() ? 1 : 0;
  for (engine::Node* line : lines) {
    if (showing <= kMostLines) return;
    if (line->IsActiveSelf()) {
      line->SetActive(false);
      --showing;
    }
  }
}

void Toast::Show(int tipId) { Show(engine::Texts::Get(tipId)); }

void Toast::ShowAbove(int tipId, engine::Ref<engine::Node> keepClear) {
  Show(tipId);
  if (const auto toast = Korvel::UIManager::Instance().FindUI<Toast>()) {
    toast->_keepClear = std::move(keepClear);
    toast->LateUpdate();
  }
}

void Toast::Awake() {
  tip->SetActive(false);
  if (const auto lines = tip->Parent() ? tip->Parent()->GetRect() : nullptr) _homeY = lines->AnchoredPosition().y;
}

void Toast::LateUpdate() {
  const auto column = tip->Parent();
  const auto lines = column ? column->GetRect() : nullptr;
  if (!lines) return;
  if (_keepClear && !_keepClear->IsActiveInHierarchy()) _keepClear = nullptr;
  const bool showing = list.Any([](const auto& line) { return line->IsActiveSelf(); });
  if (!showing) _keepClear = nullptr;
  const engine::Ref<engine::Node> berth = _keepClear ? nullptr : ToastBerth::Shown();
  const auto clear = _keepClear ? _keepClear->GetRect() : nullptr;
  float y = _homeY;
  if (const auto card = berth ? berth->GetRect() : nullptr; card && showing && column->Parent()) {
    // From the lines' own place: up until their foot stands a gap above the card, or, where their top would then come
    // under the top bar, down until their top stands a gap below it.
    const engine::Node& parent = *column->Parent();
    const auto localY = [&](float worldY) { return parent.InverseTransformPoint(engine::Vec3(0, worldY, 0)).y; };
    // The card as drawn, with what stands out of its edges, such as its ribbon.
    engine::Rect cardRect = card->WorldRect();
    for (const engine::Node* part : berth->ChildNodes()) {
      if (const auto rect = part->IsActiveSelf() ? part->GetRect() : nullptr)
        cardRect = cardRect.Union(rect->WorldRect());
    }
    const engine::Rect shown = lines->WorldRect();
    const float home = lines->AnchoredPosition().y;
    const float screenTop = engine::UiSpace::Center().y + engine::UiSpace::kHalfHeight;
    if (cardRect.max.y + kBerthGap + shown.Height() <= screenTop - kTopBarDepth) {
      y = home + localY(cardRect.max.y + kBerthGap) - localY(shown.min.y);
    } else {
      y = home + localY(cardRect.min.y - kBerthGap) - localY(shown.max.y);
    }
  } else if (clear && column->Parent()) {
    // The lines' foot, from their own place, goes up to a gap above the top of what they keep clear of.
    const engine::Vec2 home = lines->AnchoredPosition();
    const float bottom = lines->WorldRect().min.y;
    const float top = clear->WorldRect().max.y;
    const engine::Node& parent = *column->Parent();
    const float raise = parent.InverseTransformPoint(engine::Vec3(0, top + kKeepClearGap, 0)).y -
                        parent.InverseTransformPoint(engine::Vec3(0, bottom, 0)).y;
    y = std::max(_homeY, home.y + raise);
  }
  if (lines->AnchoredPosition().y != y) lines->SetAnchoredPosition({lines->AnchoredPosition().x, y});
}

void ToastBerth::Describe(engine::Type<ToastBerth>& type) { type.Base<engine::Component>(); }

void ToastBerth::OnEnable() { engine::PerRun<ShownBerths>().berths.push_back(engine::Ref<ToastBerth>(this)); }

void ToastBerth::OnDisable() {
  if (auto* shown = engine::FindPerRun<ShownBerths>()) shown->berths.Remove(engine::Ref<ToastBerth>(this));
}

engine::Ref<engine::Node> ToastBerth::Shown() {
  const auto* shown = engine::FindPerRun<ShownBerths>();
  if (!shown) return nullptr;
  for (int i = shown->berths.Count() - 1; i >= 0; --i) {
    const engine::Ref<ToastBerth>& berth = shown->berths[i];
    if (berth && berth->GetNode().IsActiveInHierarchy() && berth->GetNode().GetRect())
      return engine::Ref<engine::Node>(&berth->GetNode());
  }
  return nullptr;
}

engine::Node& Toast::FreeLine() {
  const auto idle = list.Find([](const auto& line) { return !line->IsActiveSelf(); });
  return idle ? *idle : *list.emplace_back(tip->Clone(tip->Parent()));
}
