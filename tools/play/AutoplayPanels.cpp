// What the autoplayer does on each panel that it meets. It reads only what the screen shows: which buttons a finger
// reaches, their captions, and whether a price button is lit for a price that the player can pay.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>

#include "data/config/rows/LevelRows.h"
#include "data/save/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "ui/growth/store/PriceTag.h"
#include "ui/staff/detail/StaffDetailModel.h"
#include "ui/tasks/TaskCell.h"
#include "ui/tasks/TaskPanel.h"

namespace play {

using namespace engine;

namespace {

constexpr int kPanelPatience = 16;       // looks at one panel before it is closed, whatever it is
constexpr int kLevelUpsEach = 4;         // a detail panel: taps on one page's level-up before it turns to the next
constexpr int kMostDetailLooks = 240;    // and all the looks that its pages get on one errand
constexpr double kMostSaving = 20 * 60;  // seconds of saving for a purchase before the gold goes elsewhere again
constexpr int kMostSlides = 12;          // down one region's list of the store
constexpr int kMostTaskSlides = 4;       // down the list of tasks on one visit
constexpr float kStill = 0.001f;         // world units that a list moves by when it is at its end
constexpr float kTabSeconds = 0.5f;      // for a tab's page to fill
constexpr float kSettleStep = 0.1f;      // between looks at a sliding list
constexpr int kMostSettleSteps = 40;
constexpr Vec2 kScrollDown{0, 600};  // a finger's slide up the screen, which brings a list's lower cells into view
// A button that buys at once, and the flat tag of a card that opens the details where it is bought.
constexpr std::array<std::string_view, 2> kLitPrices = {"ui_button_green", "ui_tag_green"};
// The colours in which an amount says that the player has too little of it.
constexpr std::array<std::string_view, 2> kShortColours = {"#FF8181", "#C04626"};
constexpr std::string_view kDrinksTab = "typeTabs/drinks";

struct KnownButton {
  std::string_view panel, button;
};
// The one button of panels that only want an answer.
constexpr std::array<KnownButton, 6> kKnownButtons = {{
    {"GetPraisePanel", "claim"},
    {"GetEverythingPanel", "close"},
    {"BillPanel", "pay"},
    {"PlayerLevelupPanel", "confirm"},
    {"MarketLevelUpPanel", "confirm"},
    {"StaffNoticePanel", "welcome"},
}};

// The store's places: the regions downstairs, each under its own tab, and the whole upstairs under the floor's tab.
constexpr std::string_view kUpstairsTab = "floorTabs/upstairs";
constexpr std::string_view kDownstairsTab = "floorTabs/downstairs";
constexpr std::array<std::string_view, 7> kRegionTabs = {"garden",   "diningRoom", "kitchen",   "roseRoom",
                                                         "jadeRoom", "lilacRoom",  kUpstairsTab};

bool IsWithin(const Node& node, const Node& above) {
  for (const Node* level = &node; level; level = level->ParentNode()) {
    if (level == &above) return true;
  }
  return false;
}

// A price button that is lit: the player has enough.
bool CanPay(const Node& node) {
  if (!node.GetComponent<PriceTag>()) return false;
  const Ref<Image> face = node.GetComponent<Image>();
  return face && face->ShownSprite() && std::ranges::find(kLitPrices, face->ShownSprite().Name()) != kLitPrices.end();
}

// The amount on a price button, as its caption reads: "1,250", "3.5K" or "2M".
double PriceOf(const Node& node) {
  for (const Ref<Label>& label : node.GetComponentsInChildren<Label>()) {
    if (label->GetNode().Name() != "price") continue;
    double amount = 0, scale = 1, fraction = 0;
    for (const char c : label->Text()) {
      if (std::isdigit(static_cast<unsigned char>(c))) {
        amount = amount * 10 + (c - '0');
        if (fraction > 0) fraction *= 10;
      } else if (c == '.') {
        fraction = 1;
      } else if (c == 'K' || c == 'k') {
        scale = 1e3;
      } else if (c == 'M' || c == 'm') {
        scale = 1e6;
      }
    }
    return (fraction > 0 ? amount / fraction : amount) * scale;
  }
  return 0;
}

// The button that a pointing hand stands beside: the first within the hand's parent, then further up.
const Sight::Spot* ButtonBeside(const Sight& sight, const Node& hand) {
  for (const Node* level = hand.ParentNode(); level; level = level->ParentNode()) {
    for (const Sight::Spot& spot : sight.spots) {
      if (spot.node && IsWithin(*spot.node, *level)) return &spot;
    }
  }
  return nullptr;
}

// The frontmost spot within the node of that name.
const Sight::Spot* SpotWithin(const Sight& sight, std::string_view name) {
  for (const Ref<Node>& above : FindShown(name)) {
    for (const Sight::Spot& spot : sight.spots) {
      if (spot.node && IsWithin(*spot.node, *above)) return &spot;
    }
  }
  return nullptr;
}

// The store's list of areas, when it shows.
Ref<Node> AreaList() {
  const List<Ref<Node>> lists = FindShown("StorePanel/areas/content");
  return lists.empty() ? nullptr : lists[0];
}

// Lets a list come to rest, the store's unless told: the buttons in a sliding list take no tap, only its cells do.
void WaitUntilStill(Playthrough& playthrough, std::string_view content = "StorePanel/areas/content") {
  for (int step = 0; step < kMostSettleSteps; ++step) {
    const List<Ref<Node>> lists = FindShown(content);
    const Ref<Node> list = lists.empty() ? nullptr : lists[0];
    if (!list) return;
    const float before = list->Position().y;
    playthrough.Wait(kSettleStep);
    if (std::abs(list->Position().y - before) < kStill) return;
  }
}

TaskType StoryAsks() {
  const auto task = TaskManager::Instance().curStoryTaskData;
  return task ? task->GetTaskType() : TaskType::None;
}

bool IsStaffLevelAsked() {
  return StoryAsks() == TaskType::StaffLevelUp || StoryAsks() == TaskType::HasLevelStaffCount;
}

bool IsDetailPanel(std::string_view panel) { return panel == "StaffDetailPanel" || panel == "FoodDetailPanel"; }

// The name on a detail panel's page, which tells one staff or dish from the next.
std::string PageName(std::string_view panel) {
  for (const Ref<Node>& name : FindShown(fmt::format("{}/name", panel))) {
    if (const Ref<Label> label = name->GetComponent<Label>()) return label->Text();
  }
  return "";
}

// Whether no amount under the shown nodes of that name is in the colour of too little.
bool IsShortOfNothing(const std::string& name) {
  for (const Ref<Node>& amounts : FindShown(name)) {
    for (const Ref<Label>& label : amounts->GetComponentsInChildren<Label>()) {
      for (std::string_view colour : kShortColours) {
        if (label->Text().find(colour) != std::string::npos) return false;
      }
    }
  }
  return true;
}

// Whether every amount of a detail panel's price is at hand.
bool CanPayAll(std::string_view panel) { return IsShortOfNothing(fmt::format("{}/costs", panel)); }

const Sight::Spot* CheapestLit(const Sight& sight, const std::set<std::string>& tried) {
  const Sight::Spot* cheapest = nullptr;
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != sight.panel || !spot.node || !CanPay(*spot.node) || tried.contains(PathOf(*spot.node))) continue;
    if (!cheapest || PriceOf(*spot.node) < PriceOf(*cheapest->node)) cheapest = &spot;
  }
  return cheapest;
}

}  // namespace

bool Autoplayer::OnPanel(const Sight& sight) {
  const std::string& panel = sight.panel;
  // A walkthrough's talk goes on for as many pages as it has, and is never closed; the store's walk and the pages of
  // a detail panel end by themselves.
  const bool endsByItself = panel == "GuiPanel" || panel == "StorePanel" || panel == "PraisePanel" ||
                            panel == "HandbookPanel" || panel == "BondsPanel" || panel == "MonopolyPanel" ||
                            panel == "CardGamePanel" || panel == "MonopolyStartPanel" ||
                            panel == "MonopolyBattlePlayPanel" || panel == "MarketPanel" ||
                            panel == "MarketSlotsPanel" || IsDetailPanel(panel) || IsBattlePanel(panel);
  if (panel == "ADPanel" && isMarketAd_) return false;
  if (turnsOnPanel_ >= kPanelPatience && !endsByItself) return Close(sight);
  if (panel == "PlotPanel" || panel == "GuiPanel") return ReadStory(sight);
  if (IsBattlePanel(panel)) return FightBattle(sight);
  if (panel == "StorePanel") return isSkinErrand_ ? ChooseSkins(sight) : Shop(sight);
  if (panel == "StoreDetailPanel") return BuyInDetail(sight);
  if (panel == "StaffRecruitPanel") return Recruit(sight);
  if (panel == "StaffPanel") return ManageStaff(sight);
  if (panel == "NamePanel") return GiveName(sight);
  if (panel == "ResearchPanel") return WantsGourmetShop(sight) || Research(sight);
  if (IsShopGoodsPanel(panel)) return OnShopGoodsPanel(sight);
  if (panel == "ShopPanel") return OnShopPanel(sight);
  if (panel == "MarketPanel") return PlayMarket(sight);
  if (panel == "MarketSlotsPanel") return DrawSlots(sight);
  if (panel == "TaskPanel") return ClaimTasks(sight);
  if (panel == "PlayerLevelPanel") return FollowLevelHold(sight);
  if (panel == "MenuPanel") return BrowseMenu(sight);
  if (panel == "EventPanel") return AnswerMerchant(sight);
  if (panel == "EventFinalPanel") return SeeMerchantOff(sight);
  if (OnBranchPanel(sight)) return true;
  if (panel == "PraisePanel") return ReadReviews(sight);
  if (panel == "SignPanel") return SignIn(sight);
  if (panel == "MailPanel" || panel == "MailDetailPanel") return ReadMail(sight);
  if (panel == "MonopolyPanel") return VisitGiftBlock(sight) || PlayStreet(sight);
  if (panel == "MonopolyStartPanel") return false;  // the title card goes by itself
  if (panel == "MonopolyMapPanel") return ChooseMap(sight);
  if (panel == "InvestPanel") return Invest(sight);
  if (panel == "MonopolyCardPanel") return PlayStreetCard(sight);
  if (panel == "MonopolyMapEndPanel") return LeaveClearedMap(sight);
  if (panel == "CardGamePanel") return PlayCardGame(sight);
  if (panel == "MonopolyPVPPanel" || panel == "MonopolyPVPResultPanel") return OnContestPanel(sight);
  if (panel == "MonopolyBattleStartPanel" || panel == "MonopolyBattlePlayPanel" || panel == "MonopolyNpcBattleEndPanel")
    return RaceFigure(sight);
  if (panel == "GiftPopUpPanel" || panel.starts_with("GiftNew")) return TakeGift(sight);
  if (panel == "HandbookPanel") return BrowseHandbook(sight);
  if (panel == "HandbookDetailPanel") return ClaimFavour(sight);
  if (panel == "CommissionPanel") return UseCommissions(sight);
  if (panel == "CommissionDetailPanel") return StaffCommission(sight);
  if (panel == "CommissionPrivilegePanel") return BuyOrderBook(sight);
  if (panel == "TalentPanel" || panel == "TalentDetailPanel") return RaiseTalents(sight);
  if (panel == "BondsPanel") return UseBonds(sight);
  if (panel == "BondsStaffDetailPanel") return ActivateBond(sight);
  if (panel == "IllusionPanel") return WearSkins(sight);
  if (panel == "StaffDetailStarPanel") return Promote(sight);
  if (IsDetailPanel(panel)) return LevelUp(sight);
  if (UseOffer(sight)) return true;
  if (panel == "LevelPanel" || panel == "LevelResultPanel" || panel == "BreakingTaskPanel")
    return OnChallengePanel(sight);
  return Dismiss(sight);
}

bool Autoplayer::ReadStory(const Sight& sight) {
  std::vector<const Sight::Spot*> options;
  for (std::string_view option : {"options/option0", "options/option1", "options/option2"}) {
    if (const Sight::Spot* spot = sight.Find(option, sight.panel)) options.push_back(spot);
  }
  if (!options.empty()) return Tap(*options[playthrough_.Random().Range(0, static_cast<int>(options.size()))]), true;
  if (const Sight::Spot* page = sight.Find("page", sight.panel)) return Tap(*page), true;
  return false;
}

bool Autoplayer::Shop(const Sight& sight) {
  const bool isNewVisit = errandTurns_ == 0 && tried_.empty();
  // What a visit sees out of reach is noted from its first look, and stands once its walk has been to the end; a
  // visit on which something is bought ends before that, and the last whole walk's stands.
  if (isNewVisit) walkOutOfReach_ = 0;
  NoteOutOfReach(sight);
  // What a task asks for, or the next step that the store opens at, before the walk begins: the hand points at it.
  // Only the story's purchase is saved for; the store's own suggestion is bought when the gold is there.
  if (errandTurns_ == 0) {
    // A store that stands where it was left shows the way to the row that its hand points at, out of sight.
    if (const Sight::Spot* toNext = sight.Find("toNext", sight.panel)) {
      Tap(*toNext);
      WaitUntilStill(playthrough_);
      return true;
    }
    for (const Ref<Node>& hand : FindShown("StorePanel/tips")) {
      const Sight::Spot* button = ButtonBeside(sight, *hand);
      if (!button || !tried_.insert(PathOf(*button->node)).second) continue;
      const bool isPrice = button->node->GetComponent<PriceTag>() != nullptr;
      if (isPrice && !CanPay(*button->node)) {
        if (!isTaskErrand_) continue;
        SaveFor(PriceOf(*button->node));
      }
      if (isPrice && CanPay(*button->node)) NoteBought();
      return Tap(*button), true;
    }
  }
  if (IsSaving()) return Close(sight);
  // A lit price that still does nothing asks for more than gold, such as a level.
  if (const Sight::Spot* offer = CheapestLit(sight, tried_)) {
    tried_.insert(PathOf(*offer->node));
    NoteBought();
    return Tap(*offer), true;
  }
  // Else a walk through the regions, from a different one on each visit: the top of each, then down to its end.
  ++errandTurns_;
  if (storeRegion_ >= kRegionTabs.size()) {
    ++storeVisit_;
    outOfReach_ = walkOutOfReach_;
    isStoreWalked_ = true;
    return Close(sight);
  }
  if (storeSlides_ == 0) {
    const std::string_view region = kRegionTabs[(storeVisit_ + storeRegion_) % kRegionTabs.size()];
    // The regions' tabs show only downstairs.
    const Sight::Spot* downstairs = sight.Find(kDownstairsTab, sight.panel);
    if (region != kUpstairsTab && !sight.Find(region, sight.panel) && downstairs &&
        tried_.insert(fmt::format("{} {}", kDownstairsTab, storeRegion_)).second) {
      Tap(*downstairs);
      playthrough_.Wait(kTabSeconds);
      return true;
    }
    if (const Sight::Spot* tab = sight.Find(region, sight.panel)) {
      Tap(*tab);
      playthrough_.Wait(kTabSeconds);
      WaitUntilStill(playthrough_);
    }
    storeSlides_ = 1;
    listTop_.reset();
    return true;
  }
  const Ref<Node> list = AreaList();
  const Sight::Spot* cell = SpotWithin(sight, "StorePanel/areas");
  // A list that no longer moves has been seen to its end.
  const bool isAtEnd = list && listTop_ && std::abs(list->Position().y - *listTop_) < kStill;
  if (!cell || !list || isAtEnd || storeSlides_ > kMostSlides) {
    ++storeRegion_;
    storeSlides_ = 0;
    return true;
  }
  listTop_ = list->Position().y;
  ++storeSlides_;
  Drag(*cell, kScrollDown);
  WaitUntilStill(playthrough_);
  return true;
}

bool Autoplayer::BuyInDetail(const Sight& sight) {
  const Sight::Spot* buy = sight.Find("buy", sight.panel);
  if (buy && CanPay(*buy->node) && turnsOnPanel_ == 0) return NoteBought(), Tap(*buy), true;
  return Close(sight);
}

bool Autoplayer::Recruit(const Sight& sight) {
  // A free applicant first; else one for tickets or diamonds, which says so when the player has too few.
  if (const Sight::Spot* free = sight.Find("free/watch", sight.panel)) return Tap(*free), true;
  const Sight::Spot* one = sight.Find("one", sight.panel);
  if (one && ++errandTurns_ == 1) return Tap(*one), true;
  return Close(sight);
}

bool Autoplayer::Research(const Sight& sight) {
  const Sight::Spot* one = sight.Find("researchOne", sight.panel);
  if (one && ++errandTurns_ == 1) return Tap(*one), true;
  return Close(sight);
}

bool Autoplayer::ClaimTasks(const Sight& sight) {
  const auto claimable = [this](const Sight& seen) -> const Sight::Spot* {
    for (const Sight::Spot& spot : seen.spots) {
      if (spot.panel == seen.panel && HasName(*spot.node, "claim") && tried_.insert(PathOf(*spot.node)).second) {
        return &spot;
      }
    }
    return nullptr;
  };
  if (const Sight::Spot* claim = claimable(sight)) return Tap(*claim), true;
  // The task just claimed keeps its row, marked done, while the panel is open; a moment after its reward card the list
  // settles, and the next task of its group comes at the list's end. A player watches the list settle and reads it
  // before deciding that nothing is left.
  const auto tasks = Korvel::UIManager::Instance().FindUI<TaskPanel>();
  if (!tasks || !tasks->IsSettling()) return SlideToAClaim(sight) || Close(sight);
  const auto isSettled = [&tasks] {
    const auto cells = tasks->GetNode().GetComponentsInChildren<TaskCell>();
    return !tasks->IsSettling() && std::ranges::none_of(cells, [](const auto& cell) { return cell->IsGoHeld(); });
  };
  playthrough_.WaitUntil(isSettled, TaskPanel::kClaimSettleSeconds + TaskCell::kGoSettleSeconds + kSettleStep);
  SeeWhatCame();
  const Sight settled = Sight::Look();
  if (settled.panel != sight.panel) return true;
  if (const Sight::Spot* claim = claimable(settled)) return Tap(*claim), true;
  return SlideToAClaim(settled) || Close(settled);
}

bool Autoplayer::SlideToAClaim(const Sight& sight) {
  // A claimed task keeps its row while the panel is open, so a claim lower down stays where it stood, under the last
  // row in view. The Tasks button's dot brought the player here for every claim, and they slide down the list for one
  // that it holds out of sight, rather than leave it for the next visit.
  const auto tasks = Korvel::UIManager::Instance().FindUI<TaskPanel>();
  if (!tasks || taskSlides_ >= kMostTaskSlides) return false;
  const auto inSight = [&sight](const TaskManager::LiveTask& task) {
    return std::ranges::any_of(sight.spots, [&](const Sight::Spot& spot) {
      return spot.node && spot.panel == sight.panel && HasName(*spot.node, std::to_string(task->ID) + "/Rect/claim");
    });
  };
  const bool waitsBelow = std::ranges::any_of(
      tasks->Shown(), [&](const TaskManager::LiveTask& task) { return task->IsClaimable() && !inSight(task); });
  if (!waitsBelow) return false;
  for (const std::string_view list : {"TaskPanel/normalList", "TaskPanel/dailyList"}) {
    const Sight::Spot* cell = SpotWithin(sight, list);
    if (!cell) continue;
    ++taskSlides_;
    Drag(*cell, kScrollDown);
    WaitUntilStill(playthrough_, fmt::format("{}/content", list));
    return true;
  }
  return false;
}

bool Autoplayer::BrowseMenu(const Sight& sight) {
  // The menu opens on its dishes: their pages are walked from the first, then the drinks' the same way.
  const Sight::Spot* first = sight.Find("cell0", sight.panel);
  if (first && tried_.insert("menu dishes").second) return Tap(*first), true;
  if (const Sight::Spot* drinks = sight.Find(kDrinksTab, sight.panel)) {
    if (tried_.insert("menu drinks tab").second) {
      Tap(*drinks);
      playthrough_.Wait(kTabSeconds);
      BeginDetailWalk();
      return true;
    }
    if (first && tried_.insert("menu drinks").second) return Tap(*first), true;
  }
  return Close(sight);
}

bool Autoplayer::Promote(const Sight& sight) {
  // A star is bought once a page: a price that falls short opens its item's details instead, and is not asked again.
  if (IsShortOfNothing(fmt::format("{}/nowPage/price", sight.panel)) && tried_.insert("star " + detailPage_).second) {
    if (const Sight::Spot* promote = sight.Find("notMax/promote", sight.panel)) return Tap(*promote), true;
  }
  return Close(sight);
}

bool Autoplayer::LevelUp(const Sight& sight) {
  if (++detailLooks_ > kMostDetailLooks) return Close(sight);
  const std::string page = PageName(sight.panel);
  if (page != detailPage_) {
    // Back at a page already seen: the walk has come round.
    if (!pagesSeen_.insert(page).second) return Close(sight);
    detailPage_ = page;
    levelUpsHere_ = 0;
  } else if (hasTurnedPage_) {
    return Close(sight);  // the arrow found no other page
  }
  hasTurnedPage_ = false;
  // Shards enough for a star: a star lifts the score more than levels do, and raises the level cap.
  if (sight.panel == "StaffDetailPanel" && IsShortOfNothing("StaffDetailPanel/shards") && !promoted_.contains(page)) {
    if (const Sight::Spot* promote = sight.Find("promote", sight.panel)) {
      promoted_.insert(page);
      return Tap(*promote), true;
    }
  }
  const bool isStaffPage = sight.panel == "StaffDetailPanel";
  const bool isTraining = ShouldTrain(sight.panel);
  // While a boss that beat the team waits, the pair of each round it won is trained towards it whatever else holds
  // the gold, as a player who means to beat it does, and the other pages are passed by: the fail panel's training
  // stops when the gold runs out, and the boss would otherwise wait on the staff growing by chance.
  const bool isForBoss = isStaffPage && !isTraining && !IsSaving() && IsBossShortfallLeft();
  if (!isTraining && !isForBoss) return Close(sight);
  // A story task that asks for a staff member of some level is met soonest by training one, the first, all the way.
  int levelUps = isStaffPage && IsStaffLevelAsked() ? kMostDetailLooks : kLevelUpsEach;
  // After a lost street battle, the pair of each round that fell short is trained until it covers that round's rival,
  // and the others' pages are passed by.
  const int staffId = isStaffPage ? Core::UI::GetModel<StaffDetailModel>().StaffId : 0;
  if (isStaffPage && isStreetTraining_ && !shortRounds_.empty()) {
    levelUps = IsShortOf(staffId) ? kMostDetailLooks : 0;
  } else if (isForBoss) {
    levelUps = IsShortForBoss(staffId) ? kMostDetailLooks : 0;
  }
  if (levelUpsHere_ < levelUps && CanPayAll(sight.panel)) {
    if (const Sight::Spot* button = sight.Find("levelUp", sight.panel)) {
      ++levelUpsHere_;
      return Tap(*button), true;
    }
  }
  if (const Sight::Spot* next = sight.Find("next", sight.panel)) {
    hasTurnedPage_ = true;
    return Tap(*next), true;
  }
  return Close(sight);
}

void Autoplayer::SaveFor(double price) {
  // A price that the purse already covers is held back by something else, such as a level.
  if (price <= GameData::Instance().GetGold()) return;
  savingFor_ = price;
  savingSince_ = playthrough_.Seconds();
}

void Autoplayer::NoteOutOfReach(const Sight& sight) {
  // A dark price that the purse covers waits on something else, such as a level: the gold does not wait on it.
  const double gold = GameData::Instance().GetGold();
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != sight.panel || !spot.node || !spot.node->GetComponent<PriceTag>() || CanPay(*spot.node)) continue;
    const double price = PriceOf(*spot.node);
    if (price > gold && (walkOutOfReach_ <= 0 || price < walkOutOfReach_)) walkOutOfReach_ = price;
  }
}

void Autoplayer::NoteBought() {
  // What the store held before a purchase is no longer what it holds: a new area opens its furnishings.
  isStoreWalked_ = false;
}

bool Autoplayer::IsSaving() {
  const bool isOver =
      GameData::Instance().GetGold() >= savingFor_ || playthrough_.Seconds() - savingSince_ > kMostSaving;
  if (savingFor_ > 0 && isOver) savingFor_ = 0;
  return savingFor_ > 0;
}

bool Autoplayer::IsGoldSpare() const {
  // While the furnishings hold the next level, the gold is theirs: it is spare only once a walk through the whole
  // store since the last purchase has found nothing there that the gold falls short of, so that what is left waits on
  // something else than gold.
  return isStoreWalked_ && outOfReach_ <= 0;
}

bool Autoplayer::IsGoldForStore() const {
  LevelManager& levels = LevelManager::Instance();
  const auto row = levels.PlayerLevelConfig();
  if (!row || levels.GetLevelScore(ScoreType::Decor) >= row->build || IsGoldSpare()) return false;
  // What the last whole walk found out of reach is still out of reach.
  return !isStoreWalked_ || GameData::Instance().GetGold() >= outOfReach_;
}

bool Autoplayer::ShouldTrain(std::string_view panel) {
  if (IsSaving()) return false;
  // A street battle was lost for want of a stronger team.
  if (isStreetTraining_ && panel == "StaffDetailPanel") return true;
  LevelManager& levels = LevelManager::Instance();
  const auto row = levels.PlayerLevelConfig();
  if (!row || IsGoldSpare() || levels.GetLevelScore(ScoreType::Decor) >= row->build) return true;
  if (panel == "FoodDetailPanel") {
    return levels.GetLevelScore(ScoreType::Recipe) < row->food || StoryAsks() == TaskType::UpgradeFood;
  }
  return StaffManager::Instance().GetAllStaffScore() < row->staff || IsStaffLevelAsked();
}

bool Autoplayer::FollowLevelHold(const Sight& sight) {
  // "Our Restaurant" says what holds the next level back. When it is decor, a player who reads it taps the bar, once a
  // level, and the store opens on the cheapest thing to buy, which the store's hand points at: saved for, as the
  // task's purchase is, when the gold is short.
  LevelManager& levels = LevelManager::Instance();
  const auto row = levels.PlayerLevelConfig();
  const int level = GameData::Instance().GetPlayerLevel();
  const bool isDecorShort = row && levels.GetLevelScore(ScoreType::Decor) < row->build;
  if (errandTurns_++ == 0 && isDecorShort && level != levelHoldFollowed_) {
    if (const Sight::Spot* decor = sight.Find("scores/decor", sight.panel)) {
      levelHoldFollowed_ = level;
      return Tap(*decor), true;
    }
  }
  return Close(sight);
}

bool Autoplayer::ManageStaff(const Sight& sight) {
  ++errandTurns_;
  if (errandTurns_ == 1) {
    if (const Sight::Spot* posts = sight.Find("tabs/posts", sight.panel)) return Tap(*posts), true;
  }
  if (errandTurns_ == 2) {
    if (const Sight::Spot* automatic = sight.Find("postsPage/auto", sight.panel)) return Tap(*automatic), true;
  }
  if (errandTurns_ == 3) {
    if (const Sight::Spot* team = sight.Find("tabs/team", sight.panel)) return Tap(*team), true;
  }
  if (errandTurns_ == 4) {
    if (const Sight::Spot* first = sight.Find("teamPage/cell0", sight.panel)) return Tap(*first), true;
  }
  return Close(sight);
}

bool Autoplayer::GiveName(const Sight& sight) {
  if (turnsOnPanel_ == 0) {
    if (const Sight::Spot* dice = sight.Find("random", sight.panel)) return Tap(*dice), true;
  }
  if (const Sight::Spot* apply = sight.Find("apply", sight.panel)) return Tap(*apply), true;
  return Close(sight);
}

bool Autoplayer::Dismiss(const Sight& sight) {
  for (const KnownButton& known : kKnownButtons) {
    if (known.panel != sight.panel) continue;
    if (const Sight::Spot* button = sight.Find(known.button, sight.panel)) return Tap(*button), true;
    return false;  // it may still be on its way in
  }
  return Close(sight);
}

bool Autoplayer::Close(const Sight& sight) {
  const Sight::Spot* close = sight.Find("close", sight.panel);
  if (close && turnsOnPanel_ % 2 == 0) {
    Tap(*close);
  } else {
    Back();
  }
  return true;
}

}  // namespace play
