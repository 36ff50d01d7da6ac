// The autoplayer's eyes and its round of the home screen; AutoplayPanels.cpp holds what it does on each panel.

#include "play/Autoplay.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <ostream>

#include "data/config/rows/LevelRows.h"
#include "data/save/GameData.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSpace.h"
#include "framework/core/Game.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/input/HandRest.h"
#include "play/Commands.h"
#include "play/NodeNames.h"
#include "play/Runner.h"
#include "ui/hud/ProgressHudItems.h"

namespace play {

using namespace engine;

namespace {

constexpr double kReportSeconds = 300;  // between progress lines
constexpr double kTaskPatience = 20;    // before the task bubble is asked again where to go
constexpr double kShoppingSeconds = 25;
constexpr double kClaimPatience = 1;
constexpr float kWholeBubble = 80;  // pixels of a bubble that must show for a sure tap
constexpr float kLongestPan = 500;  // pixels that one slide of the map moves it
constexpr double kPanPatience = 2;  // seconds between slides, for the view to settle
// With a cut-scene's Skip, which a player who watches the scene leaves alone.
constexpr std::array<std::string_view, 4> kHomePanels = {"HomePanel", "HudPanel", "HudsPanel", "StorySkipPanel"};
// The guides and the story, which a player follows to their end rather than closes.
constexpr std::array<std::string_view, 3> kUnclosable = {"GuidePanel", "GuiPanel", "PlotPanel"};
constexpr int kPutAwayLooks = 40;  // at the end of a run, to close the panels that it left open
constexpr int kCalmLooks = 8;      // with no panel to close before the run ends
constexpr std::string_view kAdScreen = "HouseAdScreen";
constexpr float kLongestAd = 60;  // seconds that the end of a run waits for an ad to end

// The bubbles of the tables and the kitchen, the most pressing first. Bills bring the gold in; a table is free again
// only once it is clean.
constexpr int kUnansweredTaps = 6;    // on one bubble within the window before it is left alone
constexpr double kBubbleWindow = 10;  // seconds
constexpr double kBubbleRest = 60;    // seconds that it is left alone
constexpr std::array<std::string_view, 7> kBubbles = {
    "PayBillHudItem/bubble", "CheckPayHudItem/bubble",  "FoodHudItem/bubble", "OrderHudItem/bubble",
    "CleanHudItem/bubble",   "WashHudItem/full/bubble", "PlotHudItem/bubble",
};
// The bars of work in progress, which a tap hurries.
constexpr std::string_view kWorkBar = "hurry";
// The words under the wash's bar, which hurry it as well.
constexpr std::string_view kWashHurry = "SliderHudItem/hint";
// The tag under the income that says what holds the gold up; a tap takes the view there.
constexpr std::string_view kHoldUpTag = "HomePanel/stalled";
constexpr float kGlideSeconds = 1;  // for the view to get there

// The home screen's buttons that the errands start from, in turn. The floor switch is one once there are two floors.
constexpr std::string_view kFloorSwitch = "floors/closed";
constexpr std::string_view kStore = "features/store";
constexpr std::string_view kBuyMore = "HomePanel/buyMore";
constexpr std::array<std::string_view, 7> kErrands = {
    kStore,          "features/staff", "features/recruit", "features/research", "HomePanel/tasks",
    "features/menu", kFloorSwitch};
// The floor switch's list: its arrow shows once upstairs is open, and the floor in view is marked.
constexpr std::string_view kUpstairsOpen = "floors/closed/more";
constexpr std::string_view kFloorsFold = "floors/list/fold";
constexpr std::string_view kUpstairsInView = "floors/list/second/current";
constexpr std::string_view kFirstFloor = "floors/list/first";
constexpr std::string_view kSecondFloor = "floors/list/second";

// A bubble at the edge of the screen is brought into view before it is tapped.
bool IsWhole(const Sight::Spot& spot) {
  return spot.rect.Width() >= kWholeBubble && spot.rect.Height() >= kWholeBubble;
}

bool IsHome(std::string_view panel) {
  return panel.empty() || std::find(kHomePanels.begin(), kHomePanels.end(), panel) != kHomePanels.end();
}

std::string PanelOf(const Node& node) {
  const Ref<Korvel::BaseUI> panel = node.GetComponentInParent<Korvel::BaseUI>(true);
  return panel ? panel->PanelName() : "";
}

}  // namespace

Sight Sight::Look() {
  Sight sight;
  const List<UiQuery::Tappable> tappables = UiQuery::Tappables();
  for (auto tappable = tappables.rbegin(); tappable != tappables.rend(); ++tappable) {
    sight.spots.push_back({tappable->node, tappable->point, tappable->rect, PanelOf(*tappable->node)});
  }
  for (const Spot& spot : sight.spots) {
    if (!IsHome(spot.panel)) {
      sight.panel = spot.panel;
      break;
    }
  }
  return sight;
}

const Sight::Spot* Sight::Find(std::string_view name, std::string_view inPanel) const {
  for (const Spot& spot : spots) {
    if ((inPanel.empty() || spot.panel == inPanel) && spot.node && HasName(*spot.node, name)) return &spot;
  }
  return nullptr;
}

Autoplayer::Autoplayer(Playthrough& playthrough, std::ostream& output) : playthrough_(playthrough), output_(output) {}

void Autoplayer::Play(float minutes, const std::function<bool()>& done) {
  if (game::state() != GameState::Playing) throw Error("the game has not got past the login yet");
  const ScreenWatched watched;
  const double end = playthrough_.Seconds() + minutes * 60.0;
  IsMilestone();
  while (playthrough_.Seconds() < end && !(done && done())) {
    if (!Act()) playthrough_.Wait(kIdleSeconds);
    if (Due(lastReport_, kReportSeconds) || IsMilestone()) Report();
  }
  Report();
  PutAway(/*finishStory=*/!(done && done()));
}

void Autoplayer::PlayUntilShown(float minutes, const std::string& name) {
  awaited_ = name;
  Play(minutes, [&name] { return !FindShown(name).empty(); });
  awaited_.clear();
}

void Autoplayer::Settle() {
  PutAway(/*finishStory=*/true, /*followsGuides=*/true, /*keepsBoard=*/!FindShown("MonopolyPanel").empty());
}

void Autoplayer::PutAway(bool finishStory, bool followsGuides, bool keepsBoard) {
  // A panel may still come after the last one closes, such as a level's details after its level-up.
  bool hasClosed = false;
  for (int look = 0, calm = 0; look < kPutAwayLooks && calm < kCalmLooks; ++look) {
    SeeWhatCame();
    const Sight sight = Sight::Look();
    // What the script waits for stays, and so does the panel that shows it.
    if (!awaited_.empty() && std::ranges::any_of(FindShown(awaited_), [&](const Ref<Node>& node) {
          return !sight.panel.empty() && PanelOf(*node) == sight.panel;
        })) {
      return;
    }
    // An ad that the last tap started is watched to its end, and what it pays put away after it.
    if (!FindShown(kAdScreen).empty()) {
      for (float waited = 0; !FindShown(kAdScreen).empty() && waited < kLongestAd; waited += kIdleSeconds) {
        playthrough_.Wait(kIdleSeconds);
      }
      hasClosed = true;
      calm = 0;
      continue;
    }
    // A guest's story that the last tap opened is read to its end, as a player would, unless the script waits for it.
    if (finishStory && sight.panel == "PlotPanel") {
      hasClosed = true;
      if (!ReadStory(sight)) playthrough_.Wait(kIdleSeconds);
      continue;
    }
    if (followsGuides && sight.panel == "GuidePanel") {
      if (sight.panel != lastPanel_) heldSince_ = playthrough_.Seconds();
      lastPanel_ = sight.panel;
      hasClosed = true;
      calm = 0;
      if (!FollowGuide(sight) && !LeaveAimlessGuide(sight)) playthrough_.Wait(kIdleSeconds);
      continue;
    }
    const bool isUnclosable = std::find(kUnclosable.begin(), kUnclosable.end(), sight.panel) != kUnclosable.end() ||
                              (keepsBoard && sight.panel == "MonopolyPanel");
    if (sight.panel.empty() || isUnclosable) {
      // Rosa's next words wait for the breather after her last ones: they are on their way until it is over.
      if (followsGuides && HandRest::IsInBreather()) {
        hasClosed = true;
        calm = 0;
        playthrough_.Wait(kIdleSeconds);
        continue;
      }
      if (!hasClosed) return;
      ++calm;
      playthrough_.Wait(kIdleSeconds);
      continue;
    }
    calm = 0;
    hasClosed = true;
    turnsOnPanel_ = look;
    if (!Dismiss(sight)) playthrough_.Wait(kIdleSeconds);
  }
}

void Autoplayer::SeeWhatCame() { playthrough_.SeeWhatCame(); }

void Autoplayer::RestTheHand() {
  if (HandRest::IsWaiting())
    playthrough_.WaitUntil([] { return !HandRest::IsWaiting(); }, static_cast<float>(HandRest::kRestSeconds) + 0.1f);
}

bool Autoplayer::Act() {
  RestTheHand();
  SeeWhatCame();
  const Sight sight = Sight::Look();
  turnsOnPanel_ = sight.panel == lastPanel_ ? turnsOnPanel_ + 1 : 0;
  if (sight.panel != lastPanel_) {
    heldSince_ = playthrough_.Seconds();
    isRosaLeft_ = false;
  }
  lastPanel_ = sight.panel;
  isRoutineTap_ = false;
  lastTapped_.clear();
  // A guide's overlay lies over everything, and holds the player until it is followed.
  bool acted = false;
  if (sight.panel == "GuidePanel") {
    acted = FollowGuide(sight);
  } else {
    acted = FollowWalkthroughMask(sight) || (sight.panel.empty() ? OnHome(sight) : OnPanel(sight));
  }
  Watch(sight, acted);
  return acted;
}

bool Autoplayer::OnHome(const Sight& sight) {
  // A task that is done is claimed before anything else, with a moment for the claim to take.
  if (FindShown("TaskChatHudItem/bubble/done").Count() > 0 && Due(lastClaim_, kClaimPatience)) {
    if (const Sight::Spot* bubble = sight.Find("TaskChatHudItem/bubble")) return Tap(*bubble), true;
  }
  for (std::string_view name : kBubbles) {
    if (const Sight::Spot* bubble = BubbleToTap(sight, name)) return TapBubble(*bubble), true;
  }
  if (HurryTheWash(sight)) return true;
  if (BuyMore(sight) || MeetMerchant(sight) || ChangeFloor(sight) || FollowPin(sight) || LookAround(sight) ||
      VisitMailAndSignIn(sight) || VisitReviews(sight) || VisitGifts(sight) || VisitStreet(sight) ||
      VisitBonds(sight) || VisitMarket(sight) || PlayChallenges(sight) || VisitCommissions(sight) ||
      VisitOffers(sight) || GoShopping(sight) || VisitShopGoods(sight) || VisitShop(sight) || FollowTask(sight)) {
    return true;
  }
  if (const Sight::Spot* bar = sight.Find(kWorkBar)) {
    isRoutineTap_ = true;
    return Tap(*bar), true;
  }
  return false;
}

const Sight::Spot* Autoplayer::BubbleToTap(const Sight& sight, std::string_view name) {
  const double now = playthrough_.Seconds();
  std::erase_if(restingBubbles_, [now](const auto& resting) { return resting.second <= now; });
  for (const Sight::Spot& spot : sight.spots) {
    if (!spot.node || !HasName(*spot.node, name) || !IsWhole(spot)) continue;
    if (!restingBubbles_.contains(spot.node->InstanceId())) return &spot;
  }
  return nullptr;
}

void Autoplayer::TapBubble(const Sight::Spot& bubble) {
  const double now = playthrough_.Seconds();
  // A bubble goes once its tap has taken; one that is still there after several taps in a short while did not answer.
  std::erase_if(bubbleTaps_, [now](const auto& taps) { return now - taps.second.since > kBubbleWindow; });
  BubbleTaps& taps = bubbleTaps_[bubble.node->InstanceId()];
  if (taps.count++ == 0) taps.since = now;
  if (taps.count > kUnansweredTaps) {
    // A player whose taps on a bubble do nothing leaves it for a while and sees to the rest.
    restingBubbles_[bubble.node->InstanceId()] = now + kBubbleRest;
    bubbleTaps_.erase(bubble.node->InstanceId());
    if (unansweredBubbles_.insert(bubble.node->InstanceId()).second) {
      output_ << fmt::format("autoplay {} leaves a bubble that does not answer its taps: {}", Clock(),
                             PathOf(*bubble.node))
              << std::endl;
    }
  }
  isRoutineTap_ = true;
  Tap(bubble);
}

bool Autoplayer::LookAround(const Sight& sight) {
  if (playthrough_.Seconds() - lastPan_ < kPanPatience) return false;
  for (std::string_view name : kBubbles) {
    for (const Ref<Node>& bubble : FindShown(name)) {
      const Sight::Spot* seen = sight.Find(PathOf(*bubble));
      if (seen && IsWhole(*seen)) continue;
      const Vec2 where = UiSpace::ToScreen(Vec2(bubble->Position()));
      const Vec2 middle = Screen::Size() / 2.0f;
      const Vec2 way = where - middle;
      const float reach = std::min(glm::length(way), kLongestPan);
      if (reach < 1) continue;
      lastPan_ = playthrough_.Seconds();
      isRoutineTap_ = true;
      // The finger pulls the world the other way, so that the bubble comes toward the middle.
      if (const auto start = OpenGround()) playthrough_.Drag(*start, *start - way * (reach / glm::length(way)));
      return true;
    }
  }
  return false;
}

std::optional<Vec2> Autoplayer::OpenGround() const {
  const Vec2 middle = Screen::Size() / 2.0f;
  for (const Vec2& offset : {Vec2(0, 0), Vec2(-200, -300), Vec2(200, 300), Vec2(-250, 250), Vec2(250, -250)}) {
    if (!EventSystem::HitTest(middle + offset)) return middle + offset;
  }
  return std::nullopt;
}

bool Autoplayer::ChangeFloor(const Sight& sight) {
  const Sight::Spot* fold = sight.Find(kFloorsFold);
  if (!fold) return false;
  if (tried_.insert(std::string(kFloorsFold)).second) {
    const bool isUpstairs = FindShown(kUpstairsInView).Count() > 0;
    if (const Sight::Spot* floor = sight.Find(isUpstairs ? kFirstFloor : kSecondFloor)) return Tap(*floor), true;
  }
  return Tap(*fold), true;
}

bool Autoplayer::FollowTask(const Sight& sight) {
  const Sight::Spot* bubble = sight.Find("TaskChatHudItem/bubble");
  if (!bubble || !Due(lastTaskTap_, kTaskPatience)) return false;
  BeginErrand();
  isTaskErrand_ = true;
  Tap(*bubble);
  return true;
}

bool Autoplayer::HurryTheWash(const Sight& sight) {
  // Out of plates the kitchen stands still until the wash is over: a player who has started it taps it on to its end,
  // as the words under its bar count the taps down, before going about anything else. The bar and its words both
  // hurry it; whichever of them a tap reaches will do.
  const Ref<KitchenManager> kitchen = KitchenManager::Find();
  if (!kitchen || !kitchen->IsWashing() || !kitchen->IsDirtyHaveDishMax()) return false;
  for (const Sight::Spot& spot : sight.spots) {
    if (!spot.node || !(HasName(*spot.node, kWorkBar) || HasName(*spot.node, kWashHurry))) continue;
    // Only the wash's bar has words under it.
    const Ref<SliderHudItem> bar = spot.node->GetComponentInParent<SliderHudItem>();
    const auto words = bar ? bar->GetNode().Find("hint") : nullptr;
    if (!words || !words->IsActiveSelf()) continue;
    isRoutineTap_ = true;
    Tap(spot);
    return true;
  }
  // With the bar out of sight, the tag under the income that says the gold waits on the sink takes the view there at
  // a tap; else the player waits a moment for the bar. The wash ends by itself in any case.
  const Sight::Spot* tag = kitchen->FullSinkInView() ? sight.Find(kHoldUpTag) : nullptr;
  if (tag) {
    isRoutineTap_ = true;
    Tap(*tag);
    playthrough_.Wait(kGlideSeconds);
    return true;
  }
  playthrough_.Wait(kIdleSeconds);
  return true;
}

bool Autoplayer::BuyMore(const Sight& sight) {
  // While the furnishings still hold the next level, a player who has just bought one takes the offer to buy more.
  const Sight::Spot* more = sight.Find(kBuyMore);
  if (!more || !IsGoldForStore()) return false;
  BeginErrand();
  wasStoreErrand_ = true;
  lastShopping_ = playthrough_.Seconds();
  Tap(*more);
  return true;
}

std::string_view Autoplayer::ErrandForTheHold() {
  // The level's card says which score still holds it. Once the furnishings are met, a player goes to the staff or the
  // menu for what is left at once, rather than when the round of errands comes to it.
  LevelManager& levels = LevelManager::Instance();
  const auto row = levels.PlayerLevelConfig();
  if (!row || levels.GetLevelScore(ScoreType::Decor) < row->build) return {};
  const int level = GameData::Instance().GetPlayerLevel();
  if (StaffManager::Instance().GetAllStaffScore() < row->staff && staffHoldFollowed_ != level) {
    staffHoldFollowed_ = level;
    return "features/staff";
  }
  if (levels.GetLevelScore(ScoreType::Recipe) < row->food && menuHoldFollowed_ != level) {
    menuHoldFollowed_ = level;
    return "features/menu";
  }
  return {};
}

bool Autoplayer::GoShopping(const Sight& sight) {
  if (!Due(lastShopping_, kShoppingSeconds)) return false;
  if (const std::string_view held = ErrandForTheHold(); !held.empty()) {
    if (const Sight::Spot* button = sight.Find(held)) {
      BeginErrand();
      wasStoreErrand_ = false;
      Tap(*button);
      return true;
    }
  }
  // While the furnishings hold the next level and the gold may buy one, every other errand is to the store.
  const bool isStoreNext = !wasStoreErrand_ && IsGoldForStore();
  wasStoreErrand_ = false;
  for (size_t tries = 0; tries < kErrands.size(); ++tries) {
    const std::string_view errand = isStoreNext && tries == 0 ? kStore : kErrands[nextErrand_++ % kErrands.size()];
    if (errand == kFloorSwitch && FindShown(kUpstairsOpen).Count() == 0) continue;
    if (const Sight::Spot* button = sight.Find(errand)) {
      BeginErrand();
      wasStoreErrand_ = errand == kStore;
      Tap(*button);
      return true;
    }
  }
  return false;
}

void Autoplayer::BeginErrand() {
  errandTurns_ = 0;
  isSkinErrand_ = false;
  isTaskErrand_ = false;
  storeRegion_ = 0;
  storeSlides_ = 0;
  taskSlides_ = 0;
  tried_.clear();
  isStreetTraining_ = false;
  BeginDetailWalk();
}

void Autoplayer::BeginDetailWalk() {
  detailLooks_ = 0;
  levelUpsHere_ = 0;
  hasTurnedPage_ = false;
  detailPage_.clear();
  pagesSeen_.clear();
  promoted_.clear();
}

namespace {

// A player at human speed: each tap lands a moment after the look that chose it, where the thing stood then. What
// took such a tap instead, and how long it had been there, is counted.
struct Aim {
  double seconds = 0;  // from the look to the tap; 0 taps at once
  int taps = 0;
  int takenUnseen = 0;  // by something that had been there less than a reaction time
  int takenSeen = 0;    // by something that came while the hand was on its way
  int moved = 0;        // the thing aimed at moved from under the point in the last reaction time
  int movedSeen = 0;    // it moved from under the point earlier while the hand was on its way
  int gone = 0;         // the thing aimed at went meanwhile, leaving the world under the point
};

Aim& Aiming() {
  static Aim aim;
  return aim;
}

// What a player needs to see a thing before the hand can stop for it.
constexpr double kReactionSeconds = 0.4;
// A thing that moves less than this under the point is still where the player aimed.
constexpr float kAimSlack = 12;

bool IsWithin(const Node* node, const Node& ancestor) {
  for (; node; node = node->Parent().Get()) {
    if (node == &ancestor) return true;
  }
  return false;
}

}  // namespace

void Autoplayer::Tap(const Sight::Spot& spot) {
  NoteTap(spot.node ? PathOf(*spot.node) : std::string());
  if (Aiming().seconds > 0) {
    AimAndTap(spot);
  } else {
    playthrough_.Tap(spot.point);
  }
  playthrough_.Step(kFramesAfterTap);
}

void Autoplayer::AimAndTap(const Sight::Spot& spot) {
  Aim& aim = Aiming();
  const Ref<Node> aimed = EventSystem::HitTest(spot.point);
  struct Seen {
    double at;
    std::optional<Vec2> point;
    bool viewGlides;
  };
  std::deque<Seen> seen;
  Ref<Node> under = aimed;
  double underSince = playthrough_.Seconds();
  // When each window came: a window lets taps through for a moment after it shows, so what is under the point changes
  // later than what the player sees there.
  constexpr double kLongAgo = -1e9;
  std::map<std::string, double, std::less<>> shownSince;
  const auto notePanels = [&](double now) {
    const auto shown = Korvel::UIManager::Instance().GetCurrentShowPanel();
    std::erase_if(shownSince, [&](const auto& entry) { return !shown.Contains(entry.first); });
    for (const std::string& panel : shown) shownSince.try_emplace(panel, now);
  };
  notePanels(kLongAgo);
  const double tapAt = playthrough_.Seconds() + aim.seconds;
  while (playthrough_.Seconds() < tapAt) {
    playthrough_.Step();
    const double now = playthrough_.Seconds();
    if (const Ref<Node> hit = EventSystem::HitTest(spot.point); hit.Get() != under.Get()) {
      under = hit;
      underSince = now;
    }
    notePanels(now);
    const Ref<RestaurantCamera> view = CameraController::Instance().CurrentVirtualCamera();
    seen.push_back({now, spot.node ? UiQuery::TapPoint(*spot.node) : std::nullopt, view && view->IsGliding()});
    while (!seen.empty() && now - seen.front().at > kReactionSeconds) seen.pop_front();
  }
  // What the press landed on, which a window that has just come may have let through to what lay beneath it.
  playthrough_.Tap(spot.point);
  if (const Ref<Node> pressed = EventSystem::LastPressHit(); pressed.Get() != under.Get()) {
    under = pressed;
    underSince = playthrough_.Seconds();
  }
  ++aim.taps;
  const bool onAimed = under.Get() == aimed.Get() || (spot.node && IsWithin(under.Get(), *spot.node));
  const char* what = nullptr;
  // Still there to be tapped, but no longer under the point: the view or the thing moved away from the hand.
  const std::optional<Vec2> nowAt = spot.node ? UiQuery::TapPoint(*spot.node) : std::nullopt;
  const bool movedAway = !onAimed && nowAt && glm::length(*nowAt - spot.point) > kAimSlack;
  if (movedAway) {
    const bool justNow = std::ranges::any_of(
        seen, [&](const Seen& then) { return !then.point || glm::length(*then.point - *nowAt) > kAimSlack; });
    ++(justNow ? aim.moved : aim.movedSeen);
    const bool glided = std::ranges::any_of(seen, [](const Seen& then) { return then.viewGlides; });
    what = justNow
               ? (glided ? "aimed at what the view's glide moved away just now" : "aimed at what moved away just now")
               : "aimed at what moved away while aiming";
  } else if (!onAimed && !under) {
    ++aim.gone;  // it went by itself, as a bubble that was served meanwhile does: nothing took the tap
  } else if (!onAimed) {
    const std::string panel = PanelOf(*under);
    const auto shown = shownSince.find(panel);
    const double came = IsHome(panel) || shown == shownSince.end() ? underSince : shown->second;
    const bool unseen = playthrough_.Seconds() - came < kReactionSeconds;
    ++(unseen ? aim.takenUnseen : aim.takenSeen);
    what = unseen ? "taken by what came just now" : "taken by what came while aiming";
  }
  if (what) {
    output_ << fmt::format("aim {} {}: {} -> {}", Clock(), what, spot.node ? PathOf(*spot.node) : "?",
                           under ? PathOf(*under) : "the world")
            << std::endl;
  }
}

void Autoplayer::Drag(const Sight::Spot& spot, Vec2 by) {
  NoteTap(spot.node ? "slide " + PathOf(*spot.node) : std::string("slide"));
  playthrough_.Drag(spot.point, spot.point + by);
  playthrough_.Step(kFramesAfterTap);
}

void Autoplayer::Back() {
  NoteTap("back");
  Input::PressKey(Key::Back);
  playthrough_.Step(kFramesAfterTap);
}

bool Autoplayer::Due(double& since, double seconds) {
  if (playthrough_.Seconds() - since < seconds) return false;
  since = playthrough_.Seconds();
  return true;
}

bool Autoplayer::IsMilestone() {
  const int level = GameData::Instance().GetPlayerLevel();
  const bool paid = GameWorld::Instance().BillsPaid() > 0;
  const bool milestone = level != reportedLevel_ || paid != reportedBill_;
  reportedLevel_ = level;
  reportedBill_ = paid;
  return milestone;
}

void Autoplayer::Report() {
  GameData& save = GameData::Instance();
  const auto task = TaskManager::Instance().curStoryTaskData;
  const TaskManager::Tasks story = TaskManager::Instance().GetTaskList(TaskCategory::Story);
  const auto told = std::ranges::count_if(story, [](const auto& each) { return each && each->Complete(); });
  output_ << fmt::format("autoplay {} level {} gold {} bills {} task {} story {}/{}", Clock(), save.GetPlayerLevel(),
                         save.GetGold(), GameWorld::Instance().BillsPaid(), task ? task->ID : 0, told, story.size());
  // The scores that the next level asks for, to tell what holds it.
  LevelManager& levels = LevelManager::Instance();
  if (const auto row = levels.PlayerLevelConfig()) {
    output_ << fmt::format(" decor {}/{} recipes {}/{} staff {}/{}", levels.GetLevelScore(ScoreType::Decor), row->build,
                           levels.GetLevelScore(ScoreType::Recipe), row->food,
                           StaffManager::Instance().GetAllStaffScore(), row->staff);
  }
  output_ << StreetProgress() << std::endl;  // a long run is followed as it goes
}

std::string Autoplayer::Clock() const {
  const double seconds = playthrough_.Seconds();
  const int minutes = ToInt(seconds / 60);
  return fmt::format("{}:{:02}", minutes, ToInt(seconds) - minutes * 60);
}

void DefineAutoplayCommand(Runner& runner) {
  // `aim SECONDS` makes autoplay tap that long after each look, where the thing stood then; `aim` alone prints what
  // took its taps meanwhile.
  runner.Define("aim [SECONDS]", [&runner](Playthrough&, const Step& step) {
    Aim& aim = Aiming();
    if (!step.arguments.empty()) {
      aim.seconds = step.Number(0);
      return;
    }
    runner.Output()
        << fmt::format(
               "aim taps {} taken-unseen {} taken-while-aiming {} moved {} moved-while-aiming {} gone {} (aim {} s)",
               aim.taps, aim.takenUnseen, aim.takenSeen, aim.moved, aim.movedSeen, aim.gone, aim.seconds)
        << std::endl;
  });
  runner.Define("autoplay MINUTES", [&runner](Playthrough& playthrough, const Step& step) {
    if (step.Number(0) <= 0) throw Error("autoplay needs some minutes to play");
    Autoplayer(playthrough, runner.Output()).Play(step.Number(0));
    runner.Output() << StateLine() << '\n';
  });
  runner.Define("settle", [&runner](Playthrough& playthrough, const Step&) {
    Autoplayer(playthrough, runner.Output()).Settle();
  });
  // Plays until something shows, such as a panel that opens by itself, and leaves it for the script.
  runner.Define("autoplay MINUTES until NAME", [&runner](Playthrough& playthrough, const Step& step) {
    if (step.Word(1) != "until") throw Error("usage: autoplay MINUTES until NAME");
    const std::string& name = step.Word(2);
    Autoplayer(playthrough, runner.Output()).PlayUntilShown(step.Number(0), name);
    if (FindShown(name).empty()) throw Error(fmt::format("{} did not appear within {} minutes", name, step.Number(0)));
    runner.Output() << StateLine() << '\n';
  });
}

}  // namespace play
