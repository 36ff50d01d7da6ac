/*
 * Reads, writes, prints and searches any table row through the columns its class describes. CellOf
 * turns a column into a typed pointer into the row, and ForEachCell visits these pointers in
 * column order. The binary form holds neither names nor types, so data reads back correctly only
 * with the column order it was written in.
 */
#include "data/config/rows/BaseConfig.h"

#include <fmt/format.h>

#include "data/config/rows/BinaryFormat.h"
#include "engine/core/TypeInfo.h"

namespace Korvel {
namespace {

// Tries the Cell alternatives in turn until one matches the column's C++ type: a float column
// fails at index 0 (int) and returns at index 1.
template <size_t Index = 0>
BaseConfig::Cell CellOf(const BaseConfig& row, const engine::FieldInfo& column) {
  if constexpr (Index == std::variant_size_v<BaseConfig::Cell>) {
    throw engine::Error(fmt::format("{}.{} has a type that tables can't hold", row.Info().Path, column.name));
  } else {
    using Pointer = std::variant_alternative_t<Index, BaseConfig::Cell>;
    if (column.type->CppType() != typeid(std::remove_pointer_t<Pointer>)) return CellOf<Index + 1>(row, column);
    // The dynamic_cast yields the address of the whole derived row, whatever base the reference
    // has.
    return static_cast<Pointer>(column.In(dynamic_cast<const void*>(&row)));
  }
}

template <class Visit>
void ForEachCell(const BaseConfig& row, Visit visit) {
  for (const engine::FieldInfo& column : row.Info().Columns().Fields()) {
    std::visit([&](const auto* value) { visit(column.name, *value); }, CellOf(row, column));
  }
}

std::string Print(const auto& value) { return fmt::to_string(value); }
template <class T>
std::string Print(const engine::List<T>& values) {
  return fmt::to_string(fmt::join(values, "|"));
}

}  // namespace

void BaseConfig::Serialize(std::string_view data, int& position) {
  ForEachCell(*this, [&]<class T>(std::string_view, const T& value) {
    // Cells point to const, but Serialize is non-const and may write through them. If a read
    // throws, the columns before it keep their new values.
    const_cast<T&>(value) = Util::ReadValue<T>(data, position);
  });
}

void BaseConfig::Write(std::string& data) const {
  ForEachCell(*this, [&](std::string_view, const auto& value) { Util::WriteValue(data, value); });
}

std::string BaseConfig::ToString() const {
  std::string text;
  ForEachCell(*this, [&](std::string_view column, const auto& value) {
    // The separator precedes all columns but the first, and a list of 1 and 2 prints as 1|2.
    text += fmt::format("{}{}:{}", text.empty() ? "" : "\n ", column, Print(value));
  });
  return text;
}

// The cell points into this row, so it must not outlive it. An unknown column gives nullopt.
std::optional<BaseConfig::Cell> BaseConfig::FindCell(std::string_view column) const {
  const engine::FieldInfo* field = Info().Columns().FindField(column);
  return field ? std::optional(CellOf(*this, *field)) : std::nullopt;
}

}  // namespace Korvel
