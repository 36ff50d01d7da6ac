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

constexpr int kJudgesRoom = 4;            // the group kind that eats at the judges' table
constexpr int kJudgesSeats = 6;           // the seats of the judges' table
constexpr int kMostChallengeRewards = 5;  // item cells that the result panel shows in one row
constexpr std::string_view kCheckpointTag = "关卡";
enum StaffJob { kFirstJob = 1, kLastJob = 6 };

std::string ReadChallengeFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int ChallengeLineOf(const std::string& text, size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string SlotAttribute(const std::string& element, const std::string& name) {
  const std::regex pattern(" " + name + "=\"([^\"]*)\"");
  std::smatch found;
  return std::regex_search(element, found, pattern) ? found[1].str() : std::string();
}

// The judges must find their table by the ordinary search, so it has to be the one outdoor table of the map; its look
// carries the badge, which is the only way into a challenge.
void CheckJudgesTable(Checker& check) {
  int judgesTables = 0;
  const fs::path maps = check.ContentDir() / "templates" / "world" / "map";
  std::error_code noFolder;
  for (const auto& file : fs::directory_iterator(maps, noFolder)) {
    const std::string text = ReadChallengeFile(file.path());
    const std::string where = file.path().lexically_relative(check.ContentDir()).generic_string();
    static const std::regex slot("<TableSlot [^>]*>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), slot); it != std::sregex_iterator(); ++it) {
      const std::string element = it->str();
      if (SlotAttribute(element, "region") != "Outdoor") continue;
      if (SlotAttribute(element, "facilityTag") == kCheckpointTag) {
        ++judgesTables;
      } else {
        check.Fault({where, ChallengeLineOf(text, it->position()), "TableSlot"},
                    "an outdoor table other than the judges' would take the judges");
      }
    }
  }
  if (judgesTables != 1) {
    check.Fault({"templates/world/map", 0, "TableSlot"}, "the garden should have exactly one judges' table");
  }

  const auto looks = check.Table<FacilityInfoConfig>();
  for (const auto* facility : check.Table<FacilityConfig>().All()) {
    if (facility->tag != kCheckpointTag) continue;
    const auto look = facility->resId.empty() ? nullptr : looks.Find(facility->resId[0]);
    if (!look) continue;  // the facility rules report it
    const fs::path templ = check.ContentDir() / "templates" / "world" / "looks" / (look->res + ".xml");
    if (ReadChallengeFile(templ).find("<CheckpointBadge") == std::string::npos) {
      check.Fault({templ.lexically_relative(check.ContentDir()).generic_string(), 1, "CheckpointBadge"},
                  "the judges' table needs its badge, or no challenge can be started");
    }
  }
}

void CheckCheckpoints(Checker& check) {
  const auto checkpoints = check.Table<LevelConfig>();
  checkpoints.AtLeastRows(30).Dense(1);
  for (const char* column : {"name", "des", "win_talk", "lose_talk"}) checkpoints[column].Text();
  checkpoints["icon"].Sprite();
  checkpoints["limitlevel"].Row<PlayerLevelConfig>();
  checkpoints["food"].NotEmpty().Row<FoodConfig>();
  checkpoints["target"].AtLeast(1);
  const Cells jobs = checkpoints["chef_num"].NotEmpty().Tuples(2);
  jobs.Part(0).Between(kFirstJob, kLastJob);
  jobs.Part(1).AtLeast(1);
  checkpoints["reward"].Length(2, 2 * kMostChallengeRewards).ItemPairs();
  checkpoints["customer"].Row<CustomerGroupConfig>();
  // Each checkpoint should ask for more than the last, and not before the last one could be played.
  checkpoints.Expect("target", "is lower than the checkpoint before", [&](const LevelConfig& row) {
    const auto before = checkpoints.Find(row.id - 1);
    return !before || before->target <= row.target;
  });
  checkpoints.Expect("limitlevel", "is below that of the checkpoint before", [&](const LevelConfig& row) {
    const auto before = checkpoints.Find(row.id - 1);
    return !before || before->limitlevel <= row.limitlevel;
  });

  // The judges sit at the six seats of the judges' table, and nowhere else.
  const auto groups = check.Table<CustomerGroupConfig>();
  const std::set<int> judges = checkpoints["customer"].Numbers();
  groups.Where([&](const CustomerGroupConfig& group) { return judges.contains(group.id); })["room"].OneOf(
      {kJudgesRoom});
  groups.Where("room", kJudgesRoom)["res_ID"].Length(1, kJudgesSeats);
  CheckJudgesTable(check);
}

void CheckChallengeScreens(Checker& check) {
  check
      .FixedNames("src/ui/tasks", {"BreakingTaskPanel", "LevelPanel", "LevelResultPanel", "CheckStaffCell",
                                   "CheckDishCell", "CheckJobCell"})
      .Template();
  // The world's bubbles are made from the HUD panel's list of templates.
  const std::set<std::string>& listed = check.TemplateValues("template");
  check
      .FixedNames("content/templates/hud/HudPanel.xml",
                  {"CheckPayHudItem", "WaitPatronHudItem", "CheckStaffUI", "TableCheckHudItem"})
      .Template()
      .Each("is not listed in the HUD panel", [&](auto& name) { return listed.contains(name.text); });
}

}  // namespace

void CheckStageChallenges(Checker& check) {
  CheckCheckpoints(check);
  CheckChallengeScreens(check);
}

}  // namespace content
