/*
 * Checks the rules for the merchant's questions, visits and reward tiers, using tables whose last
 * row is the faulty one. The test works out the expected line from the text itself, so the cases
 * give no line number. Rows added to a case must go before the faulty row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentScrap.h"

namespace {

using MerchantScrap = content_test::ContentScrap;
using content_test::FaultsOf;

const std::string kOptions = "tables/EventQuestionConfig.csv";
const std::string kVisits = "tables/EventCustomerConfig.csv";
const std::string kTiers = "tables/HappyConfig.csv";
// These entries supply the rows that the checked tables refer to, so that a reference to an absent
// row does not add a fault on one of the correct lines.
const std::pair<const std::string, std::string> kItem{"tables/ItemConfig.csv", "id\n1"};
const std::pair<const std::string, std::string> kCookieAndGold{"tables/ItemConfig.csv", "id\n1\n14"};
const std::pair<const std::string, std::string> kJob{"tables/JobConfig.csv", "id\n6"};
const std::pair<const std::string, std::string> kGuests{"tables/CustomerConfig.csv", "id\n1\n2"};
const std::pair<const std::string, std::string> kEvent{"tables/EventConfig.csv", "id\n1"};

// In the first case the two bonuses differ only in the middle number, 10 against 1: a logarithm to
// base 1 would divide by zero.
const MerchantScrap kScraps[] = {
    {"BonusWhoseLogarithmHasNoBase",
     {{kOptions, "id,extra_probability\n1,6|10|0\n2,6|1|0"}, kJob},
     kOptions,
     "extra_probability"},
    {"BonusOfNoJob", {{kOptions, "id,extra_probability\n1,6|10|0\n2,9|10|0"}, kJob}, kOptions, "extra_probability"},
    {"RewardInPairs", {{kOptions, "id,reward\n1,1|1|5\n2,1|5"}, kItem}, kOptions, "reward"},
    {"PunishmentThatGives", {{kOptions, "id,punishment\n1,1|14|-2\n2,1|14|3"}, kCookieAndGold}, kOptions, "punishment"},
    {"PunishmentThatTakesGold",
     {{kOptions, "id,punishment\n1,1|14|-2\n2,1|1|-1"}, kCookieAndGold},
     kOptions,
     "punishment"},
    {"PunishmentThatTakesTooMuch",
     {{kOptions, "id,punishment\n1,1|14|-2\n2,1|14|-50"}, kCookieAndGold},
     kOptions,
     "punishment"},
    {"RewardOfAnUnknownKind", {{kTiers, "id,scope,reward\n1,0,1|1|5\n2,50,3|1|5"}, kItem}, kTiers, "reward"},
    {"VisitThatLeavesNoEvent",
     {{kVisits, "id,customer,storeevent,storeevent_num\n1,1,1,1\n2,2,1,0"}, kGuests, kEvent},
     kVisits,
     "storeevent_num"},
    {"VisitOfAnEventThatDoesNotExist",
     {{kVisits, "id,customer,storeevent,storeevent_num\n1,1,1,1\n2,2,1|4,1"}, kGuests, kEvent},
     kVisits,
     "storeevent"},
    {"VisitOfAGuestWhoDoesNotExist",
     {{kVisits, "id,customer,storeevent,storeevent_num\n1,1,1,1\n2,7,1,1"}, kGuests, kEvent},
     kVisits,
     "customer"},
    {"TierBelowTheOneBefore", {{kTiers, "id,scope\n1,0\n2,50\n3,40"}}, kTiers, "scope"},
};

using MerchantContentCheck = testing::TestWithParam<MerchantScrap>;

TEST_P(MerchantContentCheck, NamesTheFaultyRowAndNoOther) {
  const MerchantScrap& scrap = GetParam();
  const int faultyLine =
      static_cast<int>(std::count(scrap.files.at(scrap.file).begin(), scrap.files.at(scrap.file).end(), '\n')) + 1;
  // Several faults are accepted as long as they all name the expected line. Each also holds for an
  // empty list, so without the emptiness check a silent checker would pass.
  EXPECT_THAT(FaultsOf(scrap),
              testing::AllOf(testing::Not(testing::IsEmpty()),
                             testing::Each(testing::StartsWith(scrap.file + ":" + std::to_string(faultyLine) + ":"))));
}

INSTANTIATE_TEST_SUITE_P(Merchant, MerchantContentCheck, testing::ValuesIn(kScraps), testing::PrintToStringParamName());

}  // namespace
