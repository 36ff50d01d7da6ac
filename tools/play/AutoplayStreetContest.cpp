// How the autoplayer plays the street's side games: the memory game of an event square, the rival's balloon race and
// its end, and a race against a figure of the street.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

using namespace engine;

namespace {

constexpr std::string_view kCardPanel = "CardGamePanel";

// One card as the screen shows it: where to tap, and the dish on its face when it is turned up.
struct SeenCard {
  const Sight::Spot* spot = nullptr;
  bool isUp = false;
  std::string dish;
};

std::vector<SeenCard> SeeCards(const Sight& sight) {
  std::vector<SeenCard> cards;
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != kCardPanel || !spot.node || !HasName(*spot.node, "CardGameItem")) continue;
    SeenCard card{.spot = &spot};
    if (const Ref<Node> face = spot.node->Find("flip/front"); face && face->IsActiveInHierarchy()) {
      card.isUp = true;
      if (const Ref<Node> name = face->Find("name")) {
        if (const Ref<Label> label = name->GetComponent<Label>()) card.dish = label->Text();
      }
    }
    cards.push_back(card);
  }
  return cards;
}

}  // namespace

bool Autoplayer::PlayCardGame(const Sight& sight) {
  // A new game: what was seen of the last one is forgotten.
  if (lastCardGameTurn_ + 1 != turnsOnPanel_ || turnsOnPanel_ == 0) {
    cardMemory_.clear();
    output_ << "autoplay " << Clock() << " street memory game\n";
  }
  lastCardGameTurn_ = turnsOnPanel_;
  const std::vector<SeenCard> cards = SeeCards(sight);
  if (cards.empty()) return false;
  std::map<std::string, int> upCount;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i].isUp) continue;
    cardMemory_[static_cast<int>(i)] = cards[i].dish;
    ++upCount[cards[i].dish];
  }
  // Face up alone: the first card of a pair in the making. Two such are a miss, which folds by itself.
  std::vector<std::string> pending;
  for (const auto& [dish, count] : upCount) {
    if (count == 1) pending.push_back(dish);
  }
  if (pending.size() > 1) return false;
  const auto unknownDown = [&]() -> const SeenCard* {
    for (size_t i = 0; i < cards.size(); ++i) {
      if (!cards[i].isUp && !cardMemory_.contains(static_cast<int>(i))) return &cards[i];
    }
    for (const SeenCard& card : cards) {
      if (!card.isUp) return &card;
    }
    return nullptr;
  };
  const auto rememberedDown = [&](const std::string& dish, int besides) -> const SeenCard* {
    for (const auto& [index, seen] : cardMemory_) {
      if (seen == dish && index != besides && !cards[index].isUp) return &cards[index];
    }
    return nullptr;
  };
  const SeenCard* next = nullptr;
  if (pending.size() == 1) {
    next = rememberedDown(pending[0], -1);
  } else {
    // Two cards remembered with the same dish are a pair for the taking.
    for (const auto& [index, dish] : cardMemory_) {
      if (cards[index].isUp) continue;
      if (rememberedDown(dish, index)) {
        next = &cards[index];
        break;
      }
    }
  }
  if (!next) next = unknownDown();
  if (!next) return false;
  return Tap(*next->spot), true;
}

bool Autoplayer::LookAtContest(const Sight& sight) {
  // A look at the race once a visit, to see how it stands.
  const Sight::Spot* race = sight.Find("MonopolyPanel/pvpButton", sight.panel);
  if (!race || !tried_.insert("street race").second) return false;
  return Tap(*race), true;
}

bool Autoplayer::OnContestPanel(const Sight& sight) {
  if (sight.panel == "MonopolyPVPResultPanel") {
    for (const Ref<Node>& title : FindShown("MonopolyPVPResultPanel/tipTitle")) {
      if (const Ref<Label> label = title->GetComponent<Label>()) {
        output_ << "autoplay " << Clock() << " street race over: " << label->Text() << "\n";
      }
    }
  }
  if (const Sight::Spot* ok = sight.Find("ok", sight.panel)) return Tap(*ok), true;
  return false;
}

bool Autoplayer::RaceFigure(const Sight& sight) {
  // The team that the panel picks is the best of each job; the race is watched at double pace.
  if (sight.panel == "MonopolyBattleStartPanel") {
    if (const Sight::Spot* start = sight.Find("start", sight.panel)) return Tap(*start), true;
    return false;
  }
  if (sight.panel == "MonopolyBattlePlayPanel") {
    const Sight::Spot* faster = sight.Find("x2", sight.panel);
    if (!faster || !tried_.insert("race pace").second) return false;
    return Tap(*faster), true;
  }
  if (sight.panel == "MonopolyNpcBattleEndPanel" && turnsOnPanel_ == 0) {
    const bool won = !FindShown("MonopolyNpcBattleEndPanel/won").empty();
    output_ << "autoplay " << Clock() << " street race against a figure " << (won ? "won" : "lost") << "\n";
  }
  return OnContestPanel(sight);
}

}  // namespace play
