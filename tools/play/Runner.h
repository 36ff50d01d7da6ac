#pragma once

#include <functional>
#include <iosfwd>
#include <map>

#include "play/Playthrough.h"
#include "play/Script.h"

namespace play {

// Plays scripts. It knows the commands of Commands.h; Define teaches it more.
class Runner {
 public:
  using Action = std::function<void(Playthrough&, const Step&)>;

  // What commands print goes to `output`.
  Runner(Options options, std::ostream& output);

  // `usage` is the command and its arguments, such as "until NAME [SECONDS]": optional ones are in brackets, and "..."
  // after the last lets it take any number. A command may have several usages that differ in their number.
  void Define(std::string usage, Action action);

  // Checks that every line is a command, then boots the game, takes the steps and quits. Throws a StepError for the
  // first that is wrong or fails, and leaves the game as it then stands.
  void Run(const Script& script);

  // Takes one step of a game that has started, as Run does.
  void Take(const Step& step);

  std::ostream& Output() const { return output_; }

  // Set by layout shots: every later shot checks the screen's layout, also after a restart.
  bool checksLayoutAtShots = false;
  Playthrough& Game() { return playthrough_; }

 private:
  struct Command {
    std::string usage;
    size_t fewest = 0, most = 0;
    Action action;
  };

  const Command& CommandFor(const Step& step) const;

  Playthrough playthrough_;
  std::ostream& output_;
  std::multimap<std::string, Command> commands_;
};

}  // namespace play
