#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/TipsPanel.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/battle/ui/BattleTexts.h"
#include "minigames/cards/CardGamePanel.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/battle/MonopolyBattleCards.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "minigames/street/battle/MonopolyBossPosViewUI.h"
#include "minigames/street/board/MonopolyBuyPanel.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "play/Commands.h"
#include "play/NodeNames.h"
#include "play/Playthrough.h"
#include "play/Runner.h"

namespace play {

namespace {

constexpr int kMostRolls = 12;
// A walk of six squares with its landing, floaters and panels takes a few seconds; a board still held after this long
// waits on something that no roll answers.
constexpr float kBoardPatience = 20;
constexpr std::string_view kRoll = "MonopolyPanel/roll";
constexpr std::string_view kScoreCounter = "MonopolyPanel/bosses/head/score";
constexpr std::string_view kBossLadder = "MonopolyPanel/bosses";
// Taps between two rolls that answer what a walk brought: a story of many pages, a merchant and his prize.
constexpr int kMostAnswers = 40;

bool Shows(std::string_view name) { return !FindShown(name).empty(); }

// The street points that a stop paid are still flying to the bar's score, whose landing may bring a boss, or the boss's
// question waits for the board to be calm.
bool BossMayStillAsk() {
  const auto shown = FindShown(kScoreCounter);
  const auto counter = shown.empty() ? nullptr : shown[0]->GetComponent<RollAndFly>();
  const auto ladder = FindShown(kBossLadder);
  const auto bosses = ladder.empty() ? nullptr : ladder[0]->GetComponent<MonopolyBossPosViewUI>();
  return (counter && counter->IsFlying()) || (bosses && bosses->IsPromptDue());
}

// The board takes a roll: no walk, no event, no die in the air and no street points on their way to the bar, and the
// Roll button in a finger's reach.
bool BoardTakesARoll() {
  const auto controller = MonopolyManager::Instance().GameController();
  return controller && controller->IsDice() && !BossMayStillAsk() && FindTapPoint(kRoll).has_value();
}

// What a walk may bring that is not what the script waits for, answered as a player who only wants to roll on does:
// the memory game left, a story or Rosa's words read on, the travelling merchant given the first answer, a prize
// collected, a rival's square left behind, a rush order's end that the restaurant's clock brought closed, the boss hint
// closed. True when it tapped.
constexpr std::array<std::string_view, 8> kRollOnAnswers = {
    "leaveRival/rollOn",        "CardGamePanel/exit",         "PlotPanel/page",         "GuidePanel/screen",
    "GetEverythingPanel/close", "EventPanel/options/option0", "EventPanel/result/next", "BreakingTaskPanel/close"};

// The boss hint that comes up when the score reaches a boss ("The Boss Is Here!"): one who rolls on closes it, and the
// boss waits behind the Boss Battle button on the bar.
constexpr std::string_view kBossHintClose = "TipsPanel/cancel";

bool IsBossHint() {
  return Korvel::UIManager::Instance().FindUI<TipsPanel>() &&
         Core::UI::GetModel<TipsModel>().TxtTitle == BattleTexts::Text(BattleTexts::kBossTitle);
}

// Whether the script waits for that answer itself, or for its panel.
bool Awaits(std::string_view awaited, std::string_view answer) {
  const std::string_view panel = answer.substr(0, answer.find('/'));
  return !awaited.empty() && (awaited.find(panel) != std::string_view::npos || answer.ends_with(awaited));
}

// Taps the answer where it shows, and lets its panel go; false when it does not show.
bool Answer(Playthrough& playthrough, std::string_view answer) {
  const auto point = FindTapPoint(answer);
  if (!point) return false;
  playthrough.Tap(*point);
  playthrough.Wait(1);
  return true;
}

bool AnswerInterruption(Playthrough& playthrough, std::string_view awaited) {
  if (!Awaits(awaited, kBossHintClose) && IsBossHint() && Answer(playthrough, kBossHintClose)) return true;
  for (const std::string_view answer : kRollOnAnswers) {
    if (!Awaits(awaited, answer) && Answer(playthrough, answer)) return true;
  }
  return false;
}

std::string PanelsShown() {
  std::string panels;
  for (const std::string& panel : Korvel::UIManager::Instance().GetCurrentShowPanel()) {
    panels += (panels.empty() ? "" : ", ") + panel;
  }
  return panels;
}

// What the rolls go on for: a node that shows, or a value of the state that holds.
struct Goal {
  std::string name;  // the node, or what the state must come to, for the messages
  std::function<bool()> isMet;
  std::string awaited;  // the node, which the rolls leave for the script to answer; "" for a state value
};

// Waits until the goal is met or the board takes a roll, answering what comes between; true when the goal is met. A
// node counts as soon as it shows; a state value once the walk that brought it is over and the board is calm again.
bool AwaitRollOr(Playthrough& playthrough, const Goal& goal) {
  float waited = 0;
  int answers = 0;
  for (;;) {
    const bool isIdle = BoardTakesARoll();
    if (goal.isMet() && !goal.awaited.empty()) return true;
    // A window that the walk brought, such as the boss's hint, is seen as it comes: the board behind it is not calm.
    if (goal.isMet() && isIdle && !playthrough.SeeWhatCame()) return true;
    if (goal.isMet() && isIdle) continue;
    if (isIdle) return false;
    if (AnswerInterruption(playthrough, goal.awaited)) {
      if (++answers > kMostAnswers) {
        throw engine::Error(
            fmt::format("the board still waits on an answer after {} taps; showing: {}", kMostAnswers, PanelsShown()));
      }
      waited = 0;
      continue;
    }
    if (waited >= kBoardPatience) {
      throw engine::Error(fmt::format("the board took no roll for {} s before {}; showing: {}", kBoardPatience,
                                      goal.name, PanelsShown()));
    }
    playthrough.Wait(0.25f);
    waited += 0.25f;
  }
  return true;
}

// Rolls on the street's board, one roll at a time once the token has stopped, until the goal is met: for what a
// square brings, which depends on the dice and not on a count of rolls.
void RollUntil(Playthrough& playthrough, const Step& step, const Goal& goal, size_t rollsArgument) {
  if (step.Word(0) != "until")
    throw engine::Error("usage: roll until NAME [ROLLS], or roll until KEY OP VALUE [ROLLS]");
  const int most = engine::ToInt(step.NumberOr(rollsArgument, kMostRolls));
  if (!MonopolyManager::Instance().GameController()) throw engine::Error("the street's board is not open");
  for (int rolls = 0;; ++rolls) {
    if (AwaitRollOr(playthrough, goal)) return;
    if (rolls == most) throw engine::Error(fmt::format("no {} within {} rolls", goal.name, most));
    if (PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Dice) <= 0) {
      throw engine::Error(fmt::format("the dice ran out after {} rolls, before {}", rolls, goal.name));
    }
    playthrough.Tap(*FindTapPoint(kRoll));
    playthrough.Wait(0.5f);
  }
}

void RollUntilShown(Playthrough& playthrough, const Step& step) {
  const std::string& name = step.Word(1);
  RollUntil(playthrough, step, {.name = name, .isMet = [&name] { return Shows(name); }, .awaited = name}, 2);
}

void RollUntilState(Playthrough& playthrough, const Step& step) {
  const std::string &key = step.Word(1), &op = step.Word(2);
  const double wanted = step.Number(3);
  const Goal goal{.name = fmt::format("{} {} {}", key, op, step.Word(3)),
                  .isMet = [&] { return StateHolds(key, op, wanted); }};
  RollUntil(playthrough, step, goal, 4);
}

// The square of the open map that the square cards show: GRID, or else its first rival's square.
engine::Shared<MonopolyGridData> SquareFor(const Step& step) {
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  if (!map) throw engine::Error("no street map is open");
  if (step.arguments.size() > 1) {
    const auto square = map->GetMonopolyGridData(std::stoi(step.Word(1)));
    if (!square) throw engine::Error("the open map has no square " + step.Word(1));
    return square;
  }
  for (const auto& square : map->GetMonopolyGridDataList()) {
    if (square && square->Type() == static_cast<int>(MonopolyGrid::GridType::OpponentGrid)) return square;
  }
  throw engine::Error("the open map has no rival's square");
}

// Opens a card of a square that no square opens in play: its purchase, its battle card, or its battle's result.
void ShowSquareCard(Playthrough& playthrough, const Step& step) {
  const std::string& card = step.Word(0);
  const auto square = SquareFor(step);
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  if (card == "buy") {
    panels.Show<MonopolyBuyPanel>({.param = square});
  } else if (card == "battle") {
    panels.Show<MonopolyBattlePanel>({.param = square});
  } else if (card == "won" || card == "lost") {
    panels.Show<MonopolyBattleEndPanel>({.param = MonopolyBattleEndPanel::Param{square, card == "won"}});
  } else {
    throw engine::Error("usage: square buy|battle|won|lost [GRID]");
  }
  playthrough.Wait(0.5f);
}

// The memory game that shows, when it takes taps.
engine::Ref<CardGamePanel> CardGame() {
  const auto panel = Korvel::UIManager::Instance().FindUI<CardGamePanel>();
  return panel && !FindShown("CardGamePanel/cards").empty() ? panel : nullptr;
}

// Taps a card of the memory game, once it takes taps (a missed pair shows a moment before it folds) and a finger
// can reach it (the panel may still be sliding in).
void TapCard(Playthrough& playthrough, const CardGamePanel& game, const CardGameItem& card) {
  std::optional<engine::Vec2> point;
  const auto reachable = [&] { return game.CanInteract() && (point = engine::UiQuery::TapPoint(card.GetNode())); };
  if (!playthrough.WaitUntil(reachable, 5)) {
    throw engine::Error(game.CanInteract() ? "a card of the memory game cannot be reached by a tap"
                                           : "the memory game takes no taps");
  }
  playthrough.Tap(*point);
  playthrough.Wait(0.3f);
}

// Turns up every pair of the memory game by taps, as one who remembers every card, and leaves it as its last pair
// lands: the game then shows how it ended for a moment before it closes.
void FindEveryPair(Playthrough& playthrough) {
  const auto game = CardGame();
  if (!game) throw engine::Error("the memory game is not open");
  for (;;) {
    std::map<int, std::vector<engine::Ref<CardGameItem>>> down;
    for (const auto& card : game->Cards()) {
      if (card && !card->IsOpen()) down[card->Data().foodId].push_back(card);
    }
    const auto pair = std::find_if(down.begin(), down.end(), [](const auto& dish) { return dish.second.size() >= 2; });
    if (pair == down.end()) break;
    TapCard(playthrough, *game, *pair->second[0]);
    TapCard(playthrough, *game, *pair->second[1]);
  }
  if (!game->IsFinishing() && !game->IsGameEnd()) throw engine::Error("the memory game did not end on its last pair");
}

// Plays out the event that the square under the token opened, whichever it is: the memory game, pair by pair, or the
// travelling merchant's question, by its first answer and its result's Next; then answers what came with it or after
// it, as the rolls do, until the board takes a roll.
void PlayTheEvent(Playthrough& playthrough, const Step&) {
  constexpr std::string_view kQuestion = "EventPanel/options/option0";
  constexpr std::string_view kQuestionNext = "EventPanel/result/next";
  if (!playthrough.WaitUntil([&] { return CardGame() || FindTapPoint(kQuestion); }, 10)) {
    throw engine::Error(
        fmt::format("the event square opened neither the memory game nor a question; showing: {}", PanelsShown()));
  }
  if (CardGame()) {
    FindEveryPair(playthrough);
    if (!playthrough.WaitUntil([] { return FindShown("CardGamePanel").empty(); }, 10))
      throw engine::Error("the memory game stays after its end");
  } else {
    playthrough.Tap(*FindTapPoint(kQuestion));
    // The map's middle story may come with the answer and stand over its result: the loop below reads it, then
    // takes the result's Next.
    constexpr std::string_view kStoryPage = "PlotPanel/page";
    if (!playthrough.WaitUntil([&] { return FindTapPoint(kQuestionNext) || FindTapPoint(kStoryPage); }, 10))
      throw engine::Error("the question shows no result");
  }
  // What the event brings with it or after it, such as a story, is answered as the rolls answer it.
  float waited = 0;
  for (int answers = 0; !BoardTakesARoll();) {
    if (AnswerInterruption(playthrough, "")) {
      if (++answers > kMostAnswers) {
        throw engine::Error(
            fmt::format("the board still waits on an answer after the event; showing: {}", PanelsShown()));
      }
      waited = 0;
      continue;
    }
    if (waited >= kBoardPatience) {
      throw engine::Error(fmt::format("the board took no roll after the event; showing: {}", PanelsShown()));
    }
    playthrough.Wait(0.25f);
    waited += 0.25f;
  }
}

}  // namespace

void DefineStreetContestCommands(Runner& runner) {
  // Opens the start panel of a race against a figure of the street with battle ID, as a figure's square would.
  runner.Define("race ID", [](Playthrough& playthrough, const Step& step) {
    const auto row = GameDataHelp::Instance().GetStreetBattleConfigById(std::stoi(step.Word(0)));
    if (!row) throw engine::Error("there is no street battle " + step.Word(0));
    Core::UI::GetModel<MonopolyBattleModel>().SetData(row, static_cast<int>(EnumMonopolyBattleType::RoleBattle), 0, {});
    MonopolyMapMgr::Instance().ShowBattleStartPanel();
    playthrough.Wait(0.5f);
  });
  runner.Define("square CARD [GRID]", ShowSquareCard);
  runner.Define("roll until NAME [ROLLS]", RollUntilShown);
  runner.Define("roll until KEY OP VALUE [ROLLS]", RollUntilState);
  runner.Define("event", PlayTheEvent);
  runner.Define("cards", [](Playthrough& playthrough, const Step&) { FindEveryPair(playthrough); });
}

}  // namespace play
