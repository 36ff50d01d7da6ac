#pragma once

#include "data/config/ConfigData.h"
#include "framework/core/singletons/Singleton.h"

namespace Korvel {

// The tables by row class, each loaded on first request. A load that fails throws and is not repeated: the table then
// holds the rows that were read before the failure.
class ConfigMgr : public Singleton<ConfigMgr> {
 public:
  // Null when the table has no such row.
  template <class T>
  static engine::Ptr<const T> Get(int id) {
    return Instance().GetConfig<T>(id);
  }
  template <class T>
  static RowList<T> GetAll() {
    return Instance().GetAllConfig<T>();
  }
  // For callers that miss a row they need; lookups never log by themselves.
  template <class T>
  static void LogError(int id) {
    LogMissingRow(T::kName, id);
  }

  template <class T>
  engine::Ptr<const T> GetConfig(int id) {
    return Rows(InfoOf<T>()).template Get<T>(id);
  }
  // A new list on every call, in file order.
  template <class T>
  RowList<T> GetAllConfig() {
    return Rows(InfoOf<T>()).template ToList<T>();
  }
  // The first row, and all rows, with this `sub_id`.
  template <class T>
  engine::Ptr<const T> FindConfig(int fieldValue) {
    return GetAllConfig<T>().Find([&](auto row) { return row->sub_id == fieldValue; });
  }
  template <class T>
  RowList<T> FindConfigArray(int fieldValue) {
    return GetAllConfig<T>().Where([&](auto row) { return row->sub_id == fieldValue; });
  }
  template <class T>
  int GetConfigSize() {
    return Rows(InfoOf<T>()).Count();
  }
  template <class T>
  void LoadConfig() {
    Rows(InfoOf<T>());
  }
  // Reads the table afresh, past the cache.
  template <class T>
  static RowSet LoadConfigNoCache() {
    RowSet rows;
    rows.Read(InfoOf<T>(), ConfigData::Load(T::kName));
    return rows;
  }

  const RowSet& Rows(const ConfigInfo& info);

 private:
  static void LogMissingRow(std::string_view table, int id);

  std::unordered_map<const ConfigInfo*, RowSet> m_allConfig;
};

}  // namespace Korvel
