/*
 * Checks the staff bonds, the collection's bonus steps and the skin sets against the tables and
 * interface templates they depend on. Each check takes typed rows from the Checker, states rules
 * for single columns, and uses Expect where a rule compares several values or tables. The checks
 * share nothing but the Checker, so their order affects only the order of the faults.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;
namespace fsys = std::filesystem;

constexpr int kFacilityBonds = 1, kDishBonds = 2;
constexpr int kMostStars = 5;
constexpr int kDecorItem = 30;

// A file that cannot be opened reads as empty text, so ExpectMarkup reports a missing template as
// one that lacks the markup.
std::string ReadBondsFile(const fsys::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A template must hold a piece of markup, or the screen it belongs to cannot be reached or misses a part.
void ExpectMarkup(Checker& check, const std::string& file, const std::string& markup, const std::string& message) {
  // A plain text search: the markup must appear exactly as written, spacing included.
  if (ReadBondsFile(check.ContentDir() / "templates" / file).find(markup) == std::string::npos) {
    check.Fault({"templates/" + file, 0, markup}, message);
  }
}

void CheckBondScreens(Checker& check) {
  check
      .FixedNames("the bond and skin screens",
                  {"BondsPanel", "BondsCollection", "BondsEntryCell", "BondsAttrLine", "BondsStaffCell", "BondsMember",
                   "BondsStaffDetailPanel", "BondsStaffDetailCell", "IllusionPanel", "IllusionCell",
                   "IllusionAttrInfoCell", "StoreIllsionCell"})
      .Template();
  check.FixedNames("art", {"home_bonds"}).Sprite();
  // The closing quote is part of the search, so a longer handler name that begins the same way
  // does not match.
  ExpectMarkup(check, "home/HomePanel.xml", "HomePanel.OnBonds\"",
               "the home screen needs the button that opens BondsPanel");
  ExpectMarkup(check, "growth/illusion/IllusionPanel.xml", "<IllusionAttrInfoPanel",
               "a skin set's panel shows its bonus steps");
  ExpectMarkup(check, "growth/store/StorePanel.xml", "<IllusionItem",
               "the store's skin tab lists the skin sets, and is the only way to them");
}

void CheckCollectionSteps(Checker& check) {
  const auto steps = check.Table<BondsAttrConfig>();
  steps["type"].OneOf({kFacilityBonds, kDishBonds});
  const auto facilities = check.Table<FacilityConfig>().All();
  const auto dishes = check.Table<FoodConfig>().All();
  // Only facilities with bonds above 0 are entries of the collection, whereas every dish is one.
  const int collectable =
      static_cast<int>(std::count_if(facilities.begin(), facilities.end(), [](auto* row) { return row->bonds > 0; }));
  for (const auto& [kind, entries] :
       {std::pair{kFacilityBonds, collectable}, std::pair{kDishBonds, static_cast<int>(dishes.size())}}) {
    const auto ofKind = steps.Where("type", kind);
    // The page divides by the last step's target: without a step it has no bar.
    if (ofKind.Count() == 0) {
      check.Fault({"tables/BondsAttrConfig.csv", 0, "type"},
                  "the collection of kind " + std::to_string(kind) + " needs at least one step");
      // Without a step there is no last row for the rule below to look at.
      continue;
    }
    // Compares the last step with the number of entries: with 40 entries, a target of 40 passes
    // and 45 is a fault.
    ofKind.Last().Expect("target", "should be reachable with the entries that the collection lists",
                         [entries](auto& step) { return step.target <= entries; });
  }
}

void CheckStaffBonds(Checker& check) {
  const auto bonds = check.Table<BondsConfig>();
  bonds["name"].Text();
  bonds["staff"].NotEmpty().Length(1, 5);  // the cells have five member slots
  // The list is flat, in pairs whose first number is the stars a level asks for.
  bonds["attr"].Tuples(2).Part(0).Between(1, kMostStars);
  bonds.Expect("attr", "each level should ask for more stars than the one before", [](const BondsConfig& bond) {
    // Steps from pair to pair, comparing star counts only: 1|5|2|10|3|15 passes, as 2 is above 1
    // and 3 above 2, while 2|5|2|10 fails. An equal count is a fault too.
    for (size_t i = 2; i + 1 < bond.attr.size(); i += 2) {
      if (bond.attr[i] <= bond.attr[i - 2]) return false;
    }
    return true;
  });
}

// First gathers three sets: the skins' ids, the facilities won through items, and the suit tags of
// ordinary facilities. The rules on the skins' own rows then look things up in them.
void CheckSkins(Checker& check) {
  const auto sets = check.Table<IllusionConfig>();
  sets.AtLeastRows(2);
  sets["name"].Text();
  sets["icon"].Sprite();
  sets["attr"].Tuples(3).Part(2).Text();
  sets["attr"].Tuples(3).Part(0).AtLeast(1);

  std::set<int> skins;
  for (const auto* set : sets.All()) skins.insert(set->facilityId.begin(), set->facilityId.end());
  std::set<std::string> slots;
  std::set<int> won;
  for (const auto* item : check.Table<ItemConfig>().All()) {
    // Only an item applied as it is gained hands its facility over.
    if (item->itemType == kDecorItem && item->use == 1) won.insert(item->facility);
  }
  for (const auto* facility : check.Table<FacilityConfig>().All()) {
    // Skins are left out here, or each would vouch for its own tag and the suitTag rule below
    // could never fail.
    if (!skins.contains(facility->id)) slots.insert(facility->suitTag);
  }
  const auto skinRows =
      check.Table<FacilityConfig>().Where([&](auto& facility) { return skins.contains(facility.id); });
  // Passes if the type list is empty or starts with 0; later items are not looked at.
  skinRows.Expect("type", "a skin is never sold in the store",
                  [](auto& skin) { return skin.type.empty() || skin.type[0] == 0; });
  skinRows.Expect("bonds", "a skin is not part of the facility collection", [](auto& skin) { return skin.bonds == 0; });
  skinRows.Expect("suitTag", "a skin should be worn by a slot of the restaurant",
                  [&](auto& skin) { return slots.contains(skin.suitTag); });
  skinRows.Expect("id", "a skin should be won as a decoration item that is applied when gained, or nobody can own it",
                  [&](auto& skin) { return won.contains(skin.id); });
  skinRows["score"].Optional().OneOf({0});  // wearing looks must not move the player level
}

}  // namespace

void CheckBonds(Checker& check) {
  CheckBondScreens(check);
  CheckCollectionSteps(check);
  CheckStaffBonds(check);
  CheckSkins(check);
}

}  // namespace content
