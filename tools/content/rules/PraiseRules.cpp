/*
 * Holds the review stages to the prize wheel that displays them, and asks for the screens and art
 * that go with them. The number of lamps comes from the wheel's template, so a change there alters
 * what each PraiseConfig row must hold.
 */
#include <sstream>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

// Serves only to tell a fault where to point; the lamps are looked up by attribute name.
constexpr std::string_view kWheelTemplate = "templates/slots/FruitSlots.xml";

void CheckWheel(Checker& check) {
  // Without lamps the size rules below would demand empty lists, so the missing lamps are reported
  // alone.
  const int lamps = LampCount(check);
  if (lamps == 0) {
    check.Fault({std::string(kWheelTemplate), 0, "fruitSlotsItems"}, "the prize wheel should list its lamps");
    return;
  }
  // The reviews' wheel shows one prize on each lamp, with its weight beside it.
  const auto stages = check.Table<PraiseConfig>();
  // Prizes are pairs, weights single numbers: 8 lamps need 16 numbers in lottery and 8 in Weight.
  stages.Expect("lottery", "should hold one prize for each of the wheel's " + std::to_string(lamps) + " lamps",
                [lamps](auto& stage) { return static_cast<int>(stage.lottery.size()) == 2 * lamps; });
  stages.Expect("Weight", "should hold one weight for each of the wheel's " + std::to_string(lamps) + " lamps",
                [lamps](auto& stage) { return static_cast<int>(stage.Weight.size()) == lamps; });
  stages.Expect("Weight", "should let at least one prize be won", [](auto& stage) {
    return std::any_of(stage.Weight.begin(), stage.Weight.end(), [](int w) { return w > 0; });
  });
}

void CheckReviewScreens(Checker& check) {
  check
      .FixedNames("templates", {"PraisePanel", "PraiseRecordCell", "FruitSlots", "SlotsLamp", "HandbookPanel",
                                "HandbookCell", "HandbookDetailPanel", "HandbookDetailFoodCell"})
      .Template();
  check.FixedNames("art", {"home_handbook", "ui_slots_board", "ui_slots_lit"}).Sprite();
}

}  // namespace

int LampCount(Checker& check) {
  // Returns within the first pass, so the first value found decides. Lamps are words parted by
  // white space: "a b c" gives 3.
  for (const std::string& lamps : check.TemplateValues("fruitSlotsItems")) {
    std::istringstream words(lamps);
    int count = 0;
    for (std::string word; words >> word;) ++count;
    return count;
  }
  return 0;
}

void CheckReviews(Checker& check) {
  CheckWheel(check);
  CheckReviewScreens(check);
}

}  // namespace content
