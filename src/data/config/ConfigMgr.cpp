#include "data/config/ConfigMgr.h"

#include "engine/core/Log.h"

namespace Korvel {

const RowSet& ConfigMgr::Rows(const ConfigInfo& info) {
  const auto [entry, isNew] = m_allConfig.try_emplace(&info);
  // Loading may load another table, after which the iterator is stale but the set still stands.
  RowSet& rows = entry->second;
  if (isNew) rows.Load(info);
  return rows;
}

void ConfigMgr::LogMissingRow(std::string_view table, int id) {
  engine::Log::Missing("Korvel.{} 找不到配置表Id:{}", table, id);
}

}  // namespace Korvel
