#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

constexpr int kQuestionCells = 3;  // the option cells of the question panel
constexpr int kChanceScale = 10000;
constexpr int kLowestHappy = 0;  // a visit's happiness never goes below this

constexpr int kMostPunishment = 5;  // a punishment stings, and no more
constexpr double kGoldItem = 1, kDiamondItem = 2;

// Reward and punishment arrays: (kind, item id, count). Kind 1 goes to the bag, kind 2 to the street's rival. A reward
// gives at least 1.
void CheckRewardTriples(Cells cells) {
  const Cells triples = cells.Tuples(3);
  triples.Part(0).OneOf({1, 2});
  triples.Part(1).Row<ItemConfig>();
  triples.Part(2).AtLeast(1);
}

// A punishment takes a little of what the bag holds: never gold, whose every coin is booked to what it bought, nor
// diamonds.
void CheckPunishmentTriples(Cells cells) {
  const Cells triples = cells.Tuples(3);
  triples.Part(0).OneOf({1, 2});
  triples.Part(1).Row<ItemConfig>();
  triples.Part(1).Each("should not be gold or diamonds", [](const Cells::Value& item) {
    return item.number != kGoldItem && item.number != kDiamondItem;
  });
  triples.Part(2).Between(-kMostPunishment, -1);
}

void CheckVisits(Checker& check) {
  const int favourLevels = static_cast<int>(check.Table<CustomerLevelConfig>().Count());
  const auto visits = check.Table<EventCustomerConfig>();
  visits.Unique({"customer", "level"})["customer"].Row<CustomerConfig>();
  for (const char* column : {"like", "hate"}) visits[column].Text();
  visits["level"].Between(0, std::max(favourLevels - 1, 0));
  visits["storeevent"].NotEmpty().Row<EventConfig>();
  visits["storeevent_num"].AtLeast(1);
}

void CheckEvents(Checker& check) {
  const auto events = check.Table<EventConfig>();
  for (const char* column : {"name", "des"}) events[column].Text();
  events["option"].Length(1, kQuestionCells).Row<EventQuestionConfig>();

  const auto options = check.Table<EventQuestionConfig>();
  options["name"].Text();
  options["result"].Length(2).Text();
  CheckRewardTriples(options["reward"]);
  CheckPunishmentTriples(options["punishment"]);
  options["happy"].Length(2);
  options["basic_probability"].Between(0, kChanceScale);
  const Cells bonus = options["extra_probability"].Tuples(3);
  bonus.Part(0).Row<JobConfig>();
  bonus.Part(1).AtLeast(2);  // the base of a logarithm
  options["show_probability"].OneOf({0, 1});
}

void CheckHappiness(Checker& check) {
  const auto tiers = check.Table<HappyConfig>();
  for (const char* column : {"name", "des"}) tiers[column].Text();
  tiers["scope"].NotEmpty();
  CheckRewardTriples(tiers["reward"]);
  tiers["addlikability"].AtLeast(0);
  // The final reward takes the last tier that the happiness reaches, so the tiers rise, from the lowest happiness.
  int previous = -1;
  tiers.Expect("scope", "should start above the tier before", [&](const HappyConfig& tier) {
    const int from = tier.scope.empty() ? previous : tier.scope[0];
    return std::exchange(previous, from) < from;
  });
  if (check.Table<EventCustomerConfig>().Count() > 0) {
    tiers.AtLeastRows(1)["scope"].At(0).Covers({kLowestHappy}, "tables/HappyConfig.csv");
  }
}

}  // namespace

void CheckMerchant(Checker& check) {
  // The game opens these by name.
  check
      .FixedNames("the merchant's code",
                  {"EventPanel", "EventFinalPanel", "CustomerEventTipsHudItem", "TravellingMerchant"})
      .Template();
  CheckVisits(check);
  CheckEvents(check);
  CheckHappiness(check);
}

}  // namespace content
