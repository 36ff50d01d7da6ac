/*
 * Compares each map's board template with the map's StreetConfig rows, so that the drawn ring and
 * the table describe the same squares. ReadBoard scans the XML as text, line by line, into squares
 * by grid id and the ring's order; CheckBoards then walks the rows in order and fails the map at
 * the first difference.
 */
#include <fstream>
#include <map>
#include <sstream>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

// The index is the first number of StreetConfig.type, so the order must follow the table's
// numbering: 2 is RandomChest and 9 is TrapGrid.
constexpr std::array kGridTypeNames{"Empty",   "FixedReward", "RandomChest",  "RandomEvent", "TaskItem",
                                    "TaxCash", "NeutralGrid", "OpponentGrid", "ChestGrid",   "TrapGrid"};

struct Square {
  std::string type;
  bool stays = true;
  int line = 0;
};

// The squares of a board template by grid id, and the order of its ring, from its text.
struct Board {
  std::map<int, Square> squares;
  std::vector<std::string> ring;
  bool found = false;
};

Board ReadBoard(const std::filesystem::path& file) {
  Board board;
  std::ifstream in(file);
  if (!in) return board;
  board.found = true;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A square is recognised only if its tag and attributes share one line, and one square is read
    // from a line.
    if (line.find("<StreetSquare ") != std::string::npos) {
      Square square{AttributeOf(line, "type"), AttributeOf(line, "isStayTrigger") != "false", number};
      // A repeated gridId overwrites the earlier square, which leaves fewer squares than rows and
      // fails the size check in CheckBoards.
      board.squares[std::atoi(AttributeOf(line, "gridId").c_str())] = square;
    }
    if (line.find("<MonopolyMap ") != std::string::npos) {
      std::istringstream grids(AttributeOf(line, "originalGrids"));
      for (std::string grid; grids >> grid;) board.ring.push_back(grid);
    }
  }
  return board;
}

void CheckBoards(Checker& check) {
  const auto maps = check.Table<MapConfig>();
  const auto squares = check.Table<StreetConfig>().All();
  maps.Expect("map_url", "names a board in content/templates/street whose ring matches its StreetConfig rows",
              [&](const MapConfig& map) {
                if (map.map_url.empty()) return true;
                const Board board = ReadBoard(check.ContentDir() / "templates" / "street" / (map.map_url + ".xml"));
                if (!board.found) return false;
                std::map<int, const StreetConfig*> rows;
                for (const StreetConfig* row : squares) {
                  if (row->map == map.id) rows[row->sub_id] = row;
                }
                // With all three sizes equal, finding a square for each row below also proves that
                // the template has no extra ones.
                if (rows.empty() || board.squares.size() != rows.size() || board.ring.size() != rows.size()) {
                  return false;
                }
                int next = 1;
                for (const auto& [gridId, row] : rows) {
                  if (gridId != next) return false;
                  const auto square = board.squares.find(gridId);
                  if (square == board.squares.end() || !square->second.stays) return false;
                  const int type = row->type.empty() ? 0 : row->type[0];
                  if (type < 0 || type >= static_cast<int>(kGridTypeNames.size())) return false;
                  if (square->second.type != kGridTypeNames[type]) return false;
                  // The ring must list the grids in ascending order: its third entry has to be
                  // "#g3".
                  if (board.ring[next - 1] != "#g" + std::to_string(gridId)) return false;
                  ++next;
                }
                return true;
              });
}

}  // namespace

void CheckStreetBoard(Checker& check) { CheckBoards(check); }

}  // namespace content
