#include "play/Commands.h"
#include "play/NodeNames.h"
#include "play/Runner.h"

namespace play {

using namespace engine;

namespace {

constexpr float kDefaultPatience = 10;

void Until(Session& session, const Step& step) {
  const std::string& name = step.Word(0);
  const float seconds = step.NumberOr(1, kDefaultPatience);
  if (!session.WaitUntil([&] { return !FindShown(name).empty(); }, seconds)) {
    throw Error(fmt::format("{} did not appear within {} s", name, seconds));
  }
}

void Gone(Session& session, const Step& step) {
  const std::string& name = step.Word(0);
  const float seconds = step.NumberOr(1, kDefaultPatience);
  if (!session.WaitUntil([&] { return FindShown(name).empty(); }, seconds)) {
    throw Error(fmt::format("{} is still there after {} s", name, seconds));
  }
}

}  // namespace

void DefineWidgetCommands(Runner& runner) {
  runner.Define("until NAME [SECONDS]", Until);
  runner.Define("gone NAME [SECONDS]", Gone);
  // TODO(join): tap NAME, tree and monkey, on engine/ui/UiQuery.h
}

}  // namespace play
