// The reviews and the guest handbook, as an attentive player uses them: now and then a look at the reviews to claim
// the praise reward and to spin the prize wheel with diamonds to spare, and a visit to the handbook whenever a guest
// has a favour reward waiting.

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/PraiseRows.h"
#include "data/save/GameData.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/PraiseManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "ui/guide/ParallelGuides.h"

namespace play {

using namespace engine;

namespace {

constexpr double kReviewsSeconds = 10 * 60;  // between looks at the reviews
constexpr int kDiamondReserve = 50;          // kept for a recruit ticket, the diamonds' first use
constexpr int kSpinsAVisit = 3;
constexpr int kMostHandbookSlides = 6;
constexpr Vec2 kListUp{0, 500};  // a finger's slide up the screen, which brings lower cells into view

// Rosa is showing the way: a walkthrough of hers is under way.
bool IsWalkedThrough() {
  const auto walkthrough = GuideManager::Find();
  return walkthrough && walkthrough->IsRunning();
}

bool ReviewsOpen() { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Praise); }

// Whether a spin leaves a ticket's worth of diamonds, at the price that the wheel shows.
bool CanSpare() {
  const auto& cost = PraiseManager::Instance().PraiseCfg()->cost;
  return cost.Count() > 1 && PropsManager::Instance().GetPropsCount(cost[0]) >= cost[1] + kDiamondReserve;
}

// The first guest, in the handbook's order, who has a favour reward to claim; 0 when none has.
int GuestWithReward() {
  for (const auto& customer : GameDataHelp::Instance().GetAllCustomerConfig()) {
    const auto favour = GameData::Instance().GetUnlockCustomerData(customer->id);
    if (favour && favour->CanGetReward()) return customer->id;
  }
  return 0;
}

}  // namespace

bool Autoplayer::VisitReviews(const Sight& sight) {
  // Rosa asks for the reviews.
  if (IsWalkedThrough() && !FindShown("GuiPanel/reviewsTip").empty()) {
    if (const Sight::Spot* standing = sight.Find("top/rating")) return BeginErrand(), Tap(*standing), true;
  }
  if (!ReviewsOpen() || !Due(lastReviews_, kReviewsSeconds)) return false;
  if (GuestWithReward() != 0) {
    if (const Sight::Spot* handbook = sight.Find("HomePanel/handbook")) return BeginErrand(), Tap(*handbook), true;
  }
  if (!PraiseManager::Instance().CanGetReward() && !CanSpare()) return false;
  const Sight::Spot* standing = sight.Find("top/rating");
  if (!standing) return false;
  BeginErrand();
  Tap(*standing);
  return true;
}

bool Autoplayer::ReadReviews(const Sight& sight) {
  ++errandTurns_;
  // Her walk through the reviews leads on to the handbook by a hole, which is followed where it shows.
  if (WaitsForRosa()) return false;
  // The lamps are running: the prize is watched to its end.
  if (!FindShown("PraisePanel/wheel/mask").empty()) return false;
  if (PraiseManager::Instance().CanGetReward() && tried_.insert("praise reward").second) {
    if (const Sight::Spot* claim = sight.Find("PraisePanel/claim", sight.panel)) return Tap(*claim), true;
  }
  if (CanSpare() && spinsThisVisit_ < kSpinsAVisit) {
    if (const Sight::Spot* spin = sight.Find("PraisePanel/spin", sight.panel)) {
      ++spinsThisVisit_;
      return Tap(*spin), true;
    }
  }
  spinsThisVisit_ = 0;
  return Close(sight);
}

bool Autoplayer::BrowseHandbook(const Sight& sight) {
  ++errandTurns_;
  if (WaitsForRosa()) return false;
  const int guest = GuestWithReward();
  if (guest != 0 && handbookSlides_ <= kMostHandbookSlides) {
    const std::string name = "HandbookPanel/guest" + std::to_string(guest);
    if (const Sight::Spot* cell = sight.Find(name, sight.panel)) return Tap(*cell), true;
    if (const Sight::Spot* list = sight.Find("HandbookPanel/guests", sight.panel)) {
      ++handbookSlides_;
      return Drag(*list, -kListUp), true;
    }
  }
  handbookSlides_ = 0;
  return Close(sight);
}

bool Autoplayer::ClaimFavour(const Sight& sight) {
  if (const Sight::Spot* claim = sight.Find("HandbookDetailPanel/claim", sight.panel)) {
    // Said, as a long run's log is how the favour rewards are seen to be reached.
    output_ << fmt::format("autoplay {} claims a favour reward of guest {}", Clock(), GuestWithReward()) << std::endl;
    return Tap(*claim), true;
  }
  return Close(sight);
}

}  // namespace play
