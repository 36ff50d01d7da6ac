#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"
#include "engine/scene/markup/Markup.h"

namespace content {
namespace {

using namespace Korvel;

constexpr int kLargestRoll = 6;
constexpr int kStreetScore = 15;
constexpr int kStreetCard = 36;  // ItemConfig.itemType
const std::string kMemoryGame = "templates/cards/CardGamePanel.xml";
enum Kind { kRandomChest = 2, kOpponent = 7, kChest = 8, kTrap = 9 };
constexpr int kBranchIncome = 3;          // CellLevelConfig.type
constexpr std::array kBranchCells{3, 5};  // the cells that pay the first and second branch store
constexpr int kLotteryItem = 2;           // LotteryConfig.type

bool IsBranchCell(int cell) { return std::ranges::count(kBranchCells, cell) > 0; }

int EntryAt(const engine::List<int>& list, int index) { return index < list.Count() ? list[index] : 0; }

void CheckStreetConstants(Checker& check) {
  const auto constants = check.Table<StreetGlobalConfig>();
  constants.Dense().HasIdRange(1, 23)["param"].NotEmpty();
  constants.Where("id", 1)["param"].Length(2);
  constants.Where("id", 4)["param"].At(0).AtLeast(1);
  // The hours a branch store fills for, and the share a cheer adds to a street battle's score.
  constants.Where("id", 7)["param"].At(0).AtLeast(1);
  constants.Where("id", 23)["param"].At(0).AtLeast(1);
  constants.Where("id", 8)["param"].Length(2).Ascending();
  constants.Where("id", 14)["param"].Length(2).At(1).Row<LotteryConfig>("subid");
  constants.Where("id", 2)["param"].Tuples(2).Part(0).AtLeast(1);
  // The chat lines of the guests of a race against a figure.
  constants.Where("id", 21)["param"].Text();
}

void CheckStreetMaps(Checker& check) {
  const auto maps = check.Table<MapConfig>();
  maps.Dense()["name"].Text();
  maps["des"].Text();
  maps["coin"].Row<ItemConfig>();
  maps["reward"].ItemPairs();
  maps["map_url"].NotEmpty();
  maps["dice_fix"].Between(1, kLargestRoll);
  maps["npc_fix"].Tuples(2).Part(0).Row<StreetRandomConfig>();
  maps["random_weight"].Tuples(2).Part(0).Row<StreetRandomConfig>();
  maps["random_weight2"].Tuples(2).Part(0).Row<StreetRandomConfig>();
  maps["stimulate_cost"].ItemPairs();
  maps["boss_battle"].Tuples(2).Part(1).Row<StreetBattleConfig>();
  maps.Expect("unlock_map", "should be the map before it",
              [](const MapConfig& map) { return map.unlock_map == (map.id == 1 ? 0 : map.id - 1); });
  maps.Expect("boss_battle", "should be whole pairs with rising thresholds, the last above 0",
              [](const MapConfig& map) {
                const auto& bosses = map.boss_battle;
                if (bosses.Count() < 2 || bosses.Count() % 2 != 0) return false;
                for (int i = 2; i < bosses.Count(); i += 2) {
                  if (bosses[i] <= bosses[i - 2]) return false;
                }
                return bosses[bosses.Count() - 2] > 0;
              });
  maps.Expect("extra_bonus", "should be whole groups of four",
              [](const MapConfig& map) { return map.extra_bonus.Count() % 4 == 0; });

  const auto squares = check.Table<StreetConfig>();
  squares.Dense().DenseWithin("map", "sub_id", 1)["map"].Row<MapConfig>();
  check.Table<StreetRandomConfig>()["role"].Look();
  squares["type"].NotEmpty().At(0).Between(0, 9);
  squares["dice_points"].NotEmpty().Tuples(2).Part(0).Between(1, kLargestRoll);
  squares["fixed_rewards"].ItemPairs();
  squares["score"].Length(0, 2);
  squares["desc"].Text();
  for (int kind : {kRandomChest, kChest, kTrap}) {
    squares.Where([kind](const StreetConfig& row) { return EntryAt(row.type, 0) == kind; })["param1"]
        .NotEmpty()
        .Row<LotteryConfig>("subid");
  }
  squares.Where([](const StreetConfig& row) { return row.belong == 2; })["param1"].NotEmpty().Row<StreetBattleConfig>();

  // A trap takes back an item, so its lottery draws only items that are not applied when gained.
  const auto prizes = check.Table<LotteryConfig>().All();
  const auto items = check.Table<ItemConfig>();
  std::set<int> trapGroups;
  for (const StreetConfig* row : squares.All()) {
    if (EntryAt(row->type, 0) == kTrap) trapGroups.insert(row->param1.begin(), row->param1.end());
  }
  check.Table<LotteryConfig>()
      .Where([&](const LotteryConfig& prize) { return trapGroups.contains(prize.subid); })
      .Expect("itemid", "a trap's prize should be an item that is not applied when gained",
              [&](const LotteryConfig& p) {
                const auto item = items.Find(p.itemid);
                return p.type == 2 && item && item->use != 1;
              });

  // A street card can only be played once the street has handed it out: each is a prize of a chest or a gift square,
  // or of the draw that may follow an event.
  std::set<int> streetGroups;
  for (const StreetConfig* row : squares.All()) {
    const int kind = EntryAt(row->type, 0);
    if (kind == kRandomChest || kind == kChest) streetGroups.insert(row->param1.begin(), row->param1.end());
  }
  if (const auto afterEvent = check.Table<StreetGlobalConfig>().Find(14))
    streetGroups.insert(EntryAt(afterEvent->param, 1));
  std::set<int> streetPrizes;
  for (const LotteryConfig* prize : prizes) {
    if (prize->type == 2 && streetGroups.contains(prize->subid)) streetPrizes.insert(prize->itemid);
  }
  items.Where([](const ItemConfig& item) { return item.itemType == kStreetCard; })
      .Expect("id", "is a street card that no chest, gift square or event of the street hands out",
              [&](const ItemConfig& item) { return streetPrizes.contains(item.id); });

  std::map<int, int> ringLength;
  std::map<int, int> safeSquares;
  for (const StreetConfig* row : squares.All()) {
    ++ringLength[row->map];
    if (EntryAt(row->type, 0) != kTrap) ++safeSquares[row->map];
  }
  maps.Expect("id", "needs a ring longer than the largest roll, with at least 3 squares that are no traps",
              [&](const MapConfig& map) { return ringLength[map.id] > kLargestRoll && safeSquares[map.id] >= 3; });

  // Every map can be scored towards its bosses: on average a lap of the ring brings more street points than its traps
  // take, so that the score climbs to every threshold in time. A lap pays the start once, passed or stopped on, and
  // every other square as often as a roll stops there: once in as many squares as a roll goes on average. Left out
  // is what can only add, the memory game's pairs and the two squares that a gift square pays, so the sum errs low.
  std::map<int, double> streetPointsOfGroup;  // the street points that one draw of a lottery group brings on average
  {
    std::map<int, double> weights, points;
    for (const LotteryConfig* prize : prizes) {
      weights[prize->subid] += prize->weights;
      if (prize->type == kLotteryItem && prize->itemid == kStreetScore) {
        points[prize->subid] += static_cast<double>(prize->weights) * std::max(prize->itemnum, 1);
      }
    }
    for (const auto& [group, total] : weights) {
      if (total > 0) streetPointsOfGroup[group] = points[group] / total;
    }
  }
  const auto averageLanding = [&](const StreetConfig& row) {
    double points = row.score.Count() == 2 ? (row.score[0] + row.score[1]) / 2.0 : EntryAt(row.score, 0);
    for (int i = 0; i + 1 < row.fixed_rewards.Count(); i += 2) {
      if (row.fixed_rewards[i] == kStreetScore) points += row.fixed_rewards[i + 1];
    }
    const int kind = EntryAt(row.type, 0);
    if (kind == kRandomChest || kind == kChest || kind == kTrap) {
      for (int group : row.param1) points += (kind == kTrap ? -1 : 1) * streetPointsOfGroup[group];
    }
    return points;
  };
  // What a roll from the square goes on average; a square without weighted points rolls a 1, as the game does.
  const auto averageRoll = [](const StreetConfig& row) {
    double total = 0, weighted = 0;
    for (int i = 0; i + 1 < row.dice_points.Count(); i += 2) {
      total += row.dice_points[i + 1];
      weighted += static_cast<double>(row.dice_points[i]) * row.dice_points[i + 1];
    }
    return total > 0 ? weighted / total : 1.0;
  };
  std::map<int, double> startPoints, otherPoints, rolls;
  for (const StreetConfig* row : squares.All()) {
    (row->sub_id == 1 ? startPoints : otherPoints)[row->map] += averageLanding(*row);
    rolls[row->map] += averageRoll(*row);
  }
  maps.Expect("boss_battle",
              "cannot be reached: on average a lap of the ring brings no more street points than its traps take",
              [&](const MapConfig& map) {
                if (map.boss_battle.Count() < 2) return true;
                const double roll = ringLength[map.id] > 0 ? rolls[map.id] / ringLength[map.id] : 1.0;
                return startPoints[map.id] + otherPoints[map.id] / roll > 0;
              });
  // The cities list the maps in order.
  std::vector<int> listed;
  for (const WorldMapConfig* city : check.Table<WorldMapConfig>().All())
    listed.insert(listed.end(), city->map.begin(), city->map.end());
  check.Table<WorldMapConfig>()["map"].NotEmpty().Row<MapConfig>();
  maps.Expect("id", "should be listed by a city, after the maps before it", [&](const MapConfig& map) {
    return map.id <= static_cast<int>(listed.size()) && listed[map.id - 1] == map.id;
  });

  std::map<int, int> events;
  for (const EventStreetConfig* row : check.Table<EventStreetConfig>().All()) ++events[row->level];
  maps.Expect("id", "needs one EventStreetConfig row", [&](const MapConfig& map) { return events[map.id] == 1; });
  check.Table<EventStreetConfig>()["streetevent"].NotEmpty().Row<EventConfig>();

  // The street score is earned on the board alone.
  check.Table<StreetLevelConfig>().Expect(
      "reward", "should not pay the street score",
      [](const StreetLevelConfig& row) { return EntryAt(row.reward, 0) != kStreetScore; });
}

void CheckStreetLevels(Checker& check) {
  const auto levels = check.Table<StreetLevelConfig>();
  levels.Dense()["celllevel"].Length(6, 12);
  levels.Parallel({"celllevel", "attr"})["reward"].ItemPairs();
  // A street level's lists speak of the cells by position, entry i of cell i + 1.
  std::set<int> cellIds;
  for (const CellLevelConfig* row : check.Table<CellLevelConfig>().All()) cellIds.insert(row->sub_id);
  const int cellCount = static_cast<int>(cellIds.size());
  for (const char* column : {"celllevel", "attr"}) {
    engine::List<int> StreetLevelConfig::*list =
        std::string_view(column) == "attr" ? &StreetLevelConfig::attr : &StreetLevelConfig::celllevel;
    levels.Expect(column, "should hold one entry for each of the " + std::to_string(cellCount) + " investment cells",
                  [&](const StreetLevelConfig& row) { return (row.*list).Count() == cellCount; });
  }
  levels["kudos"].AtLeast(1);
  levels.Where([](const StreetLevelConfig& row) { return row.lottery > 0; })["lottery"].Row<LotteryConfig>("subid");
  levels.Expect("level", "should equal the id", [](const StreetLevelConfig& row) { return row.level == row.id; });
  const engine::List<int>* previous = nullptr;
  levels.Expect("celllevel", "never falls from the level before", [&](const StreetLevelConfig& row) {
    bool rises = true;
    if (previous) {
      for (int i = 0; i < row.celllevel.Count(); ++i) rises = rises && row.celllevel[i] >= EntryAt(*previous, i);
    }
    previous = &row.celllevel;
    return rises;
  });

  const auto cells = check.Table<CellLevelConfig>();
  cells.Dense().DenseWithin("sub_id", "level", 1)["name"].Text();
  // The investment panel lists the cells as the table first names them, and the street levels count them by id.
  int lastCell = 0;
  cells.Expect("sub_id", "should be the cell of the row before or the next one, from 1",
               [&](const CellLevelConfig& row) {
                 const bool follows = row.sub_id == lastCell || row.sub_id == lastCell + 1;
                 lastCell = std::max(lastCell, row.sub_id);
                 return follows;
               });
  // The branch stores' income is read from cells 3 and 5 by id: they alone are the branch cells.
  cells.Expect("type", "should be the branch income (3) in cells 3 and 5 and in no other",
               [](const CellLevelConfig& row) { return (row.type == kBranchIncome) == IsBranchCell(row.sub_id); });
  cells["desc"].Text();
  cells["desc2"].NotEmpty();
  cells.Expect("desc2", "should begin with a number", [](const CellLevelConfig& row) {
    const std::string& first = row.desc2[0];
    return !first.empty() && first.find_first_not_of("0123456789.-") == std::string::npos;
  });
  cells.Where("sub_id", 1)["attr"].NotEmpty().Row<AttributeConfig>();
  const auto attributes = check.Table<AttributeConfig>();
  cells.Where("sub_id", 1).Expect("attr", "should name attributes of distinct types", [&](const CellLevelConfig& row) {
    std::set<int> types;
    for (int id : row.attr) {
      const auto attribute = attributes.Find(id);
      if (!attribute || !types.insert(attribute->type).second) return false;
    }
    return true;
  });

  // Every cell has a row for each level that a street level asks of it.
  std::map<int, int> highest;
  for (const CellLevelConfig* row : cells.All()) highest[row->sub_id] = std::max(highest[row->sub_id], row->level);
  levels.Expect("celllevel", "asks a cell for a level that CellLevelConfig lacks", [&](const StreetLevelConfig& row) {
    for (int i = 0; i < row.celllevel.Count(); ++i) {
      if (row.celllevel[i] > highest[i + 1]) return false;
    }
    return true;
  });

  // The dice still take time to come back with every cell at its top. The game takes the interval in whole seconds
  // before it takes off what the cells shorten it by, so the rule counts as it does.
  const auto constants = check.Table<StreetGlobalConfig>().Find(1);
  const auto last = levels.Last().All();
  if (constants && !last.empty() && constants->param.Count() > 0) {
    double interval = constants->param[0] / 1000;
    for (const CellLevelConfig* row : cells.All()) {
      if (row->type == 5 && row->level == highest[row->sub_id] && row->param1.Count() > 0) {
        interval -= (row->param1[0] + EntryAt(last.front()->attr, row->sub_id - 1)) / 1000.0;
      }
    }
    check.Table<StreetGlobalConfig>().Where("id", 1).Expect("param",
                                                            "leaves no time between dice once every cell is at its top",
                                                            [&](const auto&) { return interval > 0; });
  }
}

void CheckStreetTasks(Checker& check) {
  const auto tasks = check.Table<StreetTaskConfig>();
  // The board shows both: the main task of ribbons and the contest of balloons.
  tasks.Dense().Unique({"type"})["type"].OneOf({1, 2}).Covers({1, 2}, "tables/StreetTaskConfig.csv");
  tasks["item"].Row<ItemConfig>();
  tasks["level"].Row<MapConfig>();
  tasks["time_type"].OneOf({3});
  tasks["time"].NotEmpty().At(0).AtLeast(1);
  tasks["name"].Text();
  tasks["lottery"].Length(0, 3);

  tasks.Expect("item", "should be the main task's ribbons (19) or the contest's balloons (18)",
               [](const StreetTaskConfig& task) { return task.item == (task.type == 1 ? 19 : 18); });
  // The dice cards' faces are points of a die.
  check.Table<ItemConfig>()
      .Where([](const ItemConfig& item) { return item.id == 50001 || item.id == 50002; })["value"]
      .NotEmpty()
      .Between(1, kLargestRoll);
  // The double card leaves the roll alone and multiplies what the landing pays; points on it would spend it on the
  // roll before its bonus applies.
  const auto doubleCard = check.Table<ItemConfig>().Where([](const ItemConfig& item) { return item.id == 50003; });
  doubleCard["value"].Length(0);
  doubleCard["value2"].AtLeast(1);

  const auto rewards = check.Table<TaskRewardConfig>();
  rewards.Dense().DenseWithin("sub_id", "level", 1)["sub_id"].OneOf({1, 2}).Covers({1, 2},
                                                                                   "tables/TaskRewardConfig.csv");
  rewards["reward"].ItemPairs();
  rewards["target"].AtLeast(1);
  rewards.Where([](const TaskRewardConfig& row) { return row.buff > 0; })["buff"].Row<StreetBuffConfig>();
  int target = 0;
  rewards.Where("sub_id", 2)
      .Expect("target", "should rise, as the contest counts all it holds",
              [&](const TaskRewardConfig& row) { return std::exchange(target, row.target) < row.target; });

  const auto opponents = check.Table<StreetPVPConfig>();
  // The contest's first race is against opponent 1.
  opponents.Dense().HasIds({1})["time"].AtLeast(1);
  opponents["score"].Length(2).Ascending();
  opponents["name"].Text();
  opponents["reward"].ItemPairs();
  // The contest panels list an opponent's prizes by item, so a row names each item once.
  opponents.Expect("reward", "should name each item once", [](const StreetPVPConfig& row) {
    std::set<int> items;
    for (int i = 0; i + 1 < row.reward.Count(); i += 2) {
      if (!items.insert(row.reward[i]).second) return false;
    }
    return true;
  });
  opponents["wintalk"].Text();
  opponents["losetalk"].Text();
  opponents["win_tips"].Length(2).Text();
  opponents["lose_tips"].Length(2).Text();

  const auto buffs = check.Table<StreetBuffConfig>();
  buffs["effect"].NotEmpty().Tuples(2).Part(0).Between(1, 6);
  buffs["time"].AtLeast(1000);
  for (const char* column : {"name", "des"}) buffs[column].Text();
  buffs.Expect("cd", "should be above 0 for a buff on orders", [](const StreetBuffConfig& buff) {
    for (int i = 0; i + 1 < buff.effect.Count(); i += 2) {
      if (buff.effect[i] == 6 && buff.cd <= 0) return false;
    }
    return true;
  });

  const auto cards = check.Table<CardConfig>();
  cards["reward"].ItemPairs();
  int time = std::numeric_limits<int>::max();
  cards.Expect("time", "should fall, down to 0 in the last row",
               [&](const CardConfig& row) { return std::exchange(time, row.time) > row.time; });
  cards.Last()["time"].OneOf({0});
}

// How many of one template the element holds, counting each repeat as often as it runs.
int TemplateUses(const engine::Element& element, const std::string& name) {
  if (element.tag == "Use") {
    const std::string* used = element.Find("template");
    return used && *used == name ? 1 : 0;
  }
  int uses = 0;
  for (const engine::Element& child : element.children) uses += TemplateUses(child, name);
  if (element.tag == "Repeat") {
    const std::string* count = element.Find("count");
    uses *= count ? std::atoi(count->c_str()) : 1;
  }
  return uses;
}

int MarkupLine(const engine::Element& element) {
  const size_t colon = element.where.rfind(':');
  return colon == std::string::npos ? 0 : std::atoi(element.where.c_str() + colon + 1);
}

const engine::Element* ElementNamed(const engine::Element& element, std::string_view name) {
  if (const std::string* own = element.Find("name"); own && *own == name) return &element;
  for (const engine::Element& child : element.children) {
    if (const engine::Element* found = ElementNamed(child, name)) return found;
  }
  return nullptr;
}

// The memory game lays its cards out in pairs, one dish a pair, and deals every dish once before any twice.
void CheckMemoryGame(Checker& check) {
  std::optional<engine::Element> panel;
  try {
    panel = engine::Element::Read(check.ContentDir() / kMemoryGame);
  } catch (const std::exception&) {
    return;  // the templates' own rules speak of a missing or broken file
  }
  const engine::Element* grid = ElementNamed(*panel, "cards");
  if (!grid) return;
  const int cards = TemplateUses(*grid, "CardGameItem");
  const Place place{kMemoryGame, MarkupLine(*grid), "cards"};
  if (cards == 0 || cards % 2 != 0) {
    check.Fault(place, "should hold an even number of cards, not " + std::to_string(cards));
  }
  const size_t dishes = check.Table<FoodConfig>().Count();
  if (dishes * 2 < static_cast<size_t>(cards)) {
    check.Fault(place, std::to_string(cards) + " cards need " + std::to_string(cards / 2) +
                           " dishes, and FoodConfig has " + std::to_string(dishes));
  }
}

constexpr const char* kScoreAwayFromTheBoard = "holds the street score, which only the street's board pays";

// No pair of the list names the street score.
template <class T>
void KeepTheScoreOut(Checker& check, std::string_view column, engine::List<int> T::*pairs) {
  check.Table<T>().Expect(column, kScoreAwayFromTheBoard, [pairs](const T& row) {
    const engine::List<int>& list = row.*pairs;
    for (int i = 0; i < list.Count(); i += 2) {
      if (list[i] == kStreetScore) return false;
    }
    return true;
  });
}

// The street score counts towards the open map, and away from the board no map is open: the board alone pays it.
void CheckStreetScoreStaysOnTheStreet(Checker& check) {
  // The passes, the sign-in, the reviews and their wheel, the shop, the packs, the activities, the restaurant's tasks
  // and its commissions.
  KeepTheScoreOut(check, "reward", &PassportConfig::reward);
  KeepTheScoreOut(check, "rewardn", &PassportRewardConfig::rewardn);
  KeepTheScoreOut(check, "rewarda", &PassportRewardConfig::rewarda);
  KeepTheScoreOut(check, "item", &SignConfig::item);
  KeepTheScoreOut(check, "reward", &PraiseConfig::reward);
  KeepTheScoreOut(check, "lottery", &PraiseConfig::lottery);
  KeepTheScoreOut(check, "item", &ShopConfig::item);
  KeepTheScoreOut(check, "reward", &VipConfig::reward);
  KeepTheScoreOut(check, "daily", &VipConfig::daily);
  KeepTheScoreOut(check, "reward", &GiftConfig::reward);
  KeepTheScoreOut(check, "reward", &GoldCatConfig::reward);
  KeepTheScoreOut(check, "daily_reward", &ActivityConfig::daily_reward);
  KeepTheScoreOut(check, "reward", &ActivityTaskConfig::reward);
  KeepTheScoreOut(check, "reward", &TaskConfig::reward);
  KeepTheScoreOut(check, "reward", &WeektaskConfig::reward);
  check.Table<PurchaseItemConfig>().Expect("itemId", kScoreAwayFromTheBoard,
                                           [](const PurchaseItemConfig& pack) { return pack.itemId != kStreetScore; });
  // The commissions, which the staff run from the restaurant.
  KeepTheScoreOut(check, "reward", &ContractsConfig::reward);

  // The travelling merchant's visits to the restaurant: the answers of their questions and the tiers of their end. Its
  // questions on the street may pay it, as the board's own events.
  std::set<int> visitEvents, visitQuestions;
  for (const EventCustomerConfig* visit : check.Table<EventCustomerConfig>().All()) {
    visitEvents.insert(visit->storeevent.begin(), visit->storeevent.end());
  }
  for (const EventConfig* event : check.Table<EventConfig>().All()) {
    if (visitEvents.contains(event->id)) visitQuestions.insert(event->option.begin(), event->option.end());
  }
  const auto noScoreIn = [](const engine::List<int>& triples) {
    for (int i = 1; i < triples.Count(); i += 3) {
      if (triples[i] == kStreetScore) return false;
    }
    return true;
  };
  constexpr const char* kScoreOfAVisit =
      "holds the street score in a visit to the restaurant, which only the board pays";
  const auto questions = check.Table<EventQuestionConfig>().Where(
      [&](const EventQuestionConfig& question) { return visitQuestions.contains(question.id); });
  questions.Expect("reward", kScoreOfAVisit, [&](const EventQuestionConfig& q) { return noScoreIn(q.reward); });
  questions.Expect("punishment", kScoreOfAVisit, [&](const EventQuestionConfig& q) { return noScoreIn(q.punishment); });
  // Every tier, on purpose: the tiers have no mark of the street, a tier is chosen by happiness alone, and only a visit
  // to the restaurant ends in one (a question on the street ends with its answer, and no tier follows). A tier's street
  // points would be paid with no map open.
  check.Table<HappyConfig>().Expect("reward", kScoreOfAVisit,
                                    [&](const HappyConfig& tier) { return noScoreIn(tier.reward); });

  // A lottery may hold it only where the board draws: its chests, gift squares and traps, and after an event.
  std::set<int> boardGroups;
  for (const StreetConfig* square : check.Table<StreetConfig>().All()) {
    const int kind = EntryAt(square->type, 0);
    if (kind == kRandomChest || kind == kChest || kind == kTrap) {
      boardGroups.insert(square->param1.begin(), square->param1.end());
    }
  }
  if (const auto afterEvent = check.Table<StreetGlobalConfig>().Find(14)) {
    boardGroups.insert(EntryAt(afterEvent->param, 1));
  }
  check.Table<LotteryConfig>()
      .Where([&](const LotteryConfig& prize) { return prize.type == 2 && !boardGroups.contains(prize.subid); })
      .Expect("itemid", "is the street score in a lottery that the street's board does not draw",
              [](const LotteryConfig& prize) { return prize.itemid != kStreetScore; });
}

}  // namespace

void CheckStreetContent(Checker& check) {
  CheckStreetConstants(check);
  CheckStreetMaps(check);
  CheckStreetLevels(check);
  CheckStreetTasks(check);
  CheckMemoryGame(check);
  CheckStreetScoreStaysOnTheStreet(check);
  // The street's screens open branch stores 1 and 2 by id.
  check.Table<BranchStoreConfig>().Dense().HasIds({1, 2}).Parallel({"work_unlock", "grid_job"})["work_unlock"].OneOf(
      {1});
  check.Table<BranchStoreConfig>()["grid_job"].Between(1, 6);
}

}  // namespace content
