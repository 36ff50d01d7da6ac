/*
 * Keeps a table of commands by name and drives a playthrough through a script with it. The
 * constructor fills the table, Run looks up every step before the game boots and then takes them
 * in order, and a failure on the way comes out as a StepError with its line.
 */
#include "play/Runner.h"

#include "engine/core/Error.h"
#include "engine/core/TextCodec.h"
#include "play/Commands.h"

namespace play {

// The stream is held by reference and must outlive the runner.
Runner::Runner(Options options, std::ostream& output) : playthrough_(std::move(options)), output_(output) {
  DefineBasicCommands(*this);
  DefineWidgetCommands(*this);
  DefineGameCommands(*this);
  DefineBattleCommands(*this);
  DefineStreetContestCommands(*this);
  DefineAutoplayCommand(*this);
  DefineLayoutCommands(*this);
  DefineMarketCommands(*this);
  DefineStreetCommands(*this);
  DefineOfferCommands(*this);
}

void Runner::Define(std::string usage, Action action) {
  // The words are views into `usage`, which is therefore copied into the command below and not
  // moved.
  const std::vector<std::string_view> words = engine::SplitWords(usage);
  Command command{
      .usage = usage, .most = usage.ends_with("...") ? SIZE_MAX : words.size() - 1, .action = std::move(action)};
  // "roll until NAME [ROLLS]" takes 2 to 3 arguments and "roll until KEY OP VALUE [ROLLS]" 4 to 5,
  // so the count alone tells them apart.
  command.fewest = std::count_if(words.begin() + 1, words.end(), [](auto word) { return !word.starts_with('['); });
  commands_.emplace(words.front(), std::move(command));
}

void Runner::Run(const Script& script) {
  int line = 0;
  try {
    for (const Step& step : script.steps) {
      line = step.line;
      CommandFor(step);
    }
    line = 0;
    playthrough_.Start();
    for (const Step& step : script.steps) {
      line = step.line;
      Take(step);
    }
    playthrough_.Quit();
  } catch (const std::exception& error) {
    throw StepError(script.name, line, error.what());
  }
}

void Runner::Take(const Step& step) {
  CommandFor(step).action(playthrough_, step);
  // Catches a fault that the action logged without letting a frame pass, while its line is still
  // the current one.
  playthrough_.CheckFaults();
}

// Usages of one name are tried in the order they were defined, and the first that fits the count
// wins; if none fits, the error lists them all.
const Runner::Command& Runner::CommandFor(const Step& step) const {
  std::string usages;
  for (auto [entry, end] = commands_.equal_range(step.command); entry != end; ++entry) {
    const Command& command = entry->second;
    if (step.arguments.size() >= command.fewest && step.arguments.size() <= command.most) return command;
    usages += (usages.empty() ? "usage: " : ", or ") + command.usage;
  }
  throw engine::Error(usages.empty() ? "unknown command \"" + step.command + "\"" : usages);
}

}  // namespace play
