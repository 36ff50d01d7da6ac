#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "framework/core/singletons/Singleton.h"

// The market's traces for the developer: what a deal laid out, how many of each good are on the board, and which
// shelves cleared. Nothing is built while the debug log is switched off.
class MarketDebug : public Korvel::Singleton<MarketDebug> {
 public:
  // `text` and the ids, "," between them and "|||" after every third, to the debug log.
  void DebugLogList(std::string_view text, const engine::List<int>& ids);
  // Counts the ids of the board: a good that is not there a multiple of three times is an error.
  void DebugLogMap(const engine::List<int>& itemIds);
  // One cleared shelf, unless all three are blanks.
  void OnAddRemoveItemId(int a, int b, int c);
  // A new deal starts both lists anew.
  void OnRest();

  const engine::List<std::string>& Counts() const { return counts; }
  const engine::List<std::string>& Cleared() const { return cleared; }

  // The line DebugLogList writes; it needs no switch.
  static std::string ListLine(std::string_view text, const engine::List<int>& ids);

 private:
  engine::List<std::string> counts;
  engine::List<std::string> cleared;
};
