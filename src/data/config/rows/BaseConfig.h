#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/List.h"
#include "engine/core/Ptr.h"

namespace engine {
template <class T>
class Type;
class TypeInfo;
}  // namespace engine

namespace Korvel {

// The id of a text in the language table.
using TextId = int;
// Item id, count, item id, count, ...
using ItemPairs = engine::List<int>;
// Nothing, a player level, or a player level and a street map that must be unlocked.
using UnlockCondition = engine::List<int>;

template <class T>
using RowList = engine::List<engine::Ptr<const T>>;

// A table's file is named after the table, with this ending.
inline constexpr std::string_view kTableFileExtension = ".table";

struct BaseConfig;

// What the loader and the exporter know about a table.
struct ConfigInfo {
  std::string_view Path;
  // The columns in stored order, beginning with `id` and, where the table has one, `sub_id`.
  const engine::TypeInfo& (*Columns)();
  std::unique_ptr<BaseConfig> (*Create)();
};

template <class T>
const ConfigInfo& InfoOf();
engine::List<ConfigInfo> AllConfigInfos();

// One row of a table. Its class's field list drives the binary form, the authored form and the debug text alike.
struct BaseConfig {
  using Cell = std::variant<const int*, const float*, const std::string*, const engine::List<int>*,
                            const engine::List<float>*, const engine::List<std::string>*>;

  virtual ~BaseConfig() = default;
  virtual const ConfigInfo& Info() const = 0;

  // Reads the row at `position` and moves that past it; throws std::out_of_range when the data runs out.
  void Serialize(std::string_view data, int& position);
  // Appends what Serialize reads.
  void Write(std::string& data) const;
  std::string ToString() const;
  std::optional<Cell> FindCell(std::string_view column) const;

  int id = 0;
  // The group or owner; 0 in tables without one.
  int sub_id = 0;
};

template <class T>
struct ConfigRow : BaseConfig {
  const ConfigInfo& Info() const final { return InfoOf<T>(); }
};

}  // namespace Korvel
