#include "play/LayoutCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/core/Error.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"
#include "framework/ui/panels/UIManager.h"
#include "play/Commands.h"
#include "play/NodeNames.h"
#include "play/Runner.h"
#include "ui/hud/BaseHudItem.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/HudPanel.h"
#include "ui/hud/bubbles/BubbleLayout.h"
#include "ui/hud/bubbles/BubblePin.h"
#include "ui/hud/bubbles/BubbleRole.h"

namespace play {

using namespace engine;

namespace {

constexpr float kSlack = 2;             // pixels that rounding may put a box past another's edge
constexpr float kCoveredShare = 0.04f;  // of a button's area that another bubble may hide

Rect OnScreen(const Node& node) { return UiSpace::ToScreen(node.GetRect()->WorldRect()); }

bool Within(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

bool IsUnder(const Node& node, const Node& root) {
  for (const Node* at = &node; at; at = at->ParentNode()) {
    if (at == &root) return true;
  }
  return false;
}

const Node* OwningPanel(const Node& node) {
  const Node* panel = &node;
  for (const Node* at = &node; at; at = at->ParentNode()) {
    if (at->Name().ends_with("Panel")) panel = at;
  }
  return panel;
}

std::string Name(const Node& node) { return PathOf(node); }

// Whether a panel over the home screen, such as a dialog or the loading screen, covers the middle of the rectangle.
bool UnderPanel(const Rect& rect, const Node& item) {
  const Ref<Node> top = EventSystem::HitTest(rect.Center());
  return top && !IsUnder(*top, item) && OwningPanel(*top) != OwningPanel(item) &&
         !OwningPanel(*top)->Name().starts_with("Home") && !top->GetComponentInParent<BubblePin>();
}

struct Bubble {
  Ref<BaseHudItem> item;
  Rect box;
};

// A tap on the bubble's buttons must land on the bubble, or on the pin that stands over it, and no other bubble may
// lie over them.
void CheckTaps(const Bubble& bubble, const std::vector<Bubble>& all, std::vector<std::string>& faults) {
  const Node& item = bubble.item->GetNode();
  const Rect screen = Screen::Reach();  // the window, beside the screen too
  for (const auto& button : item.GetComponentsInChildren<Button>()) {
    const Node& node = button->GetNode();
    if (!UiQuery::IsVisible(node)) continue;
    const Rect rect = OnScreen(node);
    // A dialog over the home screen covers the world and its bubbles alike, and no tap is meant for them then.
    if (UnderPanel(rect, item)) continue;
    if (!Within(rect, screen)) {
      faults.push_back(fmt::format("{}: the edge of the screen cuts it", Name(node)));
      continue;
    }
    for (const Bubble& other : all) {
      if (other.item == bubble.item) continue;
      if (Area(rect.Intersection(other.box)) > kCoveredShare * Area(rect)) {
        faults.push_back(fmt::format("{}: {} covers it", Name(node), Name(other.item->GetNode())));
      }
    }
    const Vec2 middle = rect.Center(), quarter = rect.Size() / 4.0f;
    for (Vec2 point : {middle, middle + quarter, middle - quarter, middle + Vec2(quarter.x, -quarter.y),
                       middle + Vec2(-quarter.x, quarter.y)}) {
      const Ref<Node> hit = EventSystem::HitTest(point);
      if (hit && (IsUnder(*hit, item) || hit->GetComponentInParent<BubblePin>())) continue;
      // A dialog over the home screen covers the world and its bubbles alike.
      if (hit && OwningPanel(*hit) != OwningPanel(item) && !OwningPanel(*hit)->Name().starts_with("Home")) continue;
      faults.push_back(fmt::format("{}: a tap at {:.0f},{:.0f} reaches {}", Name(node), point.x,
                                   Screen::kHeight - point.y, hit ? Name(*hit) : std::string("the world")));
      break;
    }
  }
}

// World labels keep inside the screen and out from under the HUD.
void CheckWorldLabels(const Bubble& bubble, const std::vector<Rect>& edges, std::vector<std::string>& faults) {
  const Rect screen = Screen::Reach();  // the window, beside the screen too
  for (const auto& label : bubble.item->GetNode().GetComponentsInChildren<Label>()) {
    const Node& node = label->GetNode();
    if (label->Text().empty() || !UiQuery::IsVisible(node)) continue;
    const Rect rect = OnScreen(node);
    if (UnderPanel(rect, bubble.item->GetNode())) continue;
    if (!Within(rect, screen)) faults.push_back(fmt::format("{} \"{}\": off the screen", Name(node), label->Text()));
    for (const Rect& edge : edges) {
      if (Area(rect.Intersection(edge)) > kSlack * kSlack) {
        faults.push_back(fmt::format("{} \"{}\": under the HUD", Name(node), label->Text()));
        break;
      }
    }
  }
}

// A text keeps within the chip or bubble that it is written on: a row or column just around it that draws a
// background. Larger frames, such as a panel's well, hold texts that are laid out on purpose past their padding.
// The hand of a finger that points at a bubble hides none of the bubble's words.
void CheckFinger(const Bubble& bubble, std::vector<std::string>& faults) {
  const auto finger = bubble.item->Finger();
  if (!finger || !UiQuery::IsVisible(finger->GetNode())) return;
  const auto hand = BubbleLayout::BoundsOf(finger->GetNode());
  if (!hand) return;
  for (const auto& label : bubble.item->GetNode().GetComponentsInChildren<Label>()) {
    const Node& node = label->GetNode();
    if (label->Text().empty() || !UiQuery::IsVisible(node)) continue;
    const Rect text = OnScreen(node);
    if (Area(text.Intersection(*hand)) > kCoveredShare * Area(text)) {
      faults.push_back(fmt::format("{} \"{}\": under the finger that points at it", Name(node), label->Text()));
    }
  }
}

// Room on the screen for a bubble of this size, with the room for its arrow, clear of the people, the HUD and the
// other bubbles, looked for on a grid; nothing where there is none.
std::optional<Rect> RoomFor(const Bubble& bubble, const std::vector<Bubble>& all, const std::vector<Rect>& edges,
                            const std::vector<Rect>& people) {
  constexpr float kStep = 24, kGap = 6, kMargin = 12;
  std::vector<Rect> others = people;
  for (const Rect& edge : edges) others.push_back(edge.Expanded(kGap));
  for (const Bubble& other : all) {
    if (other.item != bubble.item) others.push_back(other.box.Expanded(kGap));
  }
  const Vec2 size = bubble.box.Expanded(kBubblePinRoom).Size();
  const Rect room = Screen::Reach().Expanded(-kMargin);
  for (float y = room.min.y; y + size.y <= room.max.y; y += kStep) {
    for (float x = room.min.x; x + size.x <= room.max.x; x += kStep) {
      const Rect place{{x, y}, Vec2(x, y) + size};
      if (std::none_of(others.begin(), others.end(), [&](const Rect& o) { return Area(place.Intersection(o)) > 0; }))
        return place;
    }
  }
  return std::nullopt;
}

// The task bubble never stands over the thing that its task asks the player to tap, such as the spot of the table to
// buy, where the screen has room for it elsewhere.
void CheckTaskTarget(const Bubble& bubble, const std::vector<Bubble>& all, const std::vector<Rect>& edges,
                     const std::vector<Rect>& people, std::vector<std::string>& faults) {
  const auto role = bubble.item->GetComponent<BubbleRole>();
  if (!role || role->kind != BubbleKind::Guide || UnderPanel(bubble.box, bubble.item->GetNode())) return;
  const std::optional<Rect> target = BubbleLayout::TaskTargetInView();
  if (!target || Area(bubble.box.Intersection(*target)) <= kCoveredShare * Area(*target)) return;
  if (const auto room = RoomFor(bubble, all, edges, people)) {
    faults.push_back(
        fmt::format("{}: over what its task leads to at {:.0f},{:.0f}, with room clear of it at {:.0f},{:.0f}",
                    Name(bubble.item->GetNode()), target->Center().x, Screen::kHeight - target->Center().y,
                    room->Center().x, Screen::kHeight - room->Center().y));
  }
}

// A task bubble that stands off, with the arrow that points at Rosa, hides nobody where the screen has room for it
// clear of the people, the HUD and the other bubbles.
void CheckPeople(const Bubble& bubble, const std::vector<Bubble>& all, const std::vector<Rect>& edges,
                 const std::vector<Rect>& people, std::vector<std::string>& faults) {
  const auto role = bubble.item->GetComponent<BubbleRole>();
  if (!role || role->kind != BubbleKind::Guide || UnderPanel(bubble.box, bubble.item->GetNode())) return;
  const auto layout = Korvel::UIManager::Instance().FindUI<HudPanel>();
  if (!layout) return;
  const auto& placed = layout->GetComponent<BubbleLayout>()->LastPlaced();
  const auto it = std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.item == bubble.item; });
  if (it == placed.end() || !it->pinned || it->hidden) return;
  const auto hidden = std::find_if(people.begin(), people.end(), [&](const Rect& person) {
    return Area(bubble.box.Intersection(person)) > kCoveredShare * Area(person);
  });
  if (hidden == people.end()) return;
  if (const auto room = RoomFor(bubble, all, edges, people)) {
    faults.push_back(fmt::format("{}: over somebody at {:.0f},{:.0f}, with room clear of everyone at {:.0f},{:.0f}",
                                 Name(bubble.item->GetNode()), hidden->Center().x, Screen::kHeight - hidden->Center().y,
                                 room->Center().x, Screen::kHeight - room->Center().y));
  }
}

// The line under a bubble that says why it waits is read whole: no other bubble lies over it.
void CheckCaptions(const Bubble& bubble, const std::vector<Bubble>& all, std::vector<std::string>& faults) {
  const auto role = bubble.item->GetComponent<BubbleRole>();
  if (!role || !role->caption || !UiQuery::IsVisible(*role->caption)) return;
  const auto line = BubbleLayout::BoundsOf(*role->caption);
  if (!line || UnderPanel(*line, bubble.item->GetNode())) return;
  for (const Bubble& other : all) {
    if (other.item != bubble.item && Area(line->Intersection(other.box)) > kCoveredShare * Area(*line)) {
      faults.push_back(fmt::format("{}: {} covers its line", Name(*role->caption), Name(other.item->GetNode())));
    }
  }
}

// The tags that float over the world, such as the income under the top bar, what holds it up and what holds the level
// back, stand clear of one another, and every bubble of the restaurant stands off them by their berth: closer, a
// bubble reads as one more tag, and two tags as one strip.
void CheckPills(const std::vector<Bubble>& bubbles, std::vector<std::string>& faults) {
  const std::vector<HudEdges::Shown> pills = HudEdges::ShownPills();
  for (size_t i = 0; i < pills.size(); ++i) {
    const HudEdges::Shown& pill = pills[i];
    if (!UiQuery::IsVisible(*pill.node)) continue;
    for (size_t j = i + 1; j < pills.size(); ++j) {
      // What a tag adds to itself, such as the gain that rises into the score it names, is part of it.
      const Node& other = *pills[j].node;
      if (IsUnder(other, *pill.node) || IsUnder(*pill.node, other)) continue;
      if (UiQuery::IsVisible(other) && Area(pill.rect.Intersection(pills[j].rect)) > kSlack * kSlack) {
        faults.push_back(fmt::format("{} and {} overlap", Name(*pill.node), Name(*pills[j].node)));
      }
    }
    const Rect berth = pill.rect.Expanded(HudEdges::kPillBerth - kSlack);
    for (const Bubble& bubble : bubbles) {
      if (UnderPanel(bubble.box, bubble.item->GetNode())) continue;
      if (Area(bubble.box.Intersection(berth)) > 0) {
        faults.push_back(fmt::format("{}: stands against {}", Name(bubble.item->GetNode()), Name(*pill.node)));
      }
    }
  }
}

void CheckSpills(std::vector<std::string>& faults) {
  for (const auto& [label, shown] : UiQuery::Labels()) {
    if (const Node* chip = ChipSpilledFrom(*label)) {
      faults.push_back(fmt::format("{} \"{}\": spills out of {}", Name(label->GetNode()), label->Text(), Name(*chip)));
    }
  }
}

// A number reads whole: no icon drawn after it, beside it in the same widget, lies over its digits, as the experience
// bar's star lay over the first digits of a long count.
void CheckIconsOverDigits(std::vector<std::string>& faults) {
  for (const auto& [label, shown] : UiQuery::Labels()) {
    if (const Node* icon = IconOverDigits(*label)) {
      faults.push_back(
          fmt::format("{} lies over the digits of {} \"{}\"", Name(*icon), Name(label->GetNode()), label->Text()));
    }
  }
}

}  // namespace

const Node* IconOverDigits(const Label& label) {
  constexpr float kIconHeights = 3;  // of the text's own height, at most, for an image beside it to be an icon
  const std::string& words = label.Text();
  if (std::none_of(words.begin(), words.end(), [](char c) { return c >= '0' && c <= '9'; })) return nullptr;
  const Node& node = label.GetNode();
  const Node* parent = node.ParentNode();
  if (!parent) return nullptr;
  const Rect rect = OnScreen(node);
  const float width = std::min(rect.Width(), label.PreferredWidth() * label.FitScale());
  const Rect text{{rect.Center().x - width / 2, rect.min.y}, {rect.Center().x + width / 2, rect.max.y}};
  const int drawn = node.SiblingIndex();
  for (const Node* other : parent->ChildNodes()) {
    if (other == &node || other->SiblingIndex() < drawn || !other->GetRect() || !other->GetComponent<Image>()) continue;
    if (!UiQuery::IsVisible(*other)) continue;
    const Rect icon = OnScreen(*other);
    if (icon.Height() > kIconHeights * rect.Height() || icon.Width() > kIconHeights * rect.Height()) continue;
    const Rect over = icon.Intersection(text);
    if (over.Width() > kSlack * 2 && over.Height() > kSlack * 2) return other;
  }
  return nullptr;
}

const Node* ChipSpilledFrom(const Label& label) {
  constexpr float kChipHeights = 2.5f;  // of the text's own height, at most, for a holder to be its chip
  if (label.Text().empty()) return nullptr;
  const Node& node = label.GetNode();
  const Rect rect = OnScreen(node);
  const Node* holder = node.ParentNode();
  for (int up = 0; holder && up < 2; ++up, holder = holder->ParentNode()) {
    if (holder->GetComponent<LayoutGroup>() && holder->GetComponent<Image>()) break;
  }
  if (!holder || !holder->GetRect() || !holder->GetComponent<Image>()) return nullptr;
  if (OnScreen(*holder).Height() > kChipHeights * rect.Height()) return nullptr;
  const float width = std::min(rect.Width(), label.PreferredWidth() * label.FitScale());
  const Rect text{{rect.Center().x - width / 2, rect.min.y}, {rect.Center().x + width / 2, rect.max.y}};
  const Rect chip = OnScreen(*holder);
  return text.min.x < chip.min.x - kSlack || text.max.x > chip.max.x + kSlack ? holder : nullptr;
}

std::vector<std::string> LayoutFaults() {
  std::vector<std::string> faults;
  CheckSpills(faults);
  CheckIconsOverDigits(faults);
  const auto huds = HudManager::Find();
  if (!huds) return faults;
  std::vector<Bubble> bubbles;
  for (const auto& item : huds->LiveItems()) {
    if (dynamic_cast<FingerHudItem*>(item.Get()) || !UiQuery::IsVisible(item->GetNode())) continue;
    // A bubble that the layout has told to give way fades out and lets taps through: nothing is meant for it.
    if (const auto fade = item->GetNode().GetComponent<CanvasGroup>(); fade && !fade->blocksTaps) continue;
    if (const auto box = BubbleLayout::BoundsOf(item->GetNode())) bubbles.push_back({item, *box});
  }
  const std::vector<Rect> edges = HudEdges::ShownEdges();
  const std::vector<Rect> people = BubbleLayout::PeopleInView();
  CheckPills(bubbles, faults);
  for (const Bubble& bubble : bubbles) {
    CheckTaps(bubble, bubbles, faults);
    CheckWorldLabels(bubble, edges, faults);
    CheckFinger(bubble, faults);
    CheckPeople(bubble, bubbles, edges, people, faults);
    CheckTaskTarget(bubble, bubbles, edges, people, faults);
    CheckCaptions(bubble, bubbles, faults);
  }
  return faults;
}

}  // namespace play

namespace play {

void CheckLayout() {
  const std::vector<std::string> faults = LayoutFaults();
  if (faults.empty()) return;
  std::string lines;
  for (const std::string& fault : faults) lines += "\n  " + fault;
  throw engine::Error("the layout has faults:" + lines);
}

void DefineLayoutCommands(Runner& runner) {
  runner.Define("layout", [](Playthrough&, const Step&) { CheckLayout(); });
  runner.Define("layout WHEN", [&runner](Playthrough&, const Step& step) {
    if (step.Word(0) == "shots") {
      runner.checksLayoutAtShots = true;
    } else if (step.Word(0) == "off") {
      runner.checksLayoutAtShots = false;
    } else if (step.Word(0) == "report") {
      for (const std::string& fault : LayoutFaults()) runner.Output() << "layout: " << fault << '\n';
    } else {
      throw engine::Error("usage: layout, layout shots, layout off or layout report");
    }
  });
}

}  // namespace play
