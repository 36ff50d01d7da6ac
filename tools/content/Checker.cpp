/*
 * Turns rules about table columns into faults in a report. Indexing Rows by a column copies the
 * rows' values into Cells as pairs of number and text. Narrowing calls hand back new Cells, while
 * checks report what fails and return the same object, so a chain goes on after a fault. Broken
 * data reaches Checker::Fault with its place, but a rule that names an unknown column or tuple
 * part throws std::logic_error. Lookups of keys, assets and figure names use sets that the Checker
 * fills on first use and keeps, so tables and content files must be final before the first rule
 * runs.
 */
#include "content/Checker.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/StreetRows.h"
#include "engine/core/Content.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Value = Cells::Value;
using Values = std::vector<Value>;

void Append(Values& values, int number) { values.push_back({static_cast<double>(number), std::to_string(number)}); }
void Append(Values& values, float number) { values.push_back({number, fmt::to_string(number)}); }
// A text counts as 1 when it is filled, which lets Optional treat texts and numbers alike.
void Append(Values& values, const std::string& text) { values.push_back({text.empty() ? 0.0 : 1.0, text}); }
// A list within a list would be flattened in order: [[1, 2], [3, 4]] becomes 1, 2, 3, 4, the
// layout that Tuples(2) expects.
template <class T>
void Append(Values& values, const engine::List<T>& list) {
  for (const T& entry : list) Append(values, entry);
}

Values ValuesIn(const SourceRow& row, std::string_view column) {
  const auto cell = row.values->FindCell(column);
  if (!cell)
    throw std::logic_error(fmt::format("a rule names the column '{}', which {} lacks", column, row.place.file));
  Values values;
  // The type of the field that the pointer leads to picks the Append overload, so a plain field
  // gives one value and a list as many as it has.
  std::visit([&](const auto* value) { Append(values, *value); }, *cell);
  return values;
}

// Only the first value counts, cut to a whole number. An empty list reads as 0, so filtering a
// list column for 0 also picks the rows where it is empty. A filled text reads as 1.
int NumberIn(const SourceRow& row, std::string_view column) {
  const Values values = ValuesIn(row, column);
  return values.empty() ? 0 : static_cast<int>(values.front().number);
}

template <class T>
Cells CellsAt(Checker& check, const std::string& where, const std::vector<T>& entries) {
  Cells::Cell cell{.place = {where}};
  for (const T& entry : entries) Append(cell.values, entry);
  return Cells(check, {cell});
}

}  // namespace

// The index passed to `wanted` is the position in this cell's list, and what is kept closes up:
// At(1) on [10, 3] gives the one-value list [3]. Cells left with nothing disappear, so a later
// NotEmpty or Length doesn't see them. The result's tuple size is 1 again, so Part has to come
// after Tuples with no other narrowing in between.
Cells Cells::Keep(const std::function<bool(const Value&, size_t index)>& wanted) const {
  std::vector<Cell> kept;
  for (const Cell& cell : cells_) {
    Cell some{.place = cell.place};
    for (size_t i = 0; i < cell.values.size(); ++i) {
      if (wanted(cell.values[i], i)) some.values.push_back(cell.values[i]);
    }
    if (!some.values.empty()) kept.push_back(std::move(some));
  }
  return Cells(*check_, std::move(kept));
}

Cells Cells::Optional() const {
  return Keep([](const Value& value, size_t) { return value.number > 0; });
}

Cells Cells::IfFilled() const {
  return Keep([](const Value&, size_t) { return true; });
}

Cells Cells::At(size_t index) const {
  return Keep([&](const Value&, size_t i) { return i == index; });
}

// An empty list passes, as 0 % size is 0. A cell with a broken group is reported but stays in the
// result: [5, 1, 7] with size 2 is faulted, and Part(0) still yields 5 and 7. `size` must not be
// 0.
Cells Cells::Tuples(size_t size) const {
  Cells tuples = EachCell(fmt::format("the values should come in groups of {}", size),
                          [&](const Values& values) { return values.size() % size == 0; });
  tuples.tupleSize_ = size;
  return tuples;
}

Cells Cells::Part(size_t index) const {
  if (index >= tupleSize_) throw std::logic_error("a rule asks for a part that its tuples don't have");
  return Keep([&](const Value&, size_t i) { return i % tupleSize_ == index; });
}

const Cells& Cells::EachCell(const std::string& rule, const std::function<bool(const Values&)>& holds) const {
  for (const Cell& cell : cells_) {
    if (!holds(cell.values)) check_->Fault(cell.place, rule);
  }
  return *this;
}

const Cells& Cells::Each(const std::string& rule, const std::function<bool(const Value&)>& holds) const {
  for (const Cell& cell : cells_) {
    for (const Value& value : cell.values) {
      if (!holds(value)) check_->Fault(cell.place, fmt::format("'{}' {}", value.text, rule));
    }
  }
  return *this;
}

// A plain text column gives one value even when its text is empty, so the size of the list alone
// would not show a blank. A number always has a text, so 0 passes.
const Cells& Cells::NotEmpty() const {
  return EachCell("should not be empty",
                  [](const Values& values) { return !values.empty() && !values[0].text.empty(); });
}

const Cells& Cells::Length(size_t least, size_t most) const {
  const std::string count = least == most ? fmt::to_string(least) : fmt::format("{} to {}", least, most);
  return EachCell(fmt::format("should hold {} values", count),
                  [&](const Values& values) { return values.size() >= least && values.size() <= most; });
}

const Cells& Cells::Ascending() const {
  return EachCell("should be in ascending order",
                  [](const Values& values) { return std::ranges::is_sorted(values, {}, &Value::number); });
}

const Cells& Cells::Weights() const {
  return AtLeast(0).EachCell("the first weight should not be 0",
                             [](const Values& values) { return values.empty() || values[0].number != 0; });
}

const Cells& Cells::ItemPairs() const {
  const Cells pairs = Tuples(2);
  pairs.Part(0).Row<Korvel::ItemConfig>();
  pairs.Part(1).AtLeast(0);
  return *this;
}

// Length judges the whole list, then At(1) leaves out cells with fewer than two values. So [5] is
// not looked up among the maps, while [5, 0] is, and 0 gets no exemption.
const Cells& Cells::UnlockCondition() const {
  Length(0, 2).At(1).Row<Korvel::MapConfig>();
  return *this;
}

const Cells& Cells::Between(double least, double most) const {
  return Each(fmt::format("should be from {} to {}", least, most),
              [&](const Value& value) { return value.number >= least && value.number <= most; });
}

const Cells& Cells::AtLeast(double least) const {
  return Each(fmt::format("should be at least {}", least), [&](const Value& value) { return value.number >= least; });
}

const Cells& Cells::OneOf(std::initializer_list<int> allowed) const {
  return Each(fmt::format("should be one of {}", fmt::join(allowed, ", ")),
              [&](const Value& value) { return std::ranges::count(allowed, value.number) > 0; });
}

const Cells& Cells::NameIn(std::initializer_list<std::string_view> allowed) const {
  return Each(fmt::format("should be one of {}", fmt::join(allowed, ", ")),
              [&](const Value& value) { return std::ranges::count(allowed, value.text) > 0; });
}

// The set lives for the whole call, across the cells, so the first use of a value passes and each
// later one is faulted where it stands. Sameness is judged by the text.
const Cells& Cells::Unique() const {
  std::set<std::string> seen;
  return Each("is used twice", [&](const Value& value) { return seen.insert(value.text).second; });
}

const Cells& Cells::Covers(const std::set<int>& numbers, const std::string& file) const {
  const std::set<int> found = Numbers();
  const std::string column = cells_.empty() ? "" : cells_.front().place.column;
  for (int number : numbers) {
    if (!found.contains(number)) check_->Fault({file, 0, column}, fmt::format("no row has {}", number));
  }
  return *this;
}

// The number is cut to int before the lookup, and 0 must be a key like any other unless Optional
// has removed it first.
const Cells& Cells::Row(std::string_view table, std::string_view column) const {
  const std::set<int>& keys = check_->Keys(table, column);
  return Each(fmt::format("is no {} of {}", column, table),
              [&](const Value& value) { return keys.contains(static_cast<int>(value.number)); });
}

const Cells& Cells::Text() const {
  const std::set<int>& ids = check_->Keys(Korvel::LanguageConfig::kName, "id");
  return Each("is no text id", [&](const Value& value) { return ids.contains(static_cast<int>(value.number)); });
}

const Cells& Cells::Sprite() const {
  // A portrait's name is a prefix joined to a look's name: with the prefix "head_" and the look
  // "anna", "head_anna" needs no file in art. The search goes on to the next prefix when the rest
  // is no look, since one prefix may begin with another.
  const auto isPortrait = [&](const std::string& name) {
    // Asking for the look names during this walk can add an entry to the cache, but std::map keeps
    // its elements in place, so the set of prefixes stays valid.
    return std::ranges::any_of(check_->FigureNames("Portrait", "prefix"), [&](const std::string& prefix) {
      return name.starts_with(prefix) && check_->FigureNames("Look", "name").contains(name.substr(prefix.size()));
    });
  };
  Keep([&](const Value& value, size_t) { return !isPortrait(value.text); }).Asset("sprite", {"art"});
  return *this;
}

const Cells& Cells::Look() const {
  return Each("is no look",
              [&](const Value& value) { return check_->FigureNames("Look", "name").contains(value.text); });
}

const Cells& Cells::Asset(std::string_view kind, std::initializer_list<std::string_view> folders) const {
  return Each(fmt::format("is no {}", kind), [&](const Value& value) {
    const std::string name = value.text.substr(0, value.text.find('#'));  // a sprite's name may end in a colour
    return std::ranges::any_of(folders, [&](std::string_view folder) { return check_->HasAsset(folder, name); });
  });
}

std::set<int> Cells::Numbers() const {
  std::set<int> numbers;
  for (const Cell& cell : cells_) {
    for (const Value& value : cell.values) numbers.insert(static_cast<int>(value.number));
  }
  return numbers;
}

// Keeps pointers into the sheet, which must outlive this object and not move its rows. The file's
// name is kept apart from them so that a fault can give it even when there are no rows.
Rows::Rows(Checker& check, const Sheet& sheet) : check_(&check), file_(sheet.file) {
  for (const SourceRow& row : sheet.rows) rows_.push_back(&row);
}

Cells Rows::operator[](std::string_view column) const {
  std::vector<Cells::Cell> cells;
  for (const SourceRow* row : rows_) {
    cells.push_back({row->PlaceOf(column), ValuesIn(*row, column)});
  }
  return Cells(*check_, std::move(cells));
}

// After a mismatch the count goes on from the id that was found, so one gap gives one fault: 1, 2,
// 4, 5 is reported at 4, which should be 3, and not at 5.
const Rows& Rows::Dense(int first) const {
  int expected = first;
  for (const SourceRow* row : rows_) {
    const int id = row->values->id;
    if (id != expected) Fault(*row, "id", fmt::format("should be {}, as the table is read by position", expected));
    expected = id + 1;
  }
  return *this;
}

const Rows& Rows::DenseWithin(std::string_view group, std::string_view column, int first) const {
  std::map<int, int> next;
  for (const SourceRow* row : rows_) {
    // try_emplace starts a new group at `first` and leaves a running count alone, and the
    // reference lets the update below reach the map. Rows of different groups may therefore be
    // interleaved.
    int& expected = next.try_emplace(NumberIn(*row, group), first).first->second;
    const int number = NumberIn(*row, column);
    if (number != expected) Fault(*row, column, fmt::format("should be {}, the next of its {}", expected, group));
    expected = number + 1;
  }
  return *this;
}

const Rows& Rows::HasIds(std::initializer_list<int> ids) const { return HasIdSet(ids); }

const Rows& Rows::HasIdRange(int first, int last) const {
  std::set<int> ids;
  for (int id = first; id <= last; ++id) ids.insert(id);
  return HasIdSet(ids);
}

const Rows& Rows::HasIdSet(const std::set<int>& ids) const {
  // Said of the id column also when the table has no row to take a column from.
  std::set<int> found;
  for (const SourceRow* row : rows_) found.insert(row->values->id);
  for (int id : ids) {
    if (!found.contains(id)) check_->Fault({file_, 0, "id"}, fmt::format("no row has {}", id));
  }
  return *this;
}

const Rows& Rows::AtLeastRows(size_t count) const {
  if (rows_.size() < count) {
    check_->Fault({file_}, fmt::format("{} rows of a kind where {} are needed", rows_.size(), count));
  }
  return *this;
}

// The separators keep the borders of lists and columns in the key: [1, 2] with [3] gives
// "1|2|,3|," but [1] with [2, 3] gives "1|,2|3|,". emplace keeps the line of the first row, so a
// third copy is also reported against that one.
const Rows& Rows::Unique(std::initializer_list<std::string_view> columns) const {
  std::map<std::string, int> lineOfKey;
  for (const SourceRow* row : rows_) {
    std::string key;
    for (std::string_view column : columns) {
      for (const Value& value : ValuesIn(*row, column)) key += value.text + '|';
      key += ',';
    }
    if (const auto [first, isNew] = lineOfKey.emplace(key, row->place.line); !isNew) {
      Fault(*row, fmt::to_string(fmt::join(columns, ", ")), fmt::format("the same as in line {}", first->second));
    }
  }
  return *this;
}

const Rows& Rows::Parallel(std::initializer_list<std::string_view> columns) const {
  const std::string_view leader = *columns.begin();
  for (const SourceRow* row : rows_) {
    const size_t length = ValuesIn(*row, leader).size();
    for (std::string_view column : columns) {
      if (ValuesIn(*row, column).size() == length) continue;
      Fault(*row, column, fmt::format("should hold {} values, as {} does", length, leader));
    }
  }
  return *this;
}

void Rows::Fault(const SourceRow& row, std::string_view column, const std::string& message) const {
  check_->Fault(row.PlaceOf(column), message);
}

void Rows::KeepWhere(std::string_view column, int value) {
  std::erase_if(rows_, [&](const SourceRow* row) { return NumberIn(*row, column) != value; });
}

// A test that throws a std::exception counts as failed, and the exception's text is added to the
// rule, so one list that is too short doesn't stop the remaining checks.
void Rows::ExpectOf(const SourceRow& row, std::string_view column, const std::string& rule,
                    const std::function<bool()>& holds) const {
  try {
    if (!holds()) Fault(row, column, rule);
  } catch (const std::exception& error) {
    Fault(row, column, fmt::format("{} ({})", rule, error.what()));
  }
}

Cells Checker::Fixed(const std::string& where, const std::vector<int>& numbers) {
  return CellsAt(*this, where, numbers);
}

Cells Checker::FixedNames(const std::string& where, const std::vector<std::string>& names) {
  return CellsAt(*this, where, names);
}

bool Checker::HasAsset(std::string_view folder, std::string_view name) {
  const auto [entry, isNew] = assetNames_.try_emplace(std::string(folder));
  auto& names = entry->second;
  if (isNew) {
    // With an error code, a folder that can't be opened gives an empty range instead of an
    // exception, and its names are then simply not found.
    std::error_code noFolder;
    for (const auto& file : fs::recursive_directory_iterator(contentDir_ / folder, noFolder)) {
      if (!file.is_regular_file()) continue;
      const std::string path = "/" + file.path().lexically_relative(contentDir_).replace_extension().generic_string();
      // Stores every ending of the path that starts after a slash: "/audio/ui/click" adds
      // "audio/ui/click", "ui/click" and "click". The slash put in front makes the first round
      // store the full path.
      for (size_t slash = 0; slash != std::string::npos; slash = path.find('/', slash + 1)) {
        names.insert(path.substr(slash + 1));
      }
    }
  }
  return names.contains(name);
}

namespace {

// Adds what follows each `opening` in the XML files of `folder` (and below it, when told) up to the closing quote.
void CollectQuoted(const fs::path& folder, const std::string& opening, bool isRecursive, std::set<std::string>& into) {
  const auto collect = [&](const fs::path& path) {
    if (path.extension() != ".xml") return;
    const std::string xml = engine::Content::Read(path);
    // This is a text search and no XML parsing, so an element written with other spacing or
    // another order of attributes than in `opening` is not found.
    for (size_t at = xml.find(opening); at != std::string::npos; at = xml.find(opening, at)) {
      at += opening.size();
      into.insert(xml.substr(at, xml.find('"', at) - at));
    }
  };
  std::error_code noFolder;
  if (isRecursive) {
    for (const auto& file : fs::recursive_directory_iterator(folder, noFolder)) collect(file.path());
  } else {
    for (const auto& file : fs::directory_iterator(folder, noFolder)) collect(file.path());
  }
}

}  // namespace

// The attribute has to be the first one after the element's name, and only files directly in the
// folder are read, not those below it.
const std::set<std::string>& Checker::FigureNames(const std::string& element, const std::string& attribute) {
  const std::string opening = fmt::format("<{} {}=\"", element, attribute);
  const auto [entry, isNew] = figureNames_.try_emplace(opening);
  if (isNew) CollectQuoted(contentDir_ / "figures", opening, false, entry->second);
  return entry->second;
}

const std::set<std::string>& Checker::TemplateValues(const std::string& attribute) {
  // The leading space keeps out attributes whose names merely end the same: asking for "name"
  // doesn't match "filename".
  const std::string opening = fmt::format(" {}=\"", attribute);
  const auto [entry, isNew] = templateValues_.try_emplace(opening);
  if (isNew) {
    for (const char* folder : {"templates", "scenes"})
      CollectQuoted(contentDir_ / folder, opening, true, entry->second);
  }
  return entry->second;
}

// The returned reference stays valid while further columns are added, which Row and Text rely on
// as they check.
const std::set<int>& Checker::Keys(std::string_view table, std::string_view column) {
  const auto [entry, isNew] = keys_.try_emplace({std::string(table), std::string(column)});
  if (isNew) entry->second = Table(table)[column].Numbers();
  return entry->second;
}

}  // namespace content
