#include "ui/growth/store/StorePanel.h"

#include "data/config/GameDataHelp.h"
#include "data/save/GameData.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Texts.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/facilities/FacilityData.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskType.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "ui/growth/store/FacilityCells.h"
#include "ui/growth/store/PriceTag.h"
#include "ui/growth/store/StoreGuide.h"
#include "ui/growth/store/StoreRules.h"

using Korvel::AreaConfig;
using Korvel::FacilityConfig;
using Korvel::RegionConfig;

namespace {

constexpr int kDownstairsTab = 0;
constexpr int kUpstairsTab = 1;
constexpr int kSkinsTab = 2;
constexpr int kUpstairs = static_cast<int>(RestaurantRegion::SecondFloor);
constexpr int kRegionInfoTexts = 330100;  // plus the region
constexpr std::string_view kCanBuyBadge = "canBuy";
constexpr float kRowInSight = 120;  // design pixels of a row that show it, at the list's top or its bottom

struct Highlight {
  std::optional<StorePanel::TipsData> tips;
  std::optional<StorePanel::Place> placeLeft;
  std::optional<StorePanel::Place> lastPlace;
};

template <class Row>
engine::Ptr<const Row> RowOf(const StorePanel::Target& target) {
  const auto* row = std::get_if<engine::Ptr<const Row>>(&target);
  return row ? *row : nullptr;
}

}  // namespace

void StorePanel::Describe(engine::Type<StorePanel>& type) {
  type.Base<BaseUI>()
      .Required("floorTabs", &StorePanel::floorTabs)
      .Required("regionTabs", &StorePanel::regionTabs)
      .Required("areaList", &StorePanel::areaList)
      .Required("lockGroup", &StorePanel::lockGroup)
      .Required("tips", &StorePanel::tips)
      .Required("regionPicture", &StorePanel::regionPicture)
      .Required("regionName", &StorePanel::regionName)
      .Required("regionInfo", &StorePanel::regionInfo)
      .Required("conditionText", &StorePanel::conditionText)
      .Required("regionPrice", &StorePanel::regionPrice)
      .Field("skinList", &StorePanel::skinList)
      .Field("toNext", &StorePanel::toNext)
      .Field("toNextArrow", &StorePanel::toNextArrow)
      .Action("OnUnlockRegion", &StorePanel::OnUnlockRegion)
      .Action("OnToNext", &StorePanel::OnToNext);
}

void StorePanel::Open(Target target) { Korvel::UIManager::Instance().Show<StorePanel>({.param = target}); }

std::optional<StorePanel::TipsData>& StorePanel::TipsObj() { return engine::PerRun<Highlight>().tips; }

std::optional<StorePanel::Place>& StorePanel::PlaceLeft() { return engine::PerRun<Highlight>().placeLeft; }

std::optional<StorePanel::Place>& StorePanel::LastPlace() { return engine::PerRun<Highlight>().lastPlace; }

void StorePanel::Reopen() {
  if (const auto place = PlaceLeft()) {
    Korvel::UIManager::Instance().Show<StorePanel>({.param = *place});
  } else {
    Korvel::UIManager::Instance().Show<StorePanel>();
  }
}

void StorePanel::OnEnable() {
  game::event().Add(this, MsgType::FacilityUnlock, {this, &StorePanel::OnFacilityUnlock});
  game::event().Add(this, MsgType::FacilityDataChange, {this, &StorePanel::OnFacilityDataChange});
}

void StorePanel::OnDisable() { game::event().RemoveAll(this); }

void StorePanel::Update() {
  if (!toNext) return;
  const std::optional<int> pointed = areaList->GetNode().IsActiveSelf() ? PointedArea() : std::nullopt;
  std::optional<float> depth;
  if (pointed) depth = DepthOf(areas_[*pointed]->id);
  const bool inSight = IsInSight(depth);
  toNext->SetActive(pointed && !inSight && !scrolling_.IsRunning());
  if (!pointed || inSight) return;
  // Which way: a row above the list's top is shown with its depth negative, one out of sight is below when it comes
  // later in the list than the rows that show.
  const auto shown = areaList->ShownCells();
  const bool isAbove = depth ? *depth <= 0 : !shown.empty() && *pointed < shown.front().index;
  if (toNextArrow) EngineEx::SetSprite(toNextArrow, isAbove ? "ui_arrow_up" : "ui_arrow_down");
}

bool StorePanel::IsInSight(std::optional<float> depth) const {
  // In sight while enough of it shows between the top of the list and its bottom.
  const float height = areaList->GetRect().LocalRect().Height();
  return depth && (*depth < height - kRowInSight) && (*depth > -kRowInSight);
}

void StorePanel::OnToNext() {
  if (const auto pointed = PointedArea()) ScrollAreas(*pointed);
}

std::optional<int> StorePanel::PointedArea() const {
  const auto& tips = TipsObj();
  if (!tips) return std::nullopt;
  engine::Ptr<const AreaConfig> area;
  if (tips->Type == TaskType::UnlockArea) area = GameDataHelp::Instance().GetAreaConfigById(tips->Id);
  if (tips->Type == TaskType::UnlockFacility) {
    if (const auto facility = GameDataHelp::Instance().GetFacilityConfigById(tips->Id)) {
      area = GameDataHelp::Instance().GetFacilityAreaMap(facility->sub_id);
    }
  }
  const int index = area ? areas_.IndexOf(area) : -1;
  return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

void StorePanel::OnShow(const std::any& target) {
  // Not before the first show, since the tabs also report when they wake; and only once, as the panel is reused.
  if (!std::exchange(isListening_, true)) {
    floorTabs->onSelectedEvent.Add({this, &StorePanel::OnTabSelected});
    regionTabs->onSelectedEvent.Add({this, &StorePanel::OnTabSelected});
  }
  TipsObj().reset();
  PlaceLeft().reset();
  if (const auto* place = std::any_cast<Place>(&target)) return ComeBackForMore(*place);
  if (target.has_value()) {
    floorTabs->Selected(kDownstairsTab);
    return GoTo(std::any_cast<Target>(target));
  }
  OpenAtNextStep();
}

void StorePanel::OnHide() {
  // A store put away with its skins in front has no list to come back to.
  if (region_ != 0 && floorTabs->SelectedIndex() < kSkinsTab) LastPlace() = Here();
}

StorePanel::Place StorePanel::Here(int anchorArea) const {
  Place place{floorTabs->SelectedIndex(), regionTabs->SelectedIndex(), areaList->Offset().y};
  place.level = LevelManager::Instance().PlayerLevel();
  if (const auto depth = DepthOf(anchorArea)) {
    place.anchorArea = anchorArea;
    place.anchorDepth = *depth;
  }
  return place;
}

std::optional<float> StorePanel::DepthOf(int area) const {
  if (area == 0) return std::nullopt;
  const engine::Node& list = areaList->GetNode();
  for (const engine::ListCell& cell : areaList->ShownCells()) {
    if (cell.node->Name() != std::to_string(area) || !cell.node->IsActiveInHierarchy()) continue;
    const engine::Vec3 top = cell.node->GetRect()->WorldCorners()[1];
    return list.GetRect()->LocalRect().max.y - list.InverseTransformPoint(top).y;
  }
  return std::nullopt;
}

void StorePanel::OpenAtNextStep() {
  floorTabs->Selected(kDownstairsTab);
  // What a task asks for comes first, wherever the list stood.
  if (const auto asked = StoreGuide::TaskTarget()) return GoTo(*asked);
  // A level reached since the player left the list has put new things on sale, which its card named: the store opens
  // where they are to be seen rather than where it stood.
  std::optional<Place> place = LastPlace();
  if (place && place->level < LevelManager::Instance().PlayerLevel()) place.reset();
  const auto next = StoreGuide::NextStep(place ? RegionAt(*place) : 0);
  // A list that moved between two visits puts another row under the finger that remembers where the last one was: the
  // store stays where the player left it while the next step lies on the same list, and points at it there.
  if (place && (!next || IsOnList(*place, RegionOf(*next)))) {
    if (next) PointAt(*next);
    return ReturnTo(*place);
  }
  // Else where the player's next step is, rather than on a list of locks.
  if (next) GoTo(*next, /*newInSight=*/true);
}

void StorePanel::ComeBackForMore(const Place& place) {
  // The row below the one bought is often locked, as are the bought row's own versions: the player who comes back for
  // more is taken to the next thing to buy. On the list the purchase closed, that list comes back as it stood and
  // scrolls on to the row if it is out of sight; on another list, the store goes there.
  const auto next = StoreGuide::NextStep(RegionAt(place));
  const bool isLevelNew = place.level < LevelManager::Instance().PlayerLevel();
  if (next && (isLevelNew || !IsOnList(place, RegionOf(*next)))) {
    floorTabs->Selected(kDownstairsTab);
    return GoTo(*next, /*newInSight=*/true);
  }
  if (next) PointAt(*next);
  ReturnTo(place, /*bringPointedIntoSight=*/next.has_value());
}

bool StorePanel::IsOnList(const Place& place, int region) const {
  if (region == kUpstairs) return place.floorTab == kUpstairsTab;
  const auto& tabs = regionTabs->TabItems();
  return place.floorTab == kDownstairsTab && tabs.HasIndex(place.regionTab) &&
         tabs[place.regionTab]->TabTag() == std::to_string(region);
}

int StorePanel::RegionAt(const Place& place) const {
  if (place.floorTab == kUpstairsTab) return kUpstairs;
  const auto& tabs = regionTabs->TabItems();
  if (place.floorTab != kDownstairsTab || !tabs.HasIndex(place.regionTab)) return 0;
  return engine::ParseInt(tabs[place.regionTab]->TabTag()).value_or(0);
}

int StorePanel::RegionOf(const Target& target) {
  if (const auto facility = RowOf<FacilityConfig>(target)) {
    const auto area = GameDataHelp::Instance().GetFacilityAreaMap(facility->sub_id);
    return area ? area->regionType : 0;
  }
  if (const auto area = RowOf<AreaConfig>(target)) return area->regionType;
  return RowOf<RegionConfig>(target)->number;
}

void StorePanel::PointAt(const Target& target) {
  if (const auto facility = RowOf<FacilityConfig>(target)) {
    TipsObj() = {TaskType::UnlockFacility, facility->id};
  } else if (const auto area = RowOf<AreaConfig>(target)) {
    TipsObj() = {TaskType::UnlockArea, area->id};
  } else {
    TipsObj() = {TaskType::UnlockRegion, RowOf<RegionConfig>(target)->id};
  }
}

void StorePanel::GoTo(const Target& target, bool newInSight) {
  PointAt(target);
  auto area = RowOf<AreaConfig>(target);
  if (const auto facility = RowOf<FacilityConfig>(target)) {
    area = GameDataHelp::Instance().GetFacilityAreaMap(facility->sub_id);
  }

  const int region = RegionOf(target);
  if (region == kUpstairs) return floorTabs->Selected(kUpstairsTab);
  const auto& tabs = regionTabs->TabItems();
  for (int i = 0; i < tabs.Count(); ++i) {
    if (tabs[i]->TabTag() == std::to_string(region)) regionTabs->Selected(i);
  }
  if (!areas_.Contains(area)) return;
  int index = areas_.IndexOf(area);
  // What the level's card named is what a player who has just read it looks for first, though the gold may not buy it
  // yet: the list opens there, its price telling what is short, and the hand shows the way on to what the gold buys.
  if (newInSight) {
    for (int above = 0; above < index; ++above) {
      if (StoreGuide::AreaOffersWhatTheLevelOpened(*areas_[above])) {
        index = above;
        break;
      }
    }
  }
  ScrollAreas(index);
}

void StorePanel::ReturnTo(const Place& place, bool bringPointedIntoSight) {
  floorTabs->Selected(place.floorTab);
  if (place.floorTab == kDownstairsTab && regionTabs->TabItems().HasIndex(place.regionTab)) {
    regionTabs->Selected(place.regionTab);
  }
  scrolling_.Stop();
  if (GetNode().IsActiveInHierarchy()) scrolling_ = StartRoutine(ScrollTo(place.offset, place, bringPointedIntoSight));
}

void StorePanel::OnFacilityUnlock(engine::Shared<FacilityData> facility) {
  // The row after the one bought is the next the finger goes to: it comes back to the height it stood at, though the
  // row above it now lists its facilities and is taller.
  int next = 0;
  const auto row = facility ? facility->Config() : nullptr;
  if (const auto area = row ? GameDataHelp::Instance().GetFacilityAreaMap(row->sub_id) : nullptr) {
    const int index = areas_.IndexOf(area);
    if (index >= 0) next = areas_[areas_.HasIndex(index + 1) ? index + 1 : index]->id;
  }
  PlaceLeft() = Here(next);
  Hide();
  LastPlace() = PlaceLeft();
}

// Rows out of sight are measured as they come into it, and a tall one at the end of the list would be cut: once the
// rows on the way have been laid out, the list scrolls there again.
void StorePanel::ScrollAreas(std::variant<int, float> where) {
  scrolling_.Stop();
  // A purchase that brings facilities with it (a room's free areas) has put the store away already: it has no list in
  // sight, and finds its place again when it opens.
  if (!GetNode().IsActiveInHierarchy()) return;
  scrolling_ = StartRoutine(ScrollTo(where));
}

engine::Routine StorePanel::ScrollTo(std::variant<int, float> where, std::optional<Place> anchor,
                                     bool bringPointedIntoSight) {
  const auto scroll = [&] {
    if (const int* index = std::get_if<int>(&where)) return areaList->ScrollToIndex(*index);
    areaList->SetOffset({0, std::get<float>(where)});
  };
  scroll();
  co_await engine::NextFrame();
  scroll();
  if (anchor && anchor->anchorArea != 0) {
    // Then the row to come back to is moved to its old height, once the rows above it have been measured.
    for (int pass = 0; pass < 2; ++pass) {
      co_await engine::NextFrame();
      if (const auto depth = DepthOf(anchor->anchorArea)) {
        areaList->SetOffset({0, areaList->Offset().y + *depth - anchor->anchorDepth});
      }
    }
  }
  if (!bringPointedIntoSight) co_return;
  co_await engine::NextFrame();
  const auto pointed = PointedArea();
  if (!pointed || IsInSight(DepthOf(areas_[*pointed]->id))) co_return;
  for (int pass = 0; pass < 2; ++pass) {
    areaList->ScrollToIndex(*pointed);
    co_await engine::NextFrame();
  }
}

void StorePanel::OnTabSelected() {
  // The tabs after the two floors show the skin sets, once they are open.
  const bool isSkins = floorTabs->SelectedIndex() >= kSkinsTab;
  if (isSkins && !FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Illusion, /*isShowTips=*/true)) {
    return floorTabs->Selected(kDownstairsTab);
  }
  if (skinList) skinList->SetActive(isSkins);
  if (isSkins) {
    areaList->GetNode().SetActive(false);
    lockGroup->SetActive(false);
    return;
  }
  region_ = floorTabs->SelectedIndex() == kUpstairsTab ? kUpstairs : std::stoi(regionTabs->SelectedItemTag());
  RefreshAreas();
}

void StorePanel::RefreshAreas() {
  areas_ = GameDataHelp::Instance().GetAreaConfigsByRegion(region_)->Where(
      [](const auto& area) { return area->ifShow > 0; });
  RefreshHeader();
  RefreshBadges();
  areaList->Init(areas_.Count(), {this, &StorePanel::FillArea});
  // The list opens at the first area that holds something to buy now, or that the level just reached opened, whatever
  // lies above it.
  const auto ready = areas_.Find([](const auto& area) {
    return StoreGuide::AreaHasSomethingToBuy(*area) || StoreGuide::AreaOffersWhatTheLevelOpened(*area);
  });
  if (ready) ScrollAreas(areas_.IndexOf(ready));
}

void StorePanel::RefreshBadges() {
  for (const auto& tab : regionTabs->TabItems()) {
    const std::optional<int> region = engine::ParseInt(tab->TabTag());
    if (const auto badge = tab->GetNode().FindDeep(kCanBuyBadge)) {
      badge->SetActive(region && StoreGuide::HasSomethingToBuy(*region));
    }
  }
  const auto& floors = floorTabs->TabItems();
  if (floors.Count() <= kUpstairsTab) return;
  if (const auto badge = floors[kUpstairsTab]->GetNode().FindDeep(kCanBuyBadge)) {
    badge->SetActive(StoreGuide::HasSomethingToBuy(kUpstairs));
  }
}

void StorePanel::FillArea(const engine::ListCell& cell) { cell.Get<FacilityAreaCell>()->Fill(areas_[cell.index]); }

void StorePanel::RefreshHeader() {
  const bool isOpen = FacilityManager::Instance().IsUnlockRegion(region_);
  areaList->GetNode().SetActive(isOpen);
  lockGroup->SetActive(!isOpen);
  if (isOpen) return;

  const auto region = GameDataHelp::Instance().GetRegionConfigById(region_);
  EngineEx::SetSprite(regionPicture, fmt::format("store_region_{}", region_));
  regionName->SetText(engine::Texts::Get(region->localization));
  regionInfo->SetText(engine::Texts::Get(kRegionInfoTexts + region_));
  // A level that the restaurant already has is not worth a line: the price is all that is left.
  const bool isMet = StoreRules::IsMet(region->level);
  if (engine::Node* pill = conditionText->GetNode().ParentNode()) pill->SetActive(!isMet);
  conditionText->SetText(fmt::format("<color=#FF8A7E>{}</color>", StoreRules::ConditionText(region->level)));
  regionPrice->Show({StoreRules::kGoldItem, region->gold});
  tips->SetActive(TipsObj() == TipsData{TaskType::UnlockRegion, region_});
}

void StorePanel::OnUnlockRegion() {
  const auto region = GameDataHelp::Instance().GetRegionConfigById(region_);
  const LevelManager& levels = LevelManager::Instance();
  if (!region->level.empty() && levels.PlayerLevel() < region->level[0]) {
    return Toast::Show(levels.ShowLevelTipsStr(region->level[0]));
  }
  if (!StoreRules::IsMet(region->level)) {
    // A second entry names a street map, whose own check says what it waits for.
    if (region->level.Count() > 1) {
      MonopolyMapMgr::Instance().IsUnlock(region->level[1], /*isShowTips=*/true);
      return;
    }
    return Toast::Show(StoreRules::ConditionText(region->level));
  }
  if (!StoreRules::CheckPrice({StoreRules::kGoldItem, region->gold}, /*showWays=*/false)) return;
  GameData::Instance().AddGold(-region->gold);
  FacilityManager::Instance().UnlockRegion(region_, tips->Position(), region->gold);
  RefreshAreas();
}

void StorePanel::OnFacilityDataChange() {
  // The hand leaves a row once it is bought. The facilities' data also changes as a purchase is put to use, after the
  // player may have come back for more: the hand stays on a row that is still for sale.
  const auto& tips = TipsObj();
  const FacilityManager& facilities = FacilityManager::Instance();
  const bool isBought = tips && ((tips->Type == TaskType::UnlockFacility && facilities.IsUnlockFacility(tips->Id)) ||
                                 (tips->Type == TaskType::UnlockArea && GameData::Instance().GetAreaUnlock(tips->Id)) ||
                                 (tips->Type == TaskType::UnlockRegion && facilities.IsUnlockRegion(tips->Id)));
  if (isBought) TipsObj().reset();
  areaList->Refresh();
  RefreshBadges();
}
