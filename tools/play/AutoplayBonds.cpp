// The bonds and the skins, as an attentive player uses them: a look at the bonds whenever an owned facility or dish
// has its coin waiting or a staff bond has a level to activate, and a visit to the store's skins whenever a skin that
// was won could be worn where nothing is worn yet.

#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/save/GameData.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "ui/growth/bonds/BondsRules.h"

namespace play {

using namespace engine;

namespace {

constexpr double kBondsSeconds = 8 * 60;  // between looks at the bonds
constexpr double kSkinsSeconds = 6 * 60;  // and at the skins
constexpr int kBondsFromLevel = 20;       // the bonds are what a full restaurant chases
constexpr int kMostBondSlides = 40;       // a list of some 240 facilities, four to a row
constexpr Vec2 kSlideUp{0, 450};

// The first entry of a collection, in the page's order, whose coin waits; 0 when none does.
int EntryWithReward(BondsRules::Kind kind) {
  const auto waits = [kind](int id) { return BondsRules::IsUnlock(kind, id) && !BondsRules::IsEntryClaimed(kind, id); };
  if (kind == BondsRules::Kind::Facility) {
    for (const auto& row : BondsRules::FacilityEntries()) {
      if (waits(row->id)) return row->id;
    }
  } else {
    for (const auto& row : BondsRules::FoodEntries()) {
      if (waits(row->id)) return row->id;
    }
  }
  return 0;
}

// The first staff bond with a level that may be activated, and that level; {0, 0} when there is none.
std::pair<int, int> BondToActivate() {
  for (const auto& bond : game::cfg().BondsConfig().DataList()) {
    for (int level = 0; level < BondsRules::LevelCount(*bond); ++level) {
      if (BondsRules::IsLevelAchieved(*bond, level) && !BondsRules::IsLevelActivated(*bond, level))
        return {bond->id, level};
    }
  }
  return {0, 0};
}

// The first skin set with an owned skin whose group wears nothing yet; 0 when every such group wears one.
int SetToWear() {
  auto& rows = GameDataHelp::Instance();
  for (const auto& set : rows.GetAllIllusionConfig()) {
    for (const int id : set->facilityId) {
      const auto skin = rows.GetFacilityConfigById(id);
      if (skin && FacilityManager::Instance().IsUnlockFacility(id) &&
          GameData::Instance().GetWearIllusionId(skin->suitTag) <= 0)
        return set->id;
    }
  }
  return 0;
}

bool HasBondsWork() {
  return EntryWithReward(BondsRules::Kind::Facility) != 0 || EntryWithReward(BondsRules::Kind::Food) != 0 ||
         BondToActivate().first != 0;
}

}  // namespace

bool Autoplayer::UnfoldFor(const Sight& sight, const std::string& button) {
  if (sight.Find(button) || !FindShown("HomePanel/tray").empty()) return false;
  const Sight::Spot* fold = sight.Find("HomePanel/open");
  if (!fold) return false;
  Tap(*fold);
  return true;
}

bool Autoplayer::VisitBonds(const Sight& sight) {
  const bool wantsBonds = GameData::Instance().GetPlayerLevel() >= kBondsFromLevel &&
                          FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Staff) && HasBondsWork();
  // The bonds' button waits in the home screen's tray, opened first when a visit is due.
  if (wantsBonds && playthrough_.Seconds() - lastBonds_ >= kBondsSeconds && UnfoldFor(sight, "HomePanel/bonds")) {
    return true;
  }
  if (wantsBonds && sight.Find("HomePanel/bonds") && Due(lastBonds_, kBondsSeconds)) {
    BeginErrand();
    bondSlides_ = {};
    Tap(*sight.Find("HomePanel/bonds"));
    return true;
  }
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Illusion) || SetToWear() == 0 ||
      !Due(lastSkins_, kSkinsSeconds)) {
    return false;
  }
  const Sight::Spot* store = sight.Find("features/store");
  if (!store) return false;
  BeginErrand();
  isSkinErrand_ = true;
  output_ << "autoplay " << Clock() << " goes to wear the skins of set " << SetToWear() << "\n";
  Tap(*store);
  return true;
}

bool Autoplayer::UseBonds(const Sight& sight) {
  ++errandTurns_;
  // The facilities' coins, then the dishes', each on its own tab, sliding down the list to the entry.
  for (const auto& [kind, tab] :
       {std::pair{BondsRules::Kind::Facility, "facilityTab"}, std::pair{BondsRules::Kind::Food, "foodTab"}}) {
    const int entry = EntryWithReward(kind);
    int& slides = bondSlides_[kind == BondsRules::Kind::Facility ? 0 : 1];
    if (entry == 0 || slides > kMostBondSlides) continue;
    const std::string page = kind == BondsRules::Kind::Facility ? "facilityPage" : "foodPage";
    if (FindShown("BondsPanel/" + page).empty()) {
      if (const Sight::Spot* spot = sight.Find(tab, sight.panel)) return Tap(*spot), true;
    }
    if (const Sight::Spot* cell = sight.Find("entry" + std::to_string(entry), sight.panel);
        cell && tried_.insert("entry" + std::to_string(entry)).second) {
      return Tap(*cell), true;
    }
    if (const Sight::Spot* list = sight.Find(page + "/entries", sight.panel)) {
      ++slides;
      return Drag(*list, -kSlideUp), true;
    }
    slides = kMostBondSlides + 1;  // nothing to slide: this page is done with
  }
  const auto [bond, level] = BondToActivate();
  if (bond != 0 && bondSlides_[2] <= kMostBondSlides && tried_.insert("bond" + std::to_string(bond)).second) {
    if (FindShown("BondsPanel/staffPage").empty()) {
      tried_.erase("bond" + std::to_string(bond));
      if (const Sight::Spot* spot = sight.Find("staffTab", sight.panel)) return Tap(*spot), true;
    }
    if (const Sight::Spot* cell = sight.Find("bond" + std::to_string(bond), sight.panel)) {
      return Tap(*cell), true;
    }
    tried_.erase("bond" + std::to_string(bond));
    if (const Sight::Spot* list = sight.Find("staffPage/bonds", sight.panel)) {
      ++bondSlides_[2];
      return Drag(*list, -kSlideUp), true;
    }
  }
  return Close(sight);
}

bool Autoplayer::ActivateBond(const Sight& sight) {
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != sight.panel || !spot.node || spot.node->Name() != "activate") continue;
    if (!tried_.insert(PathOf(*spot.node)).second) continue;
    output_ << "autoplay " << Clock() << " activates " << PathOf(*spot.node) << "\n";
    return Tap(spot), true;
  }
  return Close(sight);
}

bool Autoplayer::ChooseSkins(const Sight& sight) {
  const int set = SetToWear();
  if (set == 0 || !tried_.insert("skins:" + std::to_string(set)).second) {
    isSkinErrand_ = false;
    return Close(sight);
  }
  tried_.erase("skins:" + std::to_string(set));
  if (FindShown("StorePanel/skinList").empty()) {
    if (const Sight::Spot* tab = sight.Find("floorTabs/skins", sight.panel)) return Tap(*tab), true;
    isSkinErrand_ = false;
    return Close(sight);
  }
  if (const Sight::Spot* cell = sight.Find("set" + std::to_string(set), sight.panel)) {
    tried_.insert("skins:" + std::to_string(set));
    return Tap(*cell), true;
  }
  isSkinErrand_ = false;
  return Close(sight);
}

bool Autoplayer::WearSkins(const Sight& sight) {
  if (const Sight::Spot* wear = sight.Find("IllusionPanel/autoWear", sight.panel);
      wear && tried_.insert("autoWear").second) {
    return Tap(*wear), true;
  }
  return Close(sight);
}

}  // namespace play
