// The street, as an attentive player uses it: a walk down the street whenever the dice are nearly full, so that none
// of their refill is lost at the cup's brim, or when a boss that beat the team may now be beaten; each walk rolls all
// the dice, one roll at a time and watching where the token stops, takes up a rival's challenge where it stops and a
// boss once its score is reached, plays a street card it holds before a roll, and then goes back to the restaurant.

#include <fmt/core.h>

#include <string>

#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/ui/Button.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/board/MonopolyCardMgr.h"
#include "minigames/street/board/MonopolyRole.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

using namespace engine;

namespace {

constexpr double kStreetSeconds = 3 * 60;  // between looks at the dice from the home screen
// Dice short of a full cup at which the walk is due: the refill stops at the brim, and a look comes every few minutes.
constexpr int kDiceShortOfFull = 3;
// A boss that beat the team is taken on again once the best line-up of the staff as they stand would cover each of
// its rounds and makes more of them than it did then, or after this long.
constexpr double kBossRetrySeconds = 120 * 60;
constexpr double kReachGain = 1e-6;

int DiceHeld() { return PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Dice); }

bool StreetOpen() { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Street); }

// The board takes a roll: no walk, no event and no die in the air.
bool BoardIdle() {
  const auto controller = MonopolyManager::Instance().GameController();
  return controller && controller->IsDice();
}

// The map that is open, else the furthest one that has been played; none before the first.
engine::Shared<MonopolyMapData> MapInPlay() {
  auto map = MonopolyMapMgr::Instance().OpenMapData();
  if (!map) {
    for (const auto& [id, each] : GameData::Instance().GetMonopolyMapDataMap()) {
      if (each && !each->IsFirst()) map = each;
    }
  }
  return map;
}

// A street card is held and none is in play.
bool HoldsCardToPlay() {
  MonopolyCardMgr& cards = MonopolyCardMgr::Instance();
  return !cards.IsUseCard() && !cards.GetCardList().empty();
}

bool TakesTaps(const Sight::Spot& spot) {
  const auto button = spot.node->GetComponent<engine::Button>();
  return button && button->IsInteractable();
}

// What the board's reward box shows: each item the map's squares have paid, and how much of it.
std::string BoxTally() {
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  const auto& tally = map ? map->GetRewardList() : engine::List<int>{};
  std::string text;
  for (int i = 0; i + 1 < tally.Count(); i += 2) {
    text += fmt::format("{} {} x{}", text.empty() ? ", box" : ",", PropsManager::Instance().GetItemName(tally[i]),
                        tally[i + 1]);
  }
  return text;
}

}  // namespace

void Autoplayer::NoteStreetBattle(int battle, bool won) {
  // Only the boss's own result tells when to take it on again: a square's rival, won or lost, is met where the token
  // stops.
  if (won) {
    if (battle == streetLoss_.battle) streetLoss_ = {};
    return;
  }
  const auto map = MapInPlay();
  if (!map || battle != map->CurBattleBossId()) return;
  // Taken before the fail panel trains anyone: what that training buys counts towards the next try.
  streetLoss_ = {
      .battle = battle, .when = playthrough_.Seconds(), .reach = BattleReach(battle), .shortRounds = shortRounds_};
}

bool Autoplayer::IsBossWaiting() const {
  const auto map = MapInPlay();
  return map && !map->IsComplete() && map->IsBattle() && streetLoss_.battle == map->CurBattleBossId();
}

bool Autoplayer::IsBossWorthATry() const {
  const auto map = MapInPlay();
  if (!map || map->IsComplete() || !map->IsBattle()) return false;
  if (streetLoss_.battle != map->CurBattleBossId()) return true;
  if (playthrough_.Seconds() - streetLoss_.when >= kBossRetrySeconds) return true;
  // A team no stronger in the rounds than the one that lost would lose again.
  const double reach = BattleReach(streetLoss_.battle);
  return reach >= 1 && reach > streetLoss_.reach + kReachGain;
}

std::string Autoplayer::StreetProgress() {
  if (!StreetOpen()) return "";
  const auto map = MapInPlay();
  if (!map) return " street not yet";
  return fmt::format(" street map {} score {} bosses {}{}", map->CfgId(), map->Score(), map->BossIndex() / 2,
                     map->IsComplete() ? " done" : "");
}

bool Autoplayer::VisitStreet(const Sight& sight) {
  if (!StreetOpen() || !Due(lastStreet_, kStreetSeconds)) return false;
  // A branch store that has stopped earning is worth the walk too, and so is a boss that the team may now beat.
  const bool isDiceDue = DiceHeld() >= MonopolyGlobal::Instance().DiceMaxNum() - kDiceShortOfFull;
  if (!isDiceDue && !BranchStoreMgr::Instance().IsMaxReward() && !IsBossWorthATry()) return false;
  const Sight::Spot* street = sight.Find("HomePanel/street");
  if (!street) return false;
  BeginErrand();
  Tap(*street);
  return true;
}

bool Autoplayer::PlayStreet(const Sight& sight) {
  ++errandTurns_;
  // Asked whether to leave a rival's square unchallenged: it rolls on.
  if (const Sight::Spot* rollOn = sight.Find("leaveRival/rollOn", sight.panel)) return Tap(*rollOn), true;
  if (!BoardIdle()) return false;
  if (LookAtContest(sight)) return true;
  // Once a visit, the investments first, while there is something to raise.
  if (const Sight::Spot* invest = sight.Find("MonopolyPanel/invest", sight.panel);
      invest && MayInvest() && tried_.insert("street invest").second) {
    return Tap(*invest), true;
  }
  // Each boss whose score is reached is taken on once a visit, and after a win the next; the battle's own screens do
  // the rest.
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  const std::string boss = fmt::format("street boss {}", map ? map->BossIndex() : 0);
  if (const Sight::Spot* fight = sight.Find("bosses/fight", sight.panel);
      fight && IsBossWorthATry() && tried_.insert(boss).second) {
    return Tap(*fight), true;
  }
  // A rival's challenge is taken up once a visit for each square.
  const auto token = MonopolyManager::Instance().GameController()->Role();
  const std::string rival = fmt::format("street rival {}", token ? token->GridIdx() : 0);
  if (const Sight::Spot* challenge = sight.Find("MonopolyGridEvent/battle"); challenge && tried_.insert(rival).second) {
    return Tap(*challenge), true;
  }
  if (VisitBranches(sight)) return true;
  if (DiceHeld() > 0) {
    // A card held is played before the next roll, once a visit.
    if (const Sight::Spot* cards = sight.Find("MonopolyPanel/cardsButton", sight.panel);
        cards && HoldsCardToPlay() && tried_.insert("street card").second) {
      return Tap(*cards), true;
    }
    if (const Sight::Spot* roll = sight.Find("MonopolyPanel/roll", sight.panel)) return Tap(*roll), true;
    return false;
  }
  // Out of dice: home, until they fill again, with a look at what the map's box holds.
  if (const Sight::Spot* back = sight.Find("MonopolyPanel/back", sight.panel)) {
    output_ << "autoplay " << Clock() << " leaves the street;" << StreetProgress() << BoxTally() << "\n";
    return Tap(*back), true;
  }
  return false;
}

bool Autoplayer::PlayStreetCard(const Sight& sight) {
  if (const Sight::Spot* use = sight.Find("MonopolyCardPanel/use", sight.panel); use && TakesTaps(*use)) {
    output_ << "autoplay " << Clock() << " plays a street card\n";
    return Tap(*use), true;
  }
  if (!HoldsCardToPlay()) return false;
  if (const Sight::Spot* card = sight.Find("MonopolyCardPanel/cell0", sight.panel)) return Tap(*card), true;
  return false;
}

}  // namespace play
