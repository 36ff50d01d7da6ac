#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "data/config/ConfigData.h"

namespace Korvel::Table {

// One table with its row class known: rows by id, and the list of them in file order.
template <class T>
class BaseConfigTable {
 public:
  explicit BaseConfigTable(RowSet rows) : _dataList(rows.ToList<T>()), _dataMap(std::move(rows)) {}

  // Null when the table has no such row.
  engine::Ptr<const T> Get(int key) const { return _dataMap.Get<T>(key); }
  engine::Ptr<const T> operator[](int key) const { return Get(key); }
  const RowList<T>& DataList() const { return _dataList; }

 private:
  RowList<T> _dataList;
  RowSet _dataMap;
};

// At most one typed table for each row class, made on first request.
class TableCache {
 public:
  // When `load` throws, nothing is kept and the next request tries again.
  template <class T>
  const BaseConfigTable<T>& Get(RowSet (*load)(const ConfigInfo&)) {
    // Tables are asked for many times a frame: each row class has a place of its own in every cache, found without
    // a look-up.
    static const size_t slot = NextSlot();
    if (tables_.size() <= slot) tables_.resize(slot + 1);
    std::shared_ptr<const void>& table = tables_[slot];
    if (!table) table.reset(new BaseConfigTable<T>(load(InfoOf<T>())));
    return *static_cast<const BaseConfigTable<T>*>(table.get());
  }

 private:
  static size_t NextSlot() {
    static size_t slots = 0;
    return slots++;
  }

  std::vector<std::shared_ptr<const void>> tables_;
};

}  // namespace Korvel::Table
