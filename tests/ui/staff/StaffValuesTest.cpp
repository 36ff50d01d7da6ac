/*
 * Checks two conversions behind the staff views: an attribute's number into text, by way of a
 * small table the fixture provides, and a quality into a backdrop name.
 */
#include "data/config/rows/AttributeRows.h"
#include "engine/ui/Texts.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "support/Texts.h"
#include "ui/staff/detail/StaffBaseInfoUI.h"
#include "ui/staff/detail/StaffValueViews.h"

namespace {

constexpr int kSecondsText = 9013;

class StaffValuesTest : public EngineTest {
 protected:
  StaffValuesTest() {
    LoadTexts();
    // Cases below pick rows by id. Rows 1 and 2 share percent 1000 and both read in seconds, but
    // only type 27 gains a minus sign.
    ProvideTable<Korvel::AttributeConfig>("id,type,percent\n1,27,1000\n2,9,1000\n3,5,10000\n4,38,1\n");
  }
};

TEST_F(StaffValuesTest, AnAttributeReadsInItsUnit) {
  const std::string seconds = engine::Texts::Get(kSecondsText);
  struct Case {
    int attribute;
    float value;
    std::string text;
  };
  // Row 4 drops the fraction toward zero: -7.9 gives -7, where flooring or rounding would give -8.
  for (const auto& [attribute, value, text] : {
           Case{1, 2.5f, "-2.50" + seconds},  // a cooking time saved
           Case{2, 1.25f, "1.25" + seconds},
           Case{3, 0.125f, "12.50%"},
           Case{4, 7.9f, "7"},
           Case{4, -7.9f, "-7"},
       }) {
    EXPECT_EQ(StaffDetailAttributeCell::ValueText(IndivAttribute(attribute, 0), value), text) << attribute;
  }
}

TEST_F(StaffValuesTest, TheBackdropFollowsTheQuality) {
  EXPECT_EQ(StaffBaseInfoUI::GetQualityBgUrl(3), "ui_worker_orange");
  EXPECT_EQ(StaffBaseInfoUI::GetQualityBgUrl(2), "ui_worker_purple");
  EXPECT_EQ(StaffBaseInfoUI::GetQualityBgUrl(1), "ui_worker_blue");
  // Quality 0 shares the blue of quality 1.
  EXPECT_EQ(StaffBaseInfoUI::GetQualityBgUrl(0), "ui_worker_blue");
}

}  // namespace
