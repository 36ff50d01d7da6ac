#include "data/config/ConfigData.h"

#include <map>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/BinaryFormat.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/RegionRows.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Korvel {
namespace {

struct Loaded {
  std::map<std::string, ConfigData, std::less<>> tables;
  std::vector<std::unique_ptr<const BaseConfig>> rows;
};

// The one column that refers to other rows.
void LinkFacilities(BaseConfig& row) {
  if (auto* area = dynamic_cast<AreaConfig*>(&row)) {
    area->facilityConfig = ConfigMgr::Instance().FindConfigArray<FacilityConfig>(area->facilitySubId);
  }
}

}  // namespace

const ConfigData& ConfigData::Load(std::string_view path) {
  auto& tables = engine::PerRun<Loaded>().tables;
  if (const auto found = tables.find(path); found != tables.end()) return found->second;
  const auto file = engine::Content::Find("tables", path);
  if (!file) throw engine::Error(fmt::format("the table {} is missing", path));
  return tables.emplace(path, ConfigData{engine::Content::Read(*file)}).first->second;
}

void ConfigData::Provide(std::string_view path, ConfigData data) {
  engine::PerRun<Loaded>().tables[std::string(path)] = std::move(data);
}

void RowSet::Load(const ConfigInfo& info) {
  const ConfigData* data = nullptr;
  try {
    data = &ConfigData::Load(info.Path);
  } catch (const std::exception& error) {
    engine::Log::Missing("{}", error.what());
    throw;
  }
  Read(info, *data);
}

void RowSet::Read(const ConfigInfo& info, const ConfigData& data) {
  int position = 0;
  for (int left = Util::ReadIntU(data.Datas, position); left > 0; --left) {
    std::unique_ptr<BaseConfig> row = info.Create();
    row->Serialize(data.Datas, position);
    LinkFacilities(*row);
    if (!byId_.emplace(row->id, row.get()).second) {
      engine::Log::Error("存在重复配置:{}", row->ToString());
      continue;
    }
    rows_.push_back(row.get());
    engine::PerRun<Loaded>().rows.push_back(std::move(row));
  }
}

const BaseConfig* RowSet::Find(int id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

}  // namespace Korvel
