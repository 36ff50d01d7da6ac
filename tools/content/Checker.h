#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/Report.h"
#include "content/Tables.h"

// The words in which the content's rules are written (see rules/). A rule picks rows, then a column, narrows it to
// the values it means, and says what they must be:
//
//   auto dishes = check.Table<FoodConfig>();
//   dishes["name"].Text();
//   dishes["unlockstreet"].Optional().Row<MapConfig>();
//   dishes["weight"].Tuples(2).Part(0).Between(1, 4);
//   dishes.Parallel({"score", "sale", "gratuity"});
//   dishes.Where("sub_id", 2)["type_id"].OneOf({1, 2});
//   dishes.Expect("buy", "a dish must earn more than it costs", [](auto& dish) { return dish.buy < dish.sale[0]; });
namespace content {

class Checker;

// The cells of one column in some rows. A cell is a list of values; that of a plain column holds exactly one.
class Cells {
 public:
  struct Value {
    double number = 0;
    std::string text;
  };
  struct Cell {
    Place place;
    std::vector<Value> values;
  };

  Cells(Checker& check, std::vector<Cell> cells) : check_(&check), cells_(std::move(cells)) {}

  // Leaves out the values that mean "none" (0 or less, or an empty text), and the cells that hold nothing else.
  Cells Optional() const;
  // Leaves out the empty lists.
  Cells IfFilled() const;
  // Only the value at this index, of the lists that reach it.
  Cells At(size_t index) const;
  // Requires whole pairs, triples and so on, and lets Part pick from them.
  Cells Tuples(size_t size) const;
  // The value at this index of every tuple.
  Cells Part(size_t index) const;

  const Cells& NotEmpty() const;
  const Cells& Length(size_t length) const { return Length(length, length); }
  const Cells& Length(size_t least, size_t most) const;
  const Cells& Ascending() const;
  // Nothing is negative, and a filled list doesn't start with 0, which a draw could still take.
  const Cells& Weights() const;
  // Whole pairs of an item that exists and a count of 0 or more.
  const Cells& ItemPairs() const;
  // Empty, a player level, or a level and a street map that exists.
  const Cells& UnlockCondition() const;

  const Cells& Between(double least, double most) const;
  const Cells& AtLeast(double least) const;
  const Cells& OneOf(std::initializer_list<int> allowed) const;
  const Cells& NameIn(std::initializer_list<std::string_view> allowed) const;
  // No value comes twice in all these cells.
  const Cells& Unique() const;
  // Every one of these numbers comes up somewhere in the cells.
  const Cells& Covers(const std::set<int>& numbers, const std::string& file) const;
  const Cells& Each(const std::string& rule, const std::function<bool(const Value&)>& holds) const;

  // Each value is found in that column of table T: by default, it is the id of a row.
  template <class T>
  const Cells& Row(std::string_view column = "id") const {
    return Row(T::kName, column);
  }
  const Cells& Row(std::string_view table, std::string_view column) const;
  const Cells& Text() const;
  // A file of art, or a portrait that the figures' rig cuts from a look.
  const Cells& Sprite() const;
  const Cells& Look() const;
  const Cells& Template() const { return Asset("template", {"templates", "figures"}); }
  const Cells& Sound() const { return Asset("sound", {"audio"}); }
  // Each value names a file in one of these content folders, by its stem or the end of its path.
  const Cells& Asset(std::string_view kind, std::initializer_list<std::string_view> folders) const;

  // All the values, as whole numbers.
  std::set<int> Numbers() const;

 private:
  Cells Keep(const std::function<bool(const Value&, size_t index)>& wanted) const;
  const Cells& EachCell(const std::string& rule, const std::function<bool(const std::vector<Value>&)>& holds) const;

  Checker* check_;
  std::vector<Cell> cells_;
  size_t tupleSize_ = 1;
};

// Some rows of one table, in file order.
class Rows {
 public:
  Rows(Checker& check, const Sheet& sheet);

  Cells operator[](std::string_view column) const;

  // The ids count up from `first` in file order, as they must in a table that is read by position.
  const Rows& Dense(int first = 1) const;
  // Among the rows that share a value of `group`, `column` counts up from `first` in file order.
  const Rows& DenseWithin(std::string_view group, std::string_view column, int first) const;
  const Rows& HasIds(std::initializer_list<int> ids) const;
  const Rows& HasIdRange(int first, int last) const;
  const Rows& AtLeastRows(size_t count) const;
  // No two rows agree in all these columns.
  const Rows& Unique(std::initializer_list<std::string_view> columns) const;
  // In each row these lists are equally long.
  const Rows& Parallel(std::initializer_list<std::string_view> columns) const;

  size_t Count() const { return rows_.size(); }

 protected:
  void Fault(const SourceRow& row, std::string_view column, const std::string& message) const;
  void KeepWhere(std::string_view column, int value);
  const Rows& HasIdSet(const std::set<int>& ids) const;
  // Faults the row when the test fails or throws, as it does when it indexes past the end of a list.
  void ExpectOf(const SourceRow& row, std::string_view column, const std::string& rule,
                const std::function<bool()>& holds) const;

  std::vector<const SourceRow*> rows_;

 private:
  Checker* check_;
  std::string file_;
};

// Rows whose class is known, for the rules that need code of their own.
template <class T>
class RowsOf : public Rows {
 public:
  using Rows::Rows;
  using Test = std::function<bool(const T&)>;

  RowsOf Where(std::string_view column, int value) const {
    RowsOf some = *this;
    some.KeepWhere(column, value);
    return some;
  }
  RowsOf Where(const Test& wanted) const {
    RowsOf some = *this;
    std::erase_if(some.rows_, [&](const SourceRow* row) { return !wanted(ValuesOf(*row)); });
    return some;
  }
  // Just the last row, if there is any.
  RowsOf Last() const {
    return Where([this](const T& row) { return &row == &ValuesOf(*rows_.back()); });
  }

  // Reports `rule` at that column of every row for which it doesn't hold.
  const RowsOf& Expect(std::string_view column, const std::string& rule, const Test& holds) const {
    for (const SourceRow* row : rows_) ExpectOf(*row, column, rule, [&] { return holds(ValuesOf(*row)); });
    return *this;
  }

  std::vector<const T*> All() const {
    std::vector<const T*> all;
    for (const SourceRow* row : rows_) all.push_back(&ValuesOf(*row));
    return all;
  }
  engine::Ptr<const T> Find(int id) const {
    for (const SourceRow* row : rows_) {
      if (row->values->id == id) return &ValuesOf(*row);
    }
    return nullptr;
  }

 private:
  static const T& ValuesOf(const SourceRow& row) { return static_cast<const T&>(*row.values); }
};

// The content under examination, and where its faults go.
class Checker {
 public:
  Checker(std::filesystem::path contentDir, const Tables& tables, Report& report)
      : contentDir_(std::move(contentDir)), tables_(tables), report_(report) {}

  template <class T>
  RowsOf<T> Table() {
    return RowsOf<T>(*this, tables_.Get(T::kName));
  }
  Rows Table(std::string_view name) { return Rows(*this, tables_.Get(name)); }

  // Values that the code names itself, such as fixed text ids and sprites; faults are reported at `where`.
  Cells Fixed(const std::string& where, const std::vector<int>& numbers);
  Cells FixedNames(const std::string& where, const std::vector<std::string>& names);

  void Fault(const Place& place, const std::string& message) { report_.Fault(place, message); }
  // Something the summary says that is no fault, such as how far a translation has come.
  void Note(std::string note) { report_.Note(std::move(note)); }

  // Whether the content folder has a file of that stem, or whose path without its extension ends so.
  bool HasAsset(std::string_view folder, std::string_view name);
  // The values of the first attribute of every such element in the figure files, as for `<Look name=`.
  const std::set<std::string>& FigureNames(const std::string& element, const std::string& attribute);
  // The values of that attribute on any element of the templates and scenes.
  const std::set<std::string>& TemplateValues(const std::string& attribute);
  // The values in a column of a table.
  const std::set<int>& Keys(std::string_view table, std::string_view column);

  const std::filesystem::path& ContentDir() const { return contentDir_; }
  const Tables& AllTables() const { return tables_; }

 private:
  std::filesystem::path contentDir_;
  const Tables& tables_;
  Report& report_;
  std::map<std::string, std::set<std::string, std::less<>>> assetNames_;
  std::map<std::string, std::set<std::string>> figureNames_;
  std::map<std::string, std::set<std::string>> templateValues_;
  std::map<std::pair<std::string, std::string>, std::set<int>> keys_;
};

}  // namespace content
