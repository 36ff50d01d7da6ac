#pragma once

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
    std::shared_ptr<const void>& table = tables_[&InfoOf<T>()];
    if (!table) table.reset(new BaseConfigTable<T>(load(InfoOf<T>())));
    return *static_cast<const BaseConfigTable<T>*>(table.get());
  }

 private:
  std::unordered_map<const ConfigInfo*, std::shared_ptr<const void>> tables_;
};

}  // namespace Korvel::Table
