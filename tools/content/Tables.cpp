/*
 * Turns CSV text into typed rows, merges the translations into them, and writes every table in
 * binary. The Tables constructor drives the reading: for each table a SheetReader parses the base
 * files and appends rows to its Sheet, and for the language table a TranslationReader then fills
 * one column per language. The translations have to come second, because they find their rows by
 * id through pointers into the finished row list. Bad content does not throw; it goes to the
 * shared Report and reading carries on, so one run lists many faults. Export writes whatever was
 * read and does not look at the report.
 */
#include "content/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>

#include "content/Csv.h"
#include "data/config/rows/BinaryFormat.h"
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/TableManifest.h"
#include "engine/core/Content.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Korvel::ConfigInfo;

// There is no escape for it, so an item in a list of texts cannot contain this character.
constexpr char kListSeparator = '|';

// Searches the built-in languages, not the list that a Tables object was given. Null means that
// the column belongs to no translation.
const Translation* TranslationIn(std::string_view column) {
  const auto found = std::ranges::find(kTranslations, column, &Translation::column);
  return found != kTranslations.end() ? &*found : nullptr;
}

// Strips spaces only. A tab stays in the text and makes a number fail to parse.
std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// The whole text must be one number: "12x" stops before the end and fails, and so does a number
// too large for the type. from_chars also refuses a leading '+', and leaves the value as it was
// when it fails.
template <class Number>
bool Parse(std::string_view text, Number& value) {
  text = Trimmed(text);
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end();
}

// A backslash followed by 'n' is a line break, so that every text fits on one line of its file.
bool Parse(std::string_view text, std::string& value) {
  value = text;
  // Each replacement turns two characters into one. The search resumes at the new line break,
  // which cannot match again, so the loop ends.
  for (size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;) value.replace(at, 2, "\n");
  return true;
}

// Splits at each separator and parses every part with the overload for T. The loop runs while
// start <= size so that a trailing separator yields a last, empty part: "1|2|" has three parts,
// and the empty one fails in a list of numbers but is an empty item in a list of texts. On failure
// the items already added stay in the list.
template <class T>
bool Parse(std::string_view text, engine::List<T>& values) {
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(kListSeparator, start), text.size());
    if (!Parse(text.substr(start, end - start), values.emplace_back())) return false;
    start = end + 1;
  }
  return true;
}

// Reads the files of one table into its sheet. Columns may come in any order, and those left out are 0 or empty.
class SheetReader {
 public:
  // Use one reader for all files of a table: its record of used ids is what finds an id repeated
  // in a second file.
  SheetReader(const ConfigInfo& info, Sheet& sheet, Report& report) : info_(info), sheet_(sheet), report_(report) {}

  void Read(std::string_view csv, const std::string& file) {
    // Set before any check, so a file that is present but faulty still counts as existing.
    sheet_.exists = true;
    const std::vector<CsvRecord> records = ParseCsv(csv, file, report_);
    if (records.empty()) return report_.Fault({file}, "the header row is missing");
    // ReadRow looks up every column without testing the result, so no row may be read under a
    // header that failed.
    if (!IsValidHeader(file, records.front())) return;
    for (size_t i = 1; i < records.size(); ++i) ReadRow(file, records.front().cells, records[i]);
  }

 private:
  // Creates a blank row only to ask it which columns the table has. All columns are checked before
  // returning, so one pass reports every bad name; a name written twice is reported at both
  // places.
  bool IsValidHeader(const std::string& file, const CsvRecord& header) {
    const size_t faultsBefore = report_.Faults().size();
    const auto row = info_.Create();
    for (const std::string& column : header.cells) {
      const Place place{file, header.line, column};
      if (!row->FindCell(column)) report_.Fault(place, fmt::format("{} has no such column", info_.Path));
      // The language table does have these columns, so FindCell accepts them; this is what keeps
      // translations out of the base files.
      if (const Translation* translation = TranslationIn(column); translation && IsText()) {
        report_.Fault(place, fmt::format("this language is written in text/{}/", translation->folder));
      }
      if (std::ranges::count(header.cells, column) > 1) report_.Fault(place, "the column is named twice");
    }
    if (header.cells.front() != "id") report_.Fault({file, header.line}, "the first column should be id");
    // The report may already hold faults of other files, so only a change in the count tells
    // whether this header is good.
    return report_.Faults().size() == faultsBefore;
  }

  // Adds a row even if some of its cells are bad: each bad cell is reported and the rest are still
  // read. A wrong number of cells or a repeated id drops the whole row.
  void ReadRow(const std::string& file, const std::vector<std::string>& columns, const CsvRecord& record) {
    const Place place{file, record.line};
    if (record.cells.size() != columns.size()) {
      return report_.Fault(place, fmt::format("{} cells, but the header has {}", record.cells.size(), columns.size()));
    }
    std::shared_ptr<Korvel::BaseConfig> row = info_.Create();
    for (size_t i = 0; i < columns.size(); ++i) {
      const std::string& text = record.cells[i];
      // The cell is a variant of typed pointers into the row, and the pointer's type picks the
      // Parse overload. The cast away from const writes into a row that was created just above and
      // is not shared yet.
      const auto parse = [&]<class T>(const T* value) { return Parse(text, const_cast<T&>(*value)); };
      // The empty test has to come first: an empty cell keeps the row's initial value, while
      // parsing it as a number would be a fault.
      if (text.empty() || std::visit(parse, *row->FindCell(columns[i]))) continue;
      report_.Fault({file, record.line, columns[i]}, fmt::format("'{}' is not a value of this column's type", text));
    }
    // On a repeated id, emplace leaves the earlier entry alone, so the message can point to where
    // the id was first used.
    if (const auto [first, isNew] = placeOfId_.emplace(row->id, place); !isNew) {
      return report_.Fault({file, record.line, "id"},
                           fmt::format("{} is already used at {}:{}", row->id, first->second.file, first->second.line));
    }
    sheet_.rows.push_back({place, std::move(row)});
  }

  bool IsText() const { return info_.Path == Korvel::LanguageConfig::kName; }

  const ConfigInfo& info_;
  Sheet& sheet_;
  Report& report_;
  std::map<int, Place> placeOfId_;
};

// Fills one column of the language table's rows from the translations in a language's folder.
class TranslationReader {
 public:
  // Groups the rows by base file and id. The map holds pointers into texts.rows, so no row may be
  // added or removed while this reader is in use.
  TranslationReader(const Translation& translation, Sheet& texts, Report& report)
      : translation_(translation), report_(report) {
    for (SourceRow& row : texts.rows) rowsOfFile_[row.place.file].emplace(row.values->id, &row);
  }

  // Matches files by name: text/ja/ui.csv translates text/ui.csv. A file without a base is a fault
  // for every language, but a base file without its translation is one only for a language that
  // ships.
  void Read(const fs::path& contentDir) {
    const std::string folder = fmt::format("text/{}", translation_.folder);
    std::vector<std::string> files;
    std::error_code noFolder;
    // With an error code, a missing folder gives an empty iteration instead of an exception. For a
    // language that ships, the code then goes on and reports each base file's translation as
    // missing.
    for (const auto& entry : fs::directory_iterator(contentDir / folder, noFolder)) {
      if (entry.path().extension() == ".csv") files.push_back(entry.path().filename().string());
    }
    if (noFolder && !translation_.ships) return;
    // Directory order is unspecified; sorting fixes the order of the faults and is required by the
    // binary search below.
    std::ranges::sort(files);
    for (const std::string& name : files) {
      const std::string file = fmt::format("{}/{}", folder, name);
      const auto base = rowsOfFile_.find("text/" + name);
      if (base == rowsOfFile_.end()) {
        report_.Fault({file}, fmt::format("there is no text/{} that it translates", name));
        continue;
      }
      ReadFile(file, engine::Content::Read(contentDir / file), base->first, base->second);
    }
    if (!translation_.ships) return;
    for (const auto& [base, rows] : rowsOfFile_) {
      const std::string name = fs::path(base).filename().string();
      if (!std::ranges::binary_search(files, name)) {
        report_.Fault({fmt::format("{}/{}", folder, name)},
                      fmt::format("is missing: every base file has its {} one", translation_.column));
      }
    }
  }

 private:
  void ReadFile(const std::string& file, std::string_view csv, const std::string& base,
                const std::map<int, SourceRow*>& rows) {
    const std::vector<CsvRecord> records = ParseCsv(csv, file, report_);
    const std::vector<std::string> header{"id", std::string(translation_.column)};
    // Stricter than for base tables: exactly these two columns in this order, since the cells are
    // read by position below.
    if (records.empty() || records.front().cells != header) {
      return report_.Fault({file, records.empty() ? 0 : records.front().line},
                           fmt::format("the header row should be id,{}", translation_.column));
    }
    std::map<int, int> lineOfId;
    for (size_t i = 1; i < records.size(); ++i) {
      const CsvRecord& record = records[i];
      int id = 0;
      // The order of these tests matters: the count guards the cell accesses, and an id is
      // recorded as translated only once it is known to belong to the base file.
      if (record.cells.size() != header.size()) {
        report_.Fault({file, record.line}, fmt::format("{} cells, but the header has 2", record.cells.size()));
      } else if (!Parse(record.cells[0], id)) {
        report_.Fault({file, record.line, "id"}, fmt::format("'{}' is not a text id", record.cells[0]));
      } else if (const auto row = rows.find(id); row == rows.end()) {
        report_.Fault({file, record.line, "id"}, fmt::format("{} is not a text of {}", id, base));
      } else if (const auto [first, isNew] = lineOfId.emplace(id, record.line); !isNew) {
        report_.Fault({file, record.line, "id"}, fmt::format("{} is already translated at line {}", id, first->second));
      } else {
        Put(*row->second, record.cells[1], {file, record.line, std::string(translation_.column)});
      }
    }
  }

  // Writes into the row that the sheet already holds, then records the translation's own file and
  // line, so that PlaceOf points there and not at the base text.
  void Put(SourceRow& row, const std::string& text, Place place) {
    const auto cell = row.values->FindCell(translation_.column);
    std::visit([&]<class T>(const T* value) { Parse(text, const_cast<T&>(*value)); }, *cell);
    // The key is copied from place.column before the assignment moves place.
    row.cellPlaces[place.column] = std::move(place);
  }

  const Translation& translation_;
  Report& report_;
  std::map<std::string, std::map<int, SourceRow*>> rowsOfFile_;
};

std::vector<std::string> TextFiles(const fs::path& contentDir) {
  std::vector<std::string> files;
  std::error_code noFolder;
  for (const auto& entry : fs::directory_iterator(contentDir / "text", noFolder)) {
    if (entry.path().extension() == ".csv") files.push_back("text/" + entry.path().filename().string());
  }
  // Fixes the order of the language table's rows, and which of two equal ids counts as the first.
  std::ranges::sort(files);
  return files;
}

}  // namespace

Place SourceRow::PlaceOf(std::string_view column) const {
  const auto merged = cellPlaces.find(column);
  return merged != cellPlaces.end() ? merged->second : Place{place.file, place.line, std::string(column)};
}

// Reads text already in memory. Faults name the bare table, with no folder or extension, as their
// file.
Sheet Sheet::FromCsv(const ConfigInfo& info, std::string_view csv, Report& report) {
  Sheet sheet{.file = std::string(info.Path)};
  SheetReader(info, sheet, report).Read(csv, sheet.file);
  return sheet;
}

std::string Sheet::ToBinary() const {
  std::string bytes;
  // The row count comes first, so a table without rows is just a count of 0.
  Korvel::Util::WriteIntU(bytes, static_cast<int>(rows.size()));
  for (const SourceRow& row : rows) row.values->Write(bytes);
  return bytes;
}

Tables::Tables(const fs::path& contentDir, Report& report, const std::vector<Translation>& translations)
    : translations_(translations) {
  for (const ConfigInfo& info : Korvel::AllConfigInfos()) {
    const bool isText = info.Path == Korvel::LanguageConfig::kName;
    // The map's keys are views of info.Path, whose text must outlive this object.
    Sheet& sheet = sheets_[info.Path];
    sheet.file = isText ? "text" : fmt::format("tables/{}.csv", info.Path);
    SheetReader reader(info, sheet, report);
    // One reader takes all the text files, so a text id must be unique across them, not just
    // within one.
    for (const std::string& file : isText ? TextFiles(contentDir) : std::vector{sheet.file}) {
      // A table whose file is absent is not a fault here: its sheet stays empty, with exists
      // false.
      if (fs::exists(contentDir / file)) reader.Read(engine::Content::Read(contentDir / file), file);
    }
    if (!isText) continue;
    for (const Translation& translation : translations_) TranslationReader(translation, sheet, report).Read(contentDir);
  }
  // These last two passes look the other way, from disk to known names, so that a misspelt folder
  // or table file is reported and not silently ignored.
  std::error_code noFolder;
  for (const auto& entry : fs::directory_iterator(contentDir / "text", noFolder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && std::ranges::find(translations_, name, &Translation::folder) == translations_.end()) {
      report.Fault({"text/" + name}, "no language is written in this folder");
    }
  }
  for (const auto& entry : fs::directory_iterator(contentDir / "tables", noFolder)) {
    if (entry.path().extension() == ".csv" && !sheets_.contains(entry.path().stem().string())) {
      report.Fault({"tables/" + entry.path().filename().string()}, "the game has no table of this name");
    }
  }
}

// A translation is judged by its ships flag in this object's own list. A column that is neither a
// translation nor a base language is not required.
bool Tables::IsRequired(std::string_view column) const {
  const auto translation = std::ranges::find(translations_, column, &Translation::column);
  return translation == translations_.end() ? std::ranges::find(kBaseLanguages, column) != kBaseLanguages.end()
                                            : translation->ships;
}

void Tables::Export(const fs::path& folder) const {
  fs::create_directories(folder);
  const auto write = [&](const std::string& fileName, std::string_view bytes) {
    const fs::path path = folder / fileName;
    // Binary mode keeps bytes of value 10 from being expanded to two on Windows.
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Flushing here brings out errors that buffering would hide until the file closes.
    if (!file.flush()) throw std::runtime_error("can't write " + path.string());
  };
  Korvel::TableManifest manifest;
  for (const auto& [name, sheet] : sheets_) {
    const std::string fileName = fmt::format("{}{}", name, Korvel::kTableFileExtension);
    const std::string bytes = sheet.ToBinary();
    write(fileName, bytes);
    manifest.Add(fileName, bytes);
  }
  // Written last, so a table that fails to write throws before the manifest is replaced.
  write(std::string(Korvel::TableManifest::kFileName), manifest.Write());
}

}  // namespace content
