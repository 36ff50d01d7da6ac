#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace play {

class Runner;

// Time, raw input, screenshots and the life of the process.
void DefineBasicCommands(Runner& runner);
// Those that find nodes and widgets: until, gone, tap NAME, tree and monkey.
void DefineWidgetCommands(Runner& runner);
// Those that read the player's progress: state and expect.
void DefineGameCommands(Runner& runner);
// battle ID, which opens the staff selection of a street battle.
void DefineBattleCommands(Runner& runner);
// race ID, which opens the start panel of a race against a figure of the street; roll until, which rolls on the
// street's board until something shows or a state value holds; square, which opens the cards of a square that no
// square opens in play.
void DefineStreetContestCommands(Runner& runner);
// autoplay MINUTES.
void DefineAutoplayCommand(Runner& runner);
// layout, which fails on a fault of the screen's layout; layout shots, which checks it at every later shot; and layout
// report, which prints the faults and goes on.
void DefineLayoutCommands(Runner& runner);
// market FROM TO, which drags a good between two board positions of the market.
void DefineMarketCommands(Runner& runner);
// buff ID, which grants a street buff.
void DefineStreetCommands(Runner& runner);
// offer KIND [ID], which opens a pass, an activity's panel or the street's gift block.
void DefineOfferCommands(Runner& runner);
// The power held, and the goods on the market's saved board, for `state`.
int MarketPower();
int MarketGoodsOnBoard();
// Fails on a fault of the screen's layout, naming each.
void CheckLayout();

// The player's progress as `state` prints it: one line of JSON.
std::string StateLine();
// Whether the game is past its login, so that its progress can be read.
bool IsPlaying();
// Whether a value of `state` compares with `wanted` by `op` (==, >= or <=); of a list, its length. Throws for a key
// that the state does not have.
bool StateHolds(const std::string& key, const std::string& op, double wanted);

// Where a tap reaches the first widget of that name that it can reach.
std::optional<engine::Vec2> FindTapPoint(std::string_view name);

// Scripts count design pixels as screenshots do, from the top left corner; the screen counts from the lower left.
// This turns either kind of point into the other.
engine::Vec2 FlipY(engine::Vec2 point);

}  // namespace play
