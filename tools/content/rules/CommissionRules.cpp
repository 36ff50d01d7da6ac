/*
 * Checks the tables behind the commission jobs and the talent cards: their settings, the jobs, the
 * shop rows of the order books and the items that talents point at. The checks hang on tables and
 * columns taken from one shared Checker, with a lambda wherever a row has to be weighed as a
 * whole. Two of the job checks draw on other tables: the feature table tells when commissions
 * open, which bounds the jobs of the first list, and the staff table is read once and then counted
 * again for each job.
 */
#include <algorithm>
#include <map>

#include "content/rules/Rules.h"
#include "data/config/rows/CommissionRows.h"
#include "data/config/rows/GrowthRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/TaskRows.h"

namespace content {

using namespace Korvel;

namespace {

// Ids of ContractsGlobalConfig rows. Their values share the `info` column, so what a cell must
// look like depends on its row.
constexpr int kPeriodRow = 1, kFastPriceRow = 2, kRefreshPriceRow = 3, kFirstListRow = 6;
constexpr int kCommissionFeature = 21;
constexpr int kTalentCard = 33;
// The order books that the privilege panel's cards sell.
const std::vector<int> kOrderBooks = {201, 202};

}  // namespace

void CheckCommissionOffers(Checker& check) {
  check
      .FixedNames("the commission and talent screens", {"CommissionPanel", "CommissionDetailPanel",
                                                        "CommissionPrivilegePanel", "TalentPanel", "TalentDetailPanel"})
      .Template();

  const auto settings = check.Table<ContractsGlobalConfig>();
  settings.Where("id", kPeriodRow)["info"].NotEmpty().AtLeast(1000);  // a period of a second at the least
  // The time one diamond buys divides the time left when a job is finished at once.
  settings.Where("id", kFastPriceRow)["info"].NotEmpty().AtLeast(1000);
  settings.Where("id", kRefreshPriceRow)["info"].NotEmpty().ItemPairs();
  settings.Where("id", kFirstListRow)["info"].NotEmpty();

  const auto commissions = check.Table<ContractsConfig>();
  commissions.AtLeastRows(20);
  for (const char* column : {"name", "des"}) commissions[column].Text();
  commissions["quality"].Between(1, 6);
  commissions["time"].AtLeast(1000);
  commissions["staffnum"].AtLeast(1);
  commissions["staffquality"].Row<StaffQualityConfig>();
  commissions["unlock"].Length(1, 3);
  // Sorting by std::greater means that the values may fall or stay level but not rise: {30, 20,
  // 20} passes and {10, 20} fails. The first entry is the one that counts without a book.
  commissions.Expect("unlock", "should come no later with an order book than without", [](const ContractsConfig& row) {
    return std::is_sorted(row.unlock.begin(), row.unlock.end(), std::greater<>());
  });
  // The first list shows as the feature opens, so its jobs must be open then.
  int opening = 0;
  // Without a matching row `opening` stays 0, and then only jobs with an unlock of 0 or less pass
  // the check below.
  for (const FunctionConfig* row : check.Table<FunctionConfig>().All()) {
    if (row->id == kCommissionFeature && row->type == 1) opening = row->param;
  }
  settings.Where("id", kFirstListRow)
      .Expect("info", "names a job that opens only after the commissions do", [&](const ContractsGlobalConfig& row) {
        // all_of holds for an empty list, so it is the NotEmpty above that reports a missing one.
        // An id that no job has fails here before its row is read.
        return std::all_of(row.info.begin(), row.info.end(), [&](int id) {
          const auto job = commissions.Find(id);
          return job && !job->unlock.empty() && job->unlock[0] <= opening;
        });
      });
  // Each job can be staffed from the staff that exist: enough of them for each marking, and enough of the quality.
  const auto staff = check.Table<StaffConfig>().All();
  // `marking` is a flat list of pairs, a marking and then a head count: {3, 2, 5, 1} asks for two
  // staff with marking 3 and one with marking 5. A member who bears both counts towards both.
  // Writing the bound as `i + 1 < size()` lets an empty list through, where `size() - 1` would
  // wrap around.
  commissions.Expect(
      "marking", "asks for more staff of a marking and quality than there are", [&](const ContractsConfig& row) {
        const auto fits = [&](const StaffConfig* member) { return member->quality >= row.staffquality; };
        if (std::count_if(staff.begin(), staff.end(), fits) < row.staffnum) return false;
        for (size_t i = 0; i + 1 < row.marking.size(); i += 2) {
          const auto bears = [&](const StaffConfig* member) {
            return fits(member) &&
                   std::find(member->marking.begin(), member->marking.end(), row.marking[i]) != member->marking.end();
          };
          if (std::count_if(staff.begin(), staff.end(), bears) < row.marking[i + 1]) return false;
        }
        return true;
      });

  check.Fixed("the privilege panel's cards", kOrderBooks).Row<ShopConfig>();
  // Where drops an id that the shop lacks without a word, so the Row check before it has to report
  // such ids.
  const auto books = check.Table<ShopConfig>().Where([](const ShopConfig& row) {
    return std::find(kOrderBooks.begin(), kOrderBooks.end(), row.id) != kOrderBooks.end();
  });
  books["type"].OneOf({2});
  books["cost"].Length(2).ItemPairs();
  books["limit"].AtLeast(1);

  check.Table<TalentConfig>().Expect("cardid", "should be a talent card (item type 33)", [&](const TalentConfig& row) {
    const auto item = check.Table<ItemConfig>().Find(row.cardid);
    return item && item->itemType == kTalentCard;
  });
}

}  // namespace content
