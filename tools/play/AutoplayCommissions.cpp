// How the autoplayer uses the commissions and the talents: it looks in now and then, collects what came back, sends
// whoever fits on each job it can staff, uses its free refreshes, buys an order book once the gold is plainly spare,
// and wakes and raises the talents whose cards have come in.

#include <string>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "game/progress/features/FunctionMgr.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

using namespace engine;

namespace {

constexpr double kCommissionSeconds = 5 * 60;        // between looks at the commissions
constexpr double kTalentSeconds = 30 * 60;           // and at the talents
constexpr int kDiamondsForARefresh = 300;            // diamonds kept before one is spent on new offers
constexpr int kBookSpare = 2;                        // an order book is bought with this many times its price in hand
constexpr int kSilverBook = 201, kGoldenBook = 202;  // their shop rows

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The frontmost spot of the panel whose own name begins so, leaving out the paths in `skip`.
const Sight::Spot* FirstNamed(const Sight& sight, std::string_view start, const std::set<std::string>& skip) {
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != sight.panel || !spot.node || !StartsWith(spot.node->Name(), start)) continue;
    if (!skip.contains(PathOf(*spot.node))) return &spot;
  }
  return nullptr;
}

// What the privilege panel's card asks; the books are sold for gold.
int PriceOf(int book) {
  const auto row = Korvel::ConfigMgr::Get<Korvel::ShopConfig>(book);
  return row && row->cost.Count() >= 2 ? row->cost[1] : 0;
}

bool HasGold(int price) { return GameData::Instance().GetGold() >= static_cast<int64_t>(price) * kBookSpare; }

bool WantsBook(int book) {
  return GameData::Instance().commissionData().GetBuyCount(book) == 0 && HasGold(PriceOf(book));
}

}  // namespace

bool Autoplayer::VisitCommissions(const Sight& sight) {
  const char* button = nullptr;
  if (sight.Find("HomePanel/commissions") && Due(lastCommissions_, kCommissionSeconds)) {
    button = "HomePanel/commissions";
  } else if (FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Card) &&
             playthrough_.Seconds() - lastTalents_ >= kTalentSeconds && UnfoldFor(sight, "HomePanel/talents")) {
    return true;  // the talents' button waits in the home screen's tray
  } else if (sight.Find("HomePanel/talents") && Due(lastTalents_, kTalentSeconds)) {
    button = "HomePanel/talents";
  }
  const Sight::Spot* spot = button ? sight.Find(button) : nullptr;
  if (!spot) return false;
  BeginErrand();
  Tap(*spot);
  return true;
}

bool Autoplayer::UseCommissions(const Sight& sight) {
  if (const Sight::Spot* collect = sight.Find("collect", sight.panel)) return Tap(*collect), true;
  // Each job is looked at once a visit: one that nobody can take is passed over.
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != sight.panel || !spot.node || spot.node->Name() != "send") continue;
    const std::string job = PathOf(*spot.node);
    if (!tried_.insert(job).second) continue;
    commissionSent_ = job;
    return Tap(spot), true;
  }
  const bool wantsBook = !IsSaving() && (WantsBook(kSilverBook) || WantsBook(kGoldenBook));
  if (const Sight::Spot* books = sight.Find("privileges", sight.panel);
      books && wantsBook && tried_.insert("privileges").second) {
    return Tap(*books), true;
  }
  if (const Sight::Spot* free = sight.Find("free", sight.panel); free && tried_.insert("free").second) {
    tried_.clear();  // new offers are worth a look
    tried_.insert("free");
    return Tap(*free), true;
  }
  const Sight::Spot* pay = sight.Find("pay", sight.panel);
  if (pay && GameData::Instance().GetDiamond() >= kDiamondsForARefresh &&
      FindShown("CommissionPanel/closed").Count() == 0 && tried_.insert("pay").second) {
    return Tap(*pay), true;
  }
  return Close(sight);
}

bool Autoplayer::StaffCommission(const Sight& sight) {
  // A slot still empty takes the first who may go; a full team is sent.
  if (FindShown("CommissionDetailPanel/slots/empty").Count() > 0) {
    if (const Sight::Spot* staff = FirstNamed(sight, "staff", {})) return Tap(*staff), true;
    return Close(sight);
  }
  if (const Sight::Spot* accept = sight.Find("accept", sight.panel);
      accept && tried_.insert(commissionSent_ + "/accept").second) {
    return Tap(*accept), true;
  }
  return Close(sight);
}

bool Autoplayer::BuyOrderBook(const Sight& sight) {
  for (const auto& [name, book] : {std::pair{"silver/buy", kSilverBook}, {"golden/buy", kGoldenBook}}) {
    const Sight::Spot* buy = sight.Find(name, sight.panel);
    if (buy && WantsBook(book) && tried_.insert(name).second) return Tap(*buy), true;
  }
  return Close(sight);
}

bool Autoplayer::RaiseTalents(const Sight& sight) {
  if (sight.panel == "TalentDetailPanel") {
    const Sight::Spot* levelUp = sight.Find("levelUp", sight.panel);
    if (levelUp && tried_.insert("levelUp:" + talentOpened_).second) return Tap(*levelUp), true;
    return Close(sight);
  }
  // The talents whose cards would raise them show an arrow.
  for (const Ref<Node>& arrow : FindShown("TalentPanel/up")) {
    const Ref<Node> frame = arrow->Parent();
    const Ref<Node> cell = frame ? frame->Parent() : Ref<Node>();
    if (!cell) continue;
    const std::string path = PathOf(*cell);
    const Sight::Spot* spot = sight.Find(path, sight.panel);
    if (!spot || !tried_.insert(path).second) continue;
    talentOpened_ = path;
    return Tap(*spot), true;
  }
  return Close(sight);
}

}  // namespace play
