/*
 * Builds the market's trace lines and writes them to the debug log when isShowLog is set.
 * DebugLogMap also keeps its line in `counts`, and OnAddRemoveItemId keeps cleared triples in
 * `cleared` without asking the switch. Both lists grow until OnRest empties them.
 */
#include "minigames/market/MarketDebug.h"

#include <map>

#include "engine/services/Format.h"
#include "framework/core/debug/GameDebug.h"

namespace {

bool IsShowLog() { return GameDebug::Instance().isShowLog; }

}  // namespace

std::string MarketDebug::ListLine(std::string_view text, const engine::List<int>& ids) {
  std::string line(text);
  for (int i = 0; i < ids.Count(); ++i) {
    line += std::to_string(ids[i]);
    line += (i + 1) % 3 == 0 ? "|||" : ",";
  }
  return line;
}

void MarketDebug::DebugLogList(std::string_view text, const engine::List<int>& ids) {
  if (IsShowLog()) GameDebug::Log(ListLine(text, ids));
}

void MarketDebug::DebugLogMap(const engine::List<int>& itemIds) {
  if (!IsShowLog()) return;
  // In the order the ids first come up on the board.
  engine::List<int> order;
  std::map<int, int> count;
  for (const int id : itemIds) {
    if (count[id]++ == 0) order.push_back(id);
  }
  std::string line = "超市数据统计：";
  for (const int id : order) {
    // Clears take goods three at a time, so 7 of one id leaves 7 % 3 = 1 and is reported; blanks,
    // id 0, may come in any number.
    if (id > 0 && count[id] % 3 != 0) {
      GameDebug::LogError(engine::Format("超市道具数据错误：道具id:{0},数量:{1}", id, count[id]));
    }
    line += engine::Format("[{0},{1}]--", id, count[id]);
  }
  counts.push_back(line);
  GameDebug::Log(line);
}

void MarketDebug::OnAddRemoveItemId(int a, int b, int c) {
  if (a == 0 && b == 0 && c == 0) return;
  cleared.push_back(engine::Format("{0},{1},{2}", a, b, c));
}

void MarketDebug::OnRest() {
  counts.clear();
  cleared.clear();
}
