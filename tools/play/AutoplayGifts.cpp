// The gift offers, as an attentive player takes them: the newbie gift when it opens and whenever its button shows a
// day to claim, and now and then a look at each pop-up gift, taking its open step, free or with its pack.

#include <string_view>

#include "engine/ui/Button.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

using namespace engine;

namespace {

constexpr double kGiftsSeconds = 12 * 60;  // between looks at the offers that have nothing to claim
constexpr std::string_view kGiftColumn = "HomePanel/gifts";

bool IsNewbiePanel(std::string_view panel) {
  return panel == "GiftNew1Panel" || panel == "GiftNew2Panel" || panel == "GiftNew3Panel";
}

bool IsLit(const Node& node) {
  const Ref<Button> button = node.GetComponent<Button>();
  return button && button->IsInteractable();
}

bool IsWithin(const Node& node, std::string_view above) {
  for (const Ref<Node>& target : FindShown(above)) {
    for (const Node* level = &node; level; level = level->ParentNode()) {
      if (level == target.Get()) return true;
    }
  }
  return false;
}

}  // namespace

bool Autoplayer::VisitGifts(const Sight& sight) {
  // A day of the newbie gift to claim shows on its button.
  for (const Ref<Node>& dot : FindShown("offer110/tap/badge/dot")) {
    if (const Sight::Spot* button = sight.Find(PathOf(*dot->ParentNode()->ParentNode()))) {
      return BeginErrand(), Tap(*button), true;
    }
  }
  if (!Due(lastGifts_, kGiftsSeconds)) return false;
  const int count = static_cast<int>(sight.spots.size());
  for (int i = 0; i < count; ++i) {
    const Sight::Spot& spot = sight.spots[(i + giftsVisited_) % count];
    if (!spot.node || !HasName(*spot.node, "tap") || !IsWithin(*spot.node, kGiftColumn)) continue;
    ++giftsVisited_;
    return BeginErrand(), Tap(spot), true;
  }
  return false;
}

bool Autoplayer::TakeGift(const Sight& sight) {
  if (IsNewbiePanel(sight.panel)) {
    const Sight::Spot* buy = sight.Find("buy", sight.panel);
    if (buy && IsLit(*buy->node) && turnsOnPanel_ < 4) return Tap(*buy), true;
    return Close(sight);
  }
  // The open step is the one whose card carries no padlock and no tick.
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != sight.panel || !spot.node || spot.node->Name() != "buy") continue;
    const Node* step = spot.node->ParentNode();
    const Ref<Node> lock = step ? step->FindDeep("lock") : nullptr;
    if (lock && lock->IsActiveInHierarchy()) continue;
    if (turnsOnPanel_ < 4) return Tap(spot), true;
  }
  return Close(sight);
}

}  // namespace play
