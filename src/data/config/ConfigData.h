#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A table in its binary form: the row count, then the rows back to back.
struct ConfigData {
  // The exported table of that name, read once in a run. Throws when there is none.
  static const ConfigData& Load(std::string_view path);
  // Stands in for the exported table for the rest of this run. Call it before the table is first used.
  static void Provide(std::string_view path, ConfigData data);
  // Every table that does not match the manifest exported beside it, or whose rows do not fit its bytes, each logged
  // with the reason.
  static engine::List<std::string> FindDamaged();

  std::string Datas;
};

// The rows of one table, in file order and by id. The rows themselves last until the end of the run, whatever becomes
// of the set, so a pointer to one is always safe to keep.
class RowSet {
 public:
  // Adds the table's rows. A missing table is logged and thrown. So that a caller can keep what was readable, malformed
  // data throws only after the rows before it have been added.
  void Load(const ConfigInfo& info);
  // The same from bytes at hand. Of two rows with one id, the later is logged and dropped.
  void Read(const ConfigInfo& info, const ConfigData& data);

  int Count() const { return rows_.Count(); }
  // Reads the table's rows one by one. Throws std::out_of_range, naming the table, when its row count does not fit
  // its bytes, after the rows before the fault.
  static void ForEachRow(const ConfigInfo& info, const ConfigData& data,
                         const std::function<void(std::unique_ptr<BaseConfig>)>& take);

  template <class T>
  engine::Ptr<const T> Get(int id) const {
    return static_cast<const T*>(Find(id));
  }
  template <class T>
  RowList<T> ToList() const {
    RowList<T> list;
    for (const BaseConfig* row : rows_) list.push_back(static_cast<const T*>(row));
    return list;
  }

 private:
  const BaseConfig* Find(int id) const;

  engine::List<const BaseConfig*> rows_;
  std::unordered_map<int, const BaseConfig*> byId_;
};

}  // namespace Korvel
