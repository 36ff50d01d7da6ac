// How the autoplayer fights the street's cooking battles: it fills the line-up in one tap, then puts the best of its
// staff into each seat from the list, takes the win, and after a loss trains the pair of each round that fell short,
// from that round's faces on the fail panel.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/BattleRows.h"
#include "data/save/SavedTypes.h"
#include "framework/ui/panels/IViewModel.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/roles/staff/StaffSkill.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/battle/ui/BattleSelectRolePanelNew.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

namespace {

constexpr int kRounds = 3;
constexpr int kSeats = BattleSelectRoleModel::kSeatCount;
constexpr double kTie = 1e-9;
constexpr int kMostMoves = 40;             // changes of seat that a plan tries, at most
constexpr int kMostListSlides = 8;         // down the line-up's list for one face, before the team goes in as it stands
constexpr double kTrainMargin = 1.05;      // a short round is trained for until its pair counts this much of its rival
constexpr engine::Vec2 kListDown{0, 600};  // a finger's slide up the screen, which brings the list's lower faces

bool IsBattleShow(std::string_view panel) { return panel == "BattleVSPanel" || panel == "BattlePanel"; }

// Tapped once a battle: the line-up panel opens on the team saved from the last battle, whose seats may not be this
// one's.
constexpr std::string_view kOneTap = "battle/oneTap";
constexpr std::string_view kTrainees = "battle trainees";
// The seats by their place on the line-up and on the fail panel's rows.
constexpr std::array<std::string_view, kRounds> kStyleNames = {"cook", "efficiency", "experience"};

std::string SeatName(int seat) {
  return fmt::format("{}/seat{}", kStyleNames[BattleSelectRoleModel::StyleOfSeat(seat)], seat % 2 + 1);
}

int BattleId() {
  const auto& row = Core::UI::GetModel<BattleSelectRoleModel>().StreetBattleCfg;
  return row ? row->id : 0;
}

// The rounds as the battle's world decided them, while it stands.
auto Rounds() {
  const auto world = ECS::Battle::BattleWorld::Instance();
  return world ? world->data.Get<ECS::Battle::BattleRoundListData>() : nullptr;
}

// Each round's scores, ours against theirs: what a loss lacked.
std::string RoundScores() {
  const auto rounds = Rounds();
  if (!rounds) return "";
  std::string text;
  for (const auto& round : rounds->rounds) {
    text += fmt::format("{}{}-{}", text.empty() ? " (rounds " : " ", static_cast<int>(round.myScore),
                        static_cast<int>(round.enemyScore));
  }
  return text.empty() ? text : text + ")";
}

// Every staff member as the line-up's list shows them, scored in each style.
std::vector<LineUpChoice> Choices() {
  std::vector<LineUpChoice> choices;
  for (const auto& staff : StaffManager::Instance().GetStaffList(StaffJobType::None)) {
    LineUpChoice choice{.id = staff->Id()};
    for (int style = 0; style < kRounds; ++style) {
      choice.scores[style] =
          StaffManager::GetBattleScoreTypeVal(staff.get(), static_cast<StaffSkill::BattleScoreType>(style + 1));
    }
    choices.push_back(choice);
  }
  return choices;
}

std::array<bool, kSeats> OpenSeats(const Korvel::StreetBattleConfig& row) {
  const engine::List<int> open = BattleSelectRolePanelNew::OpenSeats(row.staff);
  std::array<bool, kSeats> seats{};
  for (int seat = 0; seat < kSeats && seat < open.Count(); ++seat) seats[seat] = open[seat] == 1;
  return seats;
}

int ScoreIn(const std::vector<LineUpChoice>& staff, int id, int style) {
  for (const LineUpChoice& choice : staff) {
    if (choice.id == id) return choice.scores[style];
  }
  return 0;
}

std::array<int, kRounds> RoundSums(const std::vector<LineUpChoice>& staff, const LineUp& lineUp,
                                   const SeatScore& seatScore) {
  std::array<int, kRounds> sums{};
  for (int seat = 0; seat < kSeats; ++seat) {
    if (lineUp[seat] <= 0) continue;
    sums[seat / 2] += seatScore ? seatScore(lineUp, seat) : ScoreIn(staff, lineUp[seat], seat / 2);
  }
  return sums;
}

// What the seats show: each seated member's battle score with the team beside them.
int ShownSeatScore(const LineUp& lineUp, int seat) {
  IntList team;
  for (const int id : lineUp) team.push_back(id);
  return StaffSkillMgr::GetStaffBattleScore(team, lineUp[seat], static_cast<StaffSkill::BattleScoreType>(seat / 2 + 1));
}

// A line-up's shares of the known rivals' scores, the smallest first, and then its whole score: the larger, the
// better the line-up.
struct Standing {
  std::vector<double> shares;
  int total = 0;

  bool IsBetterThan(const Standing& other) const {
    for (size_t round = 0; round < shares.size() && round < other.shares.size(); ++round) {
      if (shares[round] > other.shares[round] + kTie) return true;
      if (shares[round] < other.shares[round] - kTie) return false;
    }
    return total > other.total;
  }
};

Standing StandingOf(const std::vector<LineUpChoice>& staff, const LineUp& lineUp, const std::array<int, 3>& needs,
                    const std::array<bool, kSeats>& open, const SeatScore& seatScore) {
  Standing standing;
  const std::array<int, kRounds> sums = RoundSums(staff, lineUp, seatScore);
  for (int round = 0; round < kRounds; ++round) {
    standing.total += sums[round];
    if (needs[round] > 0 && (open[round * 2] || open[round * 2 + 1])) {
      standing.shares.push_back(static_cast<double>(sums[round]) / needs[round]);
    }
  }
  std::sort(standing.shares.begin(), standing.shares.end());
  return standing;
}

}  // namespace

LineUp PlanLineUp(const std::vector<LineUpChoice>& staff, const std::array<bool, 6>& open, LineUp start,
                  const std::array<int, 3>& needs, const SeatScore& seatScore) {
  LineUp plan{};
  for (int seat = 0; seat < kSeats; ++seat) plan[seat] = open[seat] ? start[seat] : 0;
  const auto seatOf = [&plan](int id) {
    const auto at = std::find(plan.begin(), plan.end(), id);
    return at == plan.end() ? -1 : static_cast<int>(at - plan.begin());
  };
  // Whoever sits nowhere and counts more in a seat's style than who sits there takes the seat, seat by seat.
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!open[seat]) continue;
    const int style = seat / 2;
    int best = plan[seat];
    int bestScore = best > 0 ? ScoreIn(staff, best, style) : -1;
    for (const LineUpChoice& choice : staff) {
      if (seatOf(choice.id) < 0 && choice.scores[style] > bestScore) {
        best = choice.id;
        bestScore = choice.scores[style];
      }
    }
    plan[seat] = best;
  }
  // With the rivals known, the round that falls furthest short is lifted while a change of seat or a face from the
  // bench lifts it, and costs no round more than it gives.
  if (std::none_of(needs.begin(), needs.end(), [](int need) { return need > 0; })) return plan;
  for (int move = 0; move < kMostMoves; ++move) {
    Standing best = StandingOf(staff, plan, needs, open, seatScore);
    LineUp bestPlan = plan;
    for (int seat = 0; seat < kSeats; ++seat) {
      if (!open[seat]) continue;
      for (const LineUpChoice& choice : staff) {
        if (choice.id == plan[seat]) continue;
        LineUp next = plan;
        const int from = seatOf(choice.id);
        if (from >= 0) next[from] = plan[seat];
        next[seat] = choice.id;
        const Standing standing = StandingOf(staff, next, needs, open, seatScore);
        if (standing.IsBetterThan(best)) {
          best = standing;
          bestPlan = next;
        }
      }
    }
    if (bestPlan == plan) break;
    plan = bestPlan;
  }
  return plan;
}

double LineUpReach(const std::vector<LineUpChoice>& staff, const LineUp& lineUp, const std::array<int, 3>& needs,
                   const SeatScore& seatScore) {
  std::array<bool, kSeats> seated{};
  for (int seat = 0; seat < kSeats; ++seat) seated[seat] = lineUp[seat] > 0;
  const Standing standing = StandingOf(staff, lineUp, needs, seated, seatScore);
  return standing.shares.empty() ? 1e9 : standing.shares.front();
}

bool Autoplayer::IsBattlePanel(std::string_view panel) {
  return panel == "BattleSelectRolePanelNew" || panel == "BattleWinPanel" || panel == "BattleFailPanel" ||
         IsBattleShow(panel);
}

bool Autoplayer::FightBattle(const Sight& sight) {
  const std::string& panel = sight.panel;
  if (panel == "BattleSelectRolePanelNew") {
    battleTold_ = false;
    // The one-tap team first, then the best of the list into each seat, then the start; a team that cannot start is
    // left.
    if (tried_.insert(std::string(kOneTap)).second) {
      lineUp_.reset();
      if (const Sight::Spot* fill = sight.Find("oneTap", panel)) return Tap(*fill), true;
    }
    if (SeatLineUp(sight)) return true;
    if (const Sight::Spot* start = sight.Find("start", panel)) return Tap(*start), true;
    return Close(sight);
  }
  // The rounds play by themselves.
  if (IsBattleShow(panel)) return false;
  if ((panel == "BattleWinPanel" || panel == "BattleFailPanel") && !battleTold_) {
    battleTold_ = true;
    // The next battle of the same visit seats its own team: one that opens a seat this one left shut would otherwise
    // fight with it empty.
    tried_.erase(std::string(kOneTap));
    tried_.erase(std::string(kTrainees));
    lineUp_.reset();
    const bool won = panel == "BattleWinPanel";
    output_ << "autoplay " << Clock() << " battle " << BattleId() << (won ? " won" : " lost") << RoundScores() << "\n";
    NoteRounds(BattleId(), won);
    NoteStreetBattle(BattleId(), won);
  }
  if (panel == "BattleWinPanel") {
    if (const Sight::Spot* ok = sight.Find("confirm", panel)) return Tap(*ok), true;
    return false;
  }
  if (panel == "BattleFailPanel") {
    ++battleLosses_;
    // The round that fell short names who to train: a tap on one of its faces opens their details, with the team's
    // pages beside them. Once the loss has been seen through, the panel is left.
    if (tried_.insert(std::string(kTrainees)).second && !shortRounds_.empty()) {
      const ShortRound& round = shortRounds_.front();
      for (const int seat : {round.style * 2, round.style * 2 + 1}) {
        const Sight::Spot* face = sight.Find(fmt::format("rounds/{}", SeatName(seat)), panel);
        if (!face) continue;
        isStreetTraining_ = true;
        errandTurns_ = 0;
        BeginDetailWalk();
        return Tap(*face), true;
      }
    }
    if (isStreetTraining_) {
      if (const Sight::Spot* ok = sight.Find("confirm", panel)) return Tap(*ok), true;
    }
    // The faces open nothing before the first loss has been seen to its end; the staff's screen is the way then.
    if (const Sight::Spot* upgrade = sight.Find("upgrade", panel)) {
      isStreetTraining_ = true;
      errandTurns_ = 0;
      BeginDetailWalk();
      return Tap(*upgrade), true;
    }
    if (const Sight::Spot* ok = sight.Find("confirm", panel)) return Tap(*ok), true;
    return false;
  }
  return false;
}

bool Autoplayer::SeatLineUp(const Sight& sight) {
  const auto& model = Core::UI::GetModel<BattleSelectRoleModel>();
  if (!model.StreetBattleCfg || model.selectStaffs.Count() < kSeats) return false;
  const auto seatedId = [&model](int seat) { return model.selectStaffs[seat] ? model.selectStaffs[seat]->Id() : 0; };
  if (!lineUp_) {
    LineUp start{};
    for (int seat = 0; seat < kSeats; ++seat) start[seat] = seatedId(seat);
    // Rivals not yet met are taken to ask in each round what the one-tap team's groups show, so that the seats are
    // changed to lift the round that gains least by them.
    const auto known = battleNeeds_.find(model.StreetBattleCfg->id);
    const std::vector<LineUpChoice> choices = Choices();
    const std::array<int, 3> needs =
        known != battleNeeds_.end() ? known->second : RoundSums(choices, start, ShownSeatScore);
    lineUp_ = PlanLineUp(choices, OpenSeats(*model.StreetBattleCfg), start, needs, ShownSeatScore);
    lineUpSlides_ = 0;
    if (*lineUp_ != start) {
      output_ << fmt::format("autoplay {} seats {} where the one-tap team was {}\n", Clock(), fmt::join(*lineUp_, " "),
                             fmt::join(start, " "));
    }
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    const int wanted = (*lineUp_)[seat];
    if (wanted == 0 || wanted == seatedId(seat)) continue;
    // The seat is chosen first, and the list sorts itself for its style.
    if (FindShown(SeatName(seat) + "/selected").Count() == 0) {
      if (const Sight::Spot* cell = sight.Find(SeatName(seat), sight.panel)) return Tap(*cell), true;
    } else if (const Sight::Spot* face = sight.Find(fmt::format("staffs/content/staff{}", wanted), sight.panel)) {
      lineUpSlides_ = 0;
      return Tap(*face), true;
    } else if (const Sight::Spot* any = sight.Find("staffs/content", sight.panel);
               any && lineUpSlides_++ < kMostListSlides) {
      Drag(*any, kListDown);
      return true;
    }
    // Out of reach: the team goes in as it stands.
    output_ << fmt::format("autoplay {} seats the line-up as it stands: staff {} was not found for seat {}\n", Clock(),
                           wanted, seat);
    for (int other = 0; other < kSeats; ++other) (*lineUp_)[other] = seatedId(other);
    return false;
  }
  return false;
}

void Autoplayer::NoteRounds(int battle, bool won) {
  shortRounds_.clear();
  const auto rounds = Rounds();
  if (!rounds) return;
  std::array<int, 3>& needs = battleNeeds_[battle];
  const auto& seats = Core::UI::GetModel<BattleSelectRoleModel>().selectStaffs;
  for (int round = 0; round < kRounds && round < static_cast<int>(rounds->rounds.size()); ++round) {
    const auto& info = rounds->rounds[round];
    needs[round] = static_cast<int>(info.enemyScore);
    if (won || info.myScore >= info.enemyScore) continue;
    ShortRound shortRound{.style = round, .need = needs[round]};
    for (const int seat : {round * 2, round * 2 + 1}) {
      if (seat < seats.Count() && seats[seat]) shortRound.staff.push_back(seats[seat]->Id());
    }
    shortRounds_.push_back(shortRound);
  }
  // The round that fell furthest short first.
  std::sort(shortRounds_.begin(), shortRounds_.end(), [&](const ShortRound& a, const ShortRound& b) {
    return rounds->rounds[a.style].myScore / a.need < rounds->rounds[b.style].myScore / b.need;
  });
}

double Autoplayer::BattleReach(int battle) const {
  const auto known = battleNeeds_.find(battle);
  const auto row = Korvel::ConfigMgr::Get<Korvel::StreetBattleConfig>(battle);
  if (known == battleNeeds_.end() || !row) return 0;
  const std::vector<LineUpChoice> choices = Choices();
  const LineUp plan = PlanLineUp(choices, OpenSeats(*row), {}, known->second, ShownSeatScore);
  return LineUpReach(choices, plan, known->second, ShownSeatScore);
}

bool Autoplayer::CanCoverBattle(int battle) const { return BattleReach(battle) >= 1; }

bool Autoplayer::IsShortOf(int staffId) const { return IsShortIn(shortRounds_, staffId); }

bool Autoplayer::IsShortForBoss(int staffId) const {
  return IsBossWaiting() && IsShortIn(streetLoss_.shortRounds, staffId);
}

bool Autoplayer::IsBossShortfallLeft() const {
  if (!IsBossWaiting()) return false;
  for (const ShortRound& round : streetLoss_.shortRounds) {
    for (const int id : round.staff) {
      if (IsShortIn(streetLoss_.shortRounds, id)) return true;
    }
  }
  return false;
}

bool Autoplayer::IsShortIn(const std::vector<ShortRound>& rounds, int staffId) {
  const std::vector<LineUpChoice> choices = Choices();
  for (const ShortRound& round : rounds) {
    if (std::find(round.staff.begin(), round.staff.end(), staffId) == round.staff.end()) continue;
    int sum = 0;
    for (const int id : round.staff) sum += ScoreIn(choices, id, round.style);
    return sum < round.need * kTrainMargin;
  }
  return false;
}

}  // namespace play
