/*
 * Checks the rows and the template behind the offers: passes, timed activities and the street's
 * gift block. CheckOffers runs the three groups in turn, and they share nothing but the Checker
 * that takes their faults. The pass and activity checks follow ids from table to table, from an
 * offer to its button's function and to its pack's payHandler. The gift block has no table of its
 * own, so its entries are picked out of the XML text by pattern.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;
namespace fs = std::filesystem;

// The kinds of button (BtnConfig's `function`) and of delivery (PurchaseConfig's `payHandler`) that offers use.
enum OfferButton { kPassButton = 3, kAdGiftButton, kStarterPackButton, kFortuneCatButton };
enum OfferDelivery { kShopDelivery = 1, kPassDelivery = 4, kStarterPackDelivery = 6, kFortuneCatDelivery = 7 };
enum OfferMeasure { kPlayerLevel = 1, kStaffScore, kStreetSquares, kFeatureOpen };
constexpr int kAdsWatched = 47;  // the only task type that the ad gift counts

// Gives 0 when the button has no row. No kind of offer button is 0, so a missing row fails the
// callers' comparisons just as a wrong kind does.
int OfferButtonOf(Checker& check, int button) {
  const auto row = check.Table<BtnConfig>().Find(button);
  return row ? row->function : 0;
}

// A pack that is had once only, delivered the way its screen expects.
bool IsOnceOnlyPack(Checker& check, int pack, int delivery) {
  // A missing row ends the test before a field is read. A free pack (payType 0) fails too, and so
  // does one without an iapId.
  const auto row = check.Table<PurchaseConfig>().Find(pack);
  return row && row->payType != 0 && row->payHandler == delivery && !row->iapId.empty();
}

void CheckPassRows(Checker& check) {
  const auto passes = check.Table<PassportConfig>();
  passes["name"].Text();
  passes["des"].Text();
  passes["conditionType"].OneOf({kPlayerLevel, kStaffScore, kStreetSquares});
  passes["btn"].Row<BtnConfig>();
  passes["icon"].Optional().Sprite();
  passes["reward"].ItemPairs();
  passes.Expect("btn", "should be a pass's button (function 3)",
                [&](auto& pass) { return OfferButtonOf(check, pass.btn) == kPassButton; });
  passes.Expect("recharge", "should be a once-only pack that the pass delivers (payHandler 4)",
                [&](auto& pass) { return IsOnceOnlyPack(check, pass.recharge, kPassDelivery); });
  passes.Expect("open", "should be a feature that opens", [&](auto& pass) { return EverOpens(check, pass.open); });

  const auto steps = check.Table<PassportRewardConfig>();
  steps["passport"].Row<PassportConfig>();
  // Two numbers are one pair. Whether they form a valid pair is checked in
  // CheckPassesAndActivities, for both reward columns.
  steps["rewardn"].Length(2);
  steps["rewarda"].NotEmpty();
  // The street's count of conquered squares stays 0, so such a step could only be a free one.
  steps.Where("condition", kStreetSquares)["target"].Between(0, 0);
  for (const auto* pass : passes.All()) {
    // The step checks above look only at rows that exist, so a pass with no steps at all has to be
    // caught here.
    steps.Where("passport", pass->id).AtLeastRows(1);
    // Targets are compared within one pass, because each pass climbs a measure of its own.
    steps.Where("passport", pass->id)["target"].Ascending();
  }
}

void CheckActivityRows(Checker& check) {
  const auto activities = check.Table<ActivityConfig>();
  activities["name"].Text();
  activities["button"].Row<BtnConfig>();
  activities["daily_reward"].ItemPairs();
  // An empty cell sets no condition. A filled one holds a measure from OfferMeasure and the value
  // to reach.
  activities["open"].IfFilled().Length(2);
  activities["popup"].Optional().Row<FunctionConfig>("function");
  // The matching rule for over_time is in CheckPassesAndActivities.
  activities.Where("time_type", 1)["start_time"].NotEmpty();
  activities.Where("limitday", 0)["loop"].OneOf({1});
  // The length is tested first, so an empty cell passes without being indexed. {3, 5} fails, {3,
  // 0} passes because a count of 0 meets it, and {1, 5} passes as a player level.
  activities.Expect("open", "should not wait on conquered street squares, whose count stays 0", [](auto& activity) {
    return activity.open.size() < 2 || activity.open[0] != kStreetSquares || activity.open[1] <= 0;
  });
  activities.Expect("button", "should be a button of an activity (function 4, 5 or 6)", [&](auto& activity) {
    const int kind = OfferButtonOf(check, activity.button);
    return kind >= kAdGiftButton && kind <= kFortuneCatButton;
  });
  // Groups the activities by their button's function. One whose button has no row lands in no
  // group, so the group checks pass it by and the button checks above report it.
  const auto kindIs = [&](int kind) {
    return activities.Where([&, kind](auto& activity) { return OfferButtonOf(check, activity.button) == kind; });
  };
  kindIs(kAdGiftButton)["daily_reward"].NotEmpty();
  kindIs(kStarterPackButton)
      .Expect("iapid", "should be a once-only pack of the starter pack (payHandler 6)",
              [&](auto& row) { return IsOnceOnlyPack(check, row.iapid, kStarterPackDelivery); });
  const auto cats = kindIs(kFortuneCatButton);
  // A fortune cat shares its id with its GoldCatConfig row. CheckPassesAndActivities checks the
  // other direction, from the row to the activity.
  cats["id"].Row<GoldCatConfig>();
  cats.Expect("iapid", "should be a once-only pack of the fortune cat (payHandler 7)",
              [&](auto& row) { return IsOnceOnlyPack(check, row.iapid, kFortuneCatDelivery); });
  cats.Expect("offiap", "should be a once-only pack of the fortune cat (payHandler 7)",
              [&](auto& row) { return IsOnceOnlyPack(check, row.offiap, kFortuneCatDelivery); });

  const auto tasks = check.Table<ActivityTaskConfig>();
  tasks["type"].OneOf({kAdsWatched});
  tasks["target"].AtLeast(1);
  tasks["reward"].NotEmpty().ItemPairs();

  const auto catRows = check.Table<GoldCatConfig>();
  catRows["progress"].NotEmpty().Ascending();
  catRows["reward"].Length(2).ItemPairs();
}

// A file that cannot be opened reads as empty text, in which CheckGiftBlock finds no entries.
std::string ReadOfferFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The space before the name keeps a longer attribute that merely ends in it from matching. The
// name goes into the pattern unescaped, so it must hold no regex characters. A missing attribute
// and an empty one both give an empty string.
std::string OfferAttribute(const std::string& element, const std::string& name) {
  const std::regex pattern(" " + name + "=\"([^\"]*)\"");
  std::smatch found;
  return std::regex_search(element, found, pattern) ? found[1].str() : std::string();
}

// The street's gift block lists its packs and their limits in its template: each must be a pack that the shop's
// delivery hands over, with a limit, since its limit is all that keeps it from being an endless source.
void CheckGiftBlock(Checker& check) {
  const fs::path file = check.ContentDir() / "templates" / "offers" / "GiftBlockPanel.xml";
  const std::string text = ReadOfferFile(file);
  const std::string where = file.lexically_relative(check.ContentDir()).generic_string();
  // The class [^>] also matches line breaks, so an entry spread over several lines is found whole,
  // and its faults point to the line where it begins.
  static const std::regex entry("<GiftBlockEntry [^>]*>");
  int line = 1;
  size_t counted = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it) {
    line += static_cast<int>(
        std::count(text.begin() + static_cast<std::ptrdiff_t>(counted), text.begin() + it->position(), '\n'));
    counted = static_cast<size_t>(it->position());
    const std::string element = it->str();
    // A missing or non-numeric iapId becomes 0 and is looked up as pack 0.
    const int pack = std::atoi(OfferAttribute(element, "iapId").c_str());
    const std::string limit = OfferAttribute(element, "limitCount");
    const auto row = check.Table<PurchaseConfig>().Find(pack);
    if (!row || row->payHandler != kShopDelivery || row->iapId.empty()) {
      check.Fault({where, line, "iapId"}, "should be a pack that the shop delivers (payHandler 1) with an iapId");
    }
    if (!limit.empty() && std::atoi(limit.c_str()) < 1) check.Fault({where, line, "limitCount"}, "should be 1 or more");
  }
}

}  // namespace

void CheckOffers(Checker& check) {
  CheckPassRows(check);
  CheckActivityRows(check);
  CheckGiftBlock(check);
}

}  // namespace content
