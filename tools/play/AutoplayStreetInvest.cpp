// The street's own screens, as an attentive player uses them: the map choice, where the next map to play is taken
// (or, once all are done, the last one again); the investments, raised one level at a time while the purse keeps a
// good reserve, and the street level raised as soon as it may be; and a cleared district's panel, read and closed.

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "engine/core/Error.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/StreetBuffMgr.h"
#include "minigames/street/panels/InvestPanel.h"
#include "play/Autoplay.h"
#include "play/Commands.h"
#include "play/NodeNames.h"
#include "play/Playthrough.h"
#include "play/Runner.h"

namespace play {

using namespace engine;

namespace {

// A project is raised only while the gold would pay for it twice over: the restaurant comes first.
constexpr int kInvestReserve = 2;
// Taps on the investments in one visit.
constexpr int kInvestTaps = 16;
// Looks at a panel that shows nothing to tap yet, before it is closed.
constexpr int kInvestPatience = 4;

// The first project that can grow and that the purse affords with its reserve; -1 for none.
int ProjectToRaise() {
  MonopolyManager& street = MonopolyManager::Instance();
  const auto& rows = street.CellLevelConfigs();
  const int64_t gold = GameData::Instance().GetGold();
  for (int i = 0; i < rows.Count(); ++i) {
    if (rows[i] && !street.IsInvsetMax(*rows[i]) && gold >= int64_t{rows[i]->cost} * kInvestReserve) return i;
  }
  return -1;
}

bool InvestOpen() { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Invest); }

}  // namespace

bool Autoplayer::MayInvest() {
  if (!InvestOpen()) return false;
  MonopolyManager& street = MonopolyManager::Instance();
  street.Init();
  return ProjectToRaise() >= 0 || street.IsAllStreetMax();
}

bool Autoplayer::ChooseMap(const Sight& sight) {
  // The map marked as next, else the city's own button, which goes where its progress stands.
  for (const Ref<Node>& tag : FindShown("MonopolyMapMark/new")) {
    const Ref<Node> mark = tag->Parent();
    for (const Sight::Spot& spot : sight.spots) {
      if (spot.node == mark) return Tap(spot), true;
    }
  }
  if (const Sight::Spot* go = sight.Find("state/playing", sight.panel)) return Tap(*go), true;
  // Every map done: the last one is played again, for its squares still pay.
  const Sight::Spot* last = nullptr;
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel == sight.panel && spot.node && spot.node->Name().starts_with("MonopolyMapMark")) last = &spot;
  }
  if (last && turnsOnPanel_ < 3) return Tap(*last), true;
  return Close(sight);
}

bool Autoplayer::Invest(const Sight& sight) {
  if (turnsOnPanel_ > kInvestTaps) return Close(sight);
  if (const Sight::Spot* rise = sight.Find("InvestPanel/rise", sight.panel)) return Tap(*rise), true;
  const auto panel = Korvel::UIManager::Instance().FindUI<InvestPanel>();
  const int project = ProjectToRaise();
  if (!panel || project < 0) return Close(sight);
  const std::string wanted =
      panel->SelectedIndex() == project ? std::string("detail/buy") : fmt::format("projects/cell{}", project);
  if (const Sight::Spot* spot = sight.Find(wanted, sight.panel)) return Tap(*spot), true;
  // The panel may still be opening.
  if (turnsOnPanel_ < kInvestPatience) return false;
  return Close(sight);
}

bool Autoplayer::LeaveClearedMap(const Sight& sight) {
  // A look at what the district paid first.
  if (turnsOnPanel_ < 2) return false;
  if (const Sight::Spot* onward = sight.Find("MonopolyMapEndPanel/onward", sight.panel)) return Tap(*onward), true;
  return Close(sight);
}

void DefineStreetCommands(Runner& runner) {
  // Grants a street buff, as a street task's level does.
  runner.Define("buff ID", [](Playthrough& playthrough, const Step& step) {
    const int id = std::stoi(step.Word(0));
    if (!GameDataHelp::Instance().GetStreetBuffConfigById(id))
      throw engine::Error("there is no street buff " + step.Word(0));
    StreetBuffMgr::Instance().AddBuffData(id);
    playthrough.Wait(0.5f);
  });
}

}  // namespace play
