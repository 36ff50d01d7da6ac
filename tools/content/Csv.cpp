/*
 * Splits CSV text into records by eating it from the front. Parse skips blank lines and lines that
 * start with '#', while Record and QuotedCell report malformed quoting and carry on with what they
 * have.
 */
#include "content/Csv.h"

namespace content {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvParser {
 public:
  CsvParser(std::string_view text, const std::string& file, Report& report)
      : rest_(text), file_(file), report_(report) {}

  std::vector<CsvRecord> Parse() {
    std::vector<CsvRecord> records;
    Take(kByteOrderMark);
    while (!rest_.empty()) {
      if (rest_.starts_with('#')) TakeUntil("\n");
      if (!TakeLineEnd()) records.push_back(Record());
    }
    return records;
  }

 private:
  CsvRecord Record() {
    CsvRecord record{.line = line_};
    do {
      record.cells.push_back(Take("\"") ? QuotedCell() : std::string(TakeUntil(",\r\n")));
    } while (Take(","));
    if (!TakeLineEnd()) {
      report_.Fault({file_, line_}, "a comma or the end of the line should follow the closing quote");
      // Leaves the line break itself, which Parse then eats as if it were a blank line.
      TakeUntil("\n");
    }
    return record;
  }

  std::string QuotedCell() {
    const int firstLine = line_;
    std::string cell;
    while (!rest_.empty()) {
      cell += TakeUntil("\"\r\n");
      // The doubled quote must be tried first, or its first half would close the cell: "a ""b"""
      // reads as a "b".
      if (Take("\"\"")) {
        cell += '"';
      } else if (Take("\"")) {
        return cell;
      } else if (TakeLineEnd()) {
        cell += '\n';
      }
    }
    report_.Fault({file_, firstLine}, "the quote is never closed");
    return cell;
  }

  bool Take(std::string_view prefix) {
    if (!rest_.starts_with(prefix)) return false;
    rest_.remove_prefix(prefix.size());
    return true;
  }

  bool TakeLineEnd() {
    // The end of the text counts as a line end too, and \r\n is tried first so that it counts as
    // one line.
    if (!rest_.empty() && !Take("\r\n") && !Take("\n") && !Take("\r")) return false;
    ++line_;
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view rest_;
  const std::string& file_;
  Report& report_;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text, const std::string& file, Report& report) {
  return CsvParser(text, file, report).Parse();
}

}  // namespace content
