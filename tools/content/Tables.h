#pragma once

#include <array>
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
  // Where a cell was written: on the row's own line, or in another file that fills that column (a translation).
  Place PlaceOf(std::string_view column) const;

  Place place;
  std::shared_ptr<const Korvel::BaseConfig> values;
  std::map<std::string, Place, std::less<>> cellPlaces;
};

// A language that is written apart from the base texts (`text/<name>.csv`, which hold English and Simplified Chinese),
// so that each can be worked on alone: in `text/<folder>/<name>.csv`, one file for each base file, with the header
// `id,<column>`, merged into the language table by id. A language that does not ship yet may have gaps, and the check
// counts them; once it ships, a missing file or text is a fault.
struct Translation {
  std::string_view folder;
  std::string_view column;
  bool ships = false;
};
inline constexpr std::array kTranslations{
    Translation{"zh-Hant", "ChineseTraditional", true},
    Translation{"ja", "Japanese", true},
    Translation{"ko", "Korean", true},
    Translation{"th", "Thai", true},
};
// The columns of the base text files.
inline constexpr std::array<std::string_view, 2> kBaseLanguages{"English", "ChineseSimplified"};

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
// for the language table, with its translations. A table without a file is empty.
class Tables {
 public:
  Tables(const std::filesystem::path& contentDir, Report& report,
         const std::vector<Translation>& translations = {kTranslations.begin(), kTranslations.end()});

  const Sheet& Get(std::string_view name) const { return sheets_.at(name); }
  const std::map<std::string_view, Sheet>& All() const { return sheets_; }
  // Whether every text must be written in this column of the language table: one of the base languages, or a
  // translation that ships.
  bool IsRequired(std::string_view column) const;

  // Writes each table's binary form into the folder, where the game reads it.
  void Export(const std::filesystem::path& folder) const;

 private:
  std::map<std::string_view, Sheet> sheets_;
  std::vector<Translation> translations_;
};

}  // namespace content
