/*
 * Follows config tables from their stored bytes to the lookups built on them, and shows how each
 * layer meets damage, repeated ids and missing rows. Tests put a table in place with
 * ConfigData::Provide, or as CSV with ProvideTable, before the first lookup, since the caches keep
 * what they have read. Expected log entries are collected with TakeErrors and TakeFaults.
 */
#include "data/config/ConfigHelpers.h"
#include "data/config/ConfigMgr.h"
#include "data/config/ConfigTables.h"
#include "data/config/GameConstant.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/TableManifest.h"
#include "engine/core/Content.h"
#include "support/EngineTest.h"
#include "support/Mutants.h"
#include "support/Tables.h"

using namespace Korvel;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ConfigTest = EngineTest;

// A table of VIP rows with these ids, which claims to have `count` rows.
ConfigData VipTable(char count, std::initializer_list<int> ids) {
  // The count takes the first four bytes, low byte first, and the rows follow it directly.
  ConfigData data{{count, 0, 0, 0}};
  VipConfig row;
  for (int id : ids) {
    row.id = id;
    // Numbers the rows 1, 2, 3 in `exp`, so that two rows with one id can be told apart.
    ++row.exp;
    row.Write(data.Datas);
  }
  return data;
}

TEST_F(ConfigTest, EveryExportedTableLoads) {
  // Has to change with every table added to or taken from the export.
  EXPECT_EQ(AllConfigInfos().Count(), 117);
  for (const ConfigInfo& info : AllConfigInfos()) EXPECT_NO_THROW(ConfigMgr::Instance().Rows(info)) << info.Path;
  for (const auto area : game::cfg().AreaConfig().DataList()) EXPECT_FALSE(area->facilityConfig.empty()) << area->id;
  EXPECT_THAT(ConfigData::FindDamaged(), testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A table that is not the one exported is refused by name, before a row of it is read.
TEST_F(ConfigTest, ATableThatDoesNotMatchTheExportsManifestIsRefusedByName) {
  const std::filesystem::path shipped = *engine::Content::Find("tables", VipConfig::kName);
  const std::string manifest = engine::Content::Read(shipped.parent_path() / TableManifest::kFileName);
  const std::string bytes = engine::Content::Read(shipped);
  std::string flipped = bytes;
  flipped[bytes.size() / 2] ^= 0x10;
  // The flipped bit leaves the length as it was, so only the digest can tell; the extra byte is
  // caught by the length.
  for (const auto& [damaged, reason] : {std::pair{flipped, "digest"}, {bytes + "x", "bytes where the manifest says"}}) {
    Restart();
    AddContent("tables/VipConfig.table", damaged);
    AddContent("tables/tables.manifest", manifest);
    EXPECT_THAT([] { ConfigData::Load(VipConfig::kName); },
                testing::ThrowsMessage<engine::Error>(
                    testing::AllOf(HasSubstr("the table VipConfig is damaged"), HasSubstr(reason))));
    EXPECT_THAT(ConfigData::FindDamaged(), ElementsAre(VipConfig::kName));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("VipConfig")));
  }
}

TEST_F(ConfigTest, ARowCountThatDoesNotFitTheTablesBytesIsRefusedByName) {
  // Two rows claimed and three present: bytes are left over at the end, which is refused too.
  ConfigData lowered = VipTable(2, {1, 2, 3});
  ConfigData negative = VipTable(0, {1});
  // The top byte of the count, which becomes 0x80000000 and is negative as an int.
  negative.Datas[3] = '\x80';
  ConfigData huge = VipTable(0, {1});
  // The third byte: 0x00100000, or 1,048,576 rows, a positive count that the bytes of one row
  // cannot bear out.
  huge.Datas[2] = '\x10';
  for (const ConfigData& data : {lowered, negative, huge}) {
    RowSet rows;
    EXPECT_THAT([&] { rows.Read(InfoOf<VipConfig>(), data); },
                testing::ThrowsMessage<std::out_of_range>(HasSubstr("the table VipConfig")));
  }
}

// Whatever the damage to a table, reading it ends or throws std::out_of_range, and reads nothing beyond its bytes.
TEST_F(ConfigTest, SeededDamageToATableIsReadOrRefusedAsOutOfRange) {
  for (const ConfigInfo& info : AllConfigInfos()) {
    const std::string& bytes = ConfigData::Load(info.Path).Datas;
    for (const std::string& mutant : Mutants(bytes, 12)) {
      // Catches std::out_of_range alone, so another exception reaches the expectation and fails
      // the test.
      const auto read = [&] {
        RowSet rows;
        try {
          rows.Read(info, {mutant});
        } catch (const std::out_of_range&) {
        }
      };
      EXPECT_NO_THROW(read()) << info.Path;
    }
  }
  TakeErrors();
}

TEST_F(ConfigTest, TheFirstOfTwoRowsWithOneIdWins) {
  ConfigData::Provide(VipConfig::kName, VipTable(3, {5, 5, 6}));
  EXPECT_EQ(ConfigMgr::Get<VipConfig>(5)->exp, 1);
  EXPECT_EQ(ConfigMgr::GetAll<VipConfig>().Count(), 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("存在重复配置:")));
}

TEST_F(ConfigTest, AfterATruncatedTableOneCacheKeepsWhatItReadAndTheOtherTriesAgain) {
  // Three rows are claimed and two are there, so both first reads throw.
  ConfigData::Provide(VipConfig::kName, VipTable(3, {1, 2}));
  EXPECT_THROW(ConfigMgr::Get<VipConfig>(1), std::out_of_range);
  EXPECT_THROW(game::cfg().VipConfig(), std::out_of_range);

  ConfigData::Provide(VipConfig::kName, VipTable(3, {1, 2, 3}));
  // ConfigMgr has kept the two rows it read before the throw; game::cfg() kept nothing and reads
  // the new table.
  EXPECT_EQ(ConfigMgr::Instance().GetConfigSize<VipConfig>(), 2);
  EXPECT_EQ(game::cfg().VipConfig().DataList().Count(), 3);

  // Drops ConfigMgr along with its rows, so the next use reads the table afresh.
  SingletonHub::Instance().DestroyAll();
  EXPECT_EQ(ConfigMgr::Instance().GetConfigSize<VipConfig>(), 3);
}

TEST_F(ConfigTest, LookupsByPositionIgnoreIds) {
  ProvideTable<PlayerLevelConfig>("id\n5\n6");
  ProvideTable<CustomerLevelConfig>("id\n5\n6");
  GameDataHelp& help = GameDataHelp::Instance();
  // Player levels count from 1, so level 2 is the second row; customer levels count from 0.
  EXPECT_FALSE(help.GetPlayerLevelConfigByLevel(0));
  EXPECT_EQ(help.GetPlayerLevelConfigByLevel(2)->id, 6);
  EXPECT_FALSE(help.GetPlayerLevelConfigByLevel(3));
  EXPECT_EQ(help.GetCustomerLevelConfigByLv(0)->id, 5);
  EXPECT_FALSE(help.GetCustomerLevelConfigByLv(2));
}

TEST_F(ConfigTest, ARepeatedLevelReplacesButARepeatedKeyIsLoggedAndIgnored) {
  ProvideTable<StaffStarConfig>("id,sub_id,level\n1,9,0\n2,9,1\n3,9,1");
  // Joined as digits, 31 with 2 and 3 with 12 would both give 312. They must stay two keys, so
  // only row 3 is a repeat.
  ProvideTable<TaskRewardConfig>("id,sub_id,level\n1,31,2\n2,3,12\n3,3,12");
  GameDataHelp& help = GameDataHelp::Instance();
  EXPECT_EQ(help.GetStaffStarCfg(9, 1)->id, 3);
  EXPECT_EQ(help.GetMaxStarByStaffId(9), 1);
  EXPECT_EQ(help.GetMaxStarByStaffId(8), 0);
  EXPECT_EQ(help.GetTaskRewardCfg(3, 12)->id, 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("row 3")));
}

TEST_F(ConfigTest, APostBelongsToTheFirstRegionThatListsIt) {
  // Region 1 has an empty list; post 3 stands in regions 2 and 3 and goes to 2.
  ProvideTable<RegionConfig>("id,work\n1,\n2,3\n3,3|4");
  EXPECT_EQ(GameConstant::Instance().WorkUnlockConditions().Get(3), 2);
  EXPECT_EQ(GameConstant::Instance().WorkUnlockConditions().Get(4), 3);
}

TEST_F(ConfigTest, TheVipCapStaysZeroWithoutItsRow) {
  ProvideTable<GlobalConfig>("id,value\n8,5");
  GlobalCfg::LoadCfg();
  EXPECT_EQ(GlobalCfg::dailyVipMax(), 0);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Id:9")));

  Restart();
  ProvideTable<GlobalConfig>("id,value\n9,40");
  GlobalCfg::LoadCfg();
  EXPECT_EQ(GlobalCfg::dailyVipMax(), 40);
}

// An ASCII character counts 1 and other UTF-16 units count 2: é and 馆 are one unit each, while the
// emoji is a surrogate pair and counts 4, which makes 9.
TEST_F(ConfigTest, ANameIsAsWideAsItsCodeUnits) { EXPECT_EQ(GameConstant::GetStringCharNum("aé馆🍝"), 1 + 2 + 2 + 4); }

}  // namespace
