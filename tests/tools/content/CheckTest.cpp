#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "content/rules/Rules.h"

namespace fs = std::filesystem;

namespace {

// A scrap of content with sound rows beside one faulty row. It is far from a whole game, so only the faults of one
// column are looked at.
struct Case {
  std::string name;
  std::map<std::string, std::string> files;
  std::string file;
  std::string column;
  int faultyLine = 0;
};

void PrintTo(const Case& scrap, std::ostream* out) { *out << scrap.name; }

std::vector<std::string> FaultsOf(const Case& scrap) {
  const fs::path folder = fs::temp_directory_path() / ("bistro-check-" + std::to_string(getpid()));
  for (const auto& [file, text] : scrap.files) {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file) << text;
  }
  content::Report report;
  const content::Tables tables(folder, report);
  content::Checker check(folder, tables, report);
  content::CheckAll(check);
  fs::remove_all(folder);

  std::vector<std::string> faults = report.Faults();
  std::erase_if(faults, [&](const std::string& fault) {
    const bool namesALine = fault.starts_with(scrap.file + ":") && std::isdigit(fault[scrap.file.size() + 1]);
    return !namesALine || fault.find(": " + scrap.column + ": ") == std::string::npos;
  });
  return faults;
}

const std::string kItems = "tables/ItemConfig.csv";
const std::string kTasks = "tables/TaskConfig.csv";
const std::string kLevels = "tables/PlayerLevelConfig.csv";
const std::string kRegions = "tables/RegionConfig.csv";
const std::string kFacilities = "tables/FacilityConfig.csv";
const std::string kGuideSteps = "tables/GuideStepConfig.csv";

const Case kCases[] = {
    {"MissingText", {{kItems, "id,name\n1,7\n2,8"}, {"text/a.csv", "id,English\n7,Gold"}}, kItems, "name", 3},
    {"MissingSprite",
     {{kItems, "id,res\n1,gem\n# a comment\n2,coin\n3,icons/coin"}, {"art/icons/coin.svg", ""}},
     kItems,
     "res",
     2},
    {"CharacterThatNoFontHas", {{"text/a.csv", "id,English\n1,Soup 汤\n2,\U0010FFFD"}}, "text/a.csv", "English", 3},
    {"PortraitOfNoLook",
     {{kItems, "id,res\n1,head_cook\n2,head_cat"},
      {"figures/a.xml", R"(<Portrait prefix="head_"/><Look name="cook"/>)"}},
     kItems,
     "res",
     3},
    {"DanglingRow", {{kTasks, "id,reward\n1,1|5\n2,1|5|2|5"}, {kItems, "id\n1"}}, kTasks, "reward", 3},
    {"GapInATableReadByPosition", {{kRegions, "id\n1\n3\n4"}}, kRegions, "id", 3},
    {"WordInANumberColumn", {{kItems, "id,sale\n1,5\n2,five"}}, kItems, "sale", 3},
    {"ThresholdBeyondItsLevel",
     {{kLevels, "id,build\n1,11\n2,30"},
      {kRegions, "id,level\n1,1"},
      {kFacilities, "id,areaType,lv,score\n1,1,1,10\n2,1,2,20"}},
     kLevels,
     "build",
     2},
    {"OpeningThatCanBeOverspent",
     {{kRegions, "id,gold\n1,0\n2,20\n3,60"},
      {kTasks, "id,task_class,reward\n1,3,1|20\n2,3,1|60\n3,3,"},
      {kFacilities, "id,gold\n1,1|60"}},
     kRegions,
     "gold",
     4},
    {"StoryGoalThatCanBeMissed", {{kTasks, "id,task_class,type,auto\n1,3,4,1\n2,3,2,1\n3,3,2,0"}}, kTasks, "auto", 3},
    {"TaskForAShutFeature",
     {{kTasks, "id,type\n1,13\n2,18"},
      {kLevels, "id\n1"},
      {"tables/FunctionConfig.csv", "id,type,param\n1,1,999\n2,1,1"}},
     kTasks,
     "type",
     3},
    {"GuideInACircle", {{kGuideSteps, "id,nextId\n1,2\n2,0\n3,3"}}, kGuideSteps, "nextId", 4},
};

using ContentCheck = testing::TestWithParam<Case>;

TEST_P(ContentCheck, NamesTheFaultyCellAndNoOther) {
  const Case& scrap = GetParam();
  EXPECT_THAT(FaultsOf(scrap),
              testing::ElementsAre(testing::StartsWith(scrap.file + ":" + std::to_string(scrap.faultyLine) + ":")));
}

INSTANTIATE_TEST_SUITE_P(Rules, ContentCheck, testing::ValuesIn(kCases), testing::PrintToStringParamName());

}  // namespace
