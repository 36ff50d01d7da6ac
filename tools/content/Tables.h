#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/Report.h"
#include "data/config/rows/BaseConfig.h"

namespace content {

// A row as authored: its values, and the line they came from.
struct SourceRow {
  Place place;
  std::shared_ptr<const Korvel::BaseConfig> values;
};

// One table as authored.
struct Sheet {
  static Sheet FromCsv(const Korvel::ConfigInfo& info, std::string_view csv, Report& report);
  // The form that the game reads.
  std::string ToBinary() const;

  std::string file;
  bool exists = false;
  std::vector<SourceRow> rows;
};

// Every table of the game, read from the CSV files under a content folder: `tables/<Name>.csv`, and all of `text/`
// for the language table. A table without a file is empty.
class Tables {
 public:
  Tables(const std::filesystem::path& contentDir, Report& report);

  const Sheet& Get(std::string_view name) const { return sheets_.at(name); }
  const std::map<std::string_view, Sheet>& All() const { return sheets_; }

  // Writes each table's binary form into the folder, where the game reads it.
  void Export(const std::filesystem::path& folder) const;

 private:
  std::map<std::string_view, Sheet> sheets_;
};

}  // namespace content
