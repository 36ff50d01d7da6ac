#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/Report.h"

namespace content {

struct CsvRecord {
  int line = 0;
  std::vector<std::string> cells;
};

// Splits comma-separated text into records, skipping blank lines and lines that start with '#'. A cell in double
// quotes may hold commas, line breaks and doubled quotes. `file` names the text in faults.
std::vector<CsvRecord> ParseCsv(std::string_view text, const std::string& file, Report& report);

}  // namespace content
