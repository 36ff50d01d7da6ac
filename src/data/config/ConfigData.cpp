/*
 * Turns the bytes of exported tables into row objects and keeps the rows for the run. RowSet::Load
 * asks ConfigData::Load for the bytes, which come from the cache or from a file checked against
 * its folder's manifest; Read then builds the rows through ForEachRow, links them and indexes them
 * by id. The per-run Loaded owns bytes, manifests and rows, while a RowSet holds plain pointers to
 * the rows. Provide has to come before a table's first load, since rows already built are not
 * rebuilt.
 */
#include "data/config/ConfigData.h"

#include <map>
#include <set>
#include <string>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/BinaryFormat.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/RegionRows.h"
#include "data/config/rows/TableManifest.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Korvel {
namespace {

struct Loaded {
  // The bytes of a table read from its file stay only until its rows are read; those provided stay for the run.
  std::map<std::string, ConfigData, std::less<>> tables;
  // Paths set through Provide, which RowSet::Load must not erase, or the next load would go back
  // to the file.
  std::set<std::string, std::less<>> provided;
  // Owns the rows that RowSet points to. Growth moves the unique_ptrs, not the rows, so those
  // pointers hold.
  std::vector<std::unique_ptr<const BaseConfig>> rows;
  // The manifests of the folders that tables came from; nothing for a folder without one.
  std::map<std::filesystem::path, std::optional<TableManifest>> manifests;
};

// Throws, naming the table, when the manifest beside it lists other bytes.
void CheckAgainstManifest(std::string_view path, const std::filesystem::path& file, std::string_view bytes) {
  auto& manifests = engine::PerRun<Loaded>().manifests;
  const std::filesystem::path folder = file.parent_path();
  // An absent manifest is stored as an empty optional, so a folder is looked at once, not for each
  // table.
  if (!manifests.contains(folder)) manifests[folder] = TableManifest::ReadFrom(folder);
  const std::optional<TableManifest>& manifest = manifests[folder];
  if (!manifest) return;
  if (const std::string mismatch = manifest->Mismatch(file.filename().string(), bytes); !mismatch.empty())
    throw engine::Error(fmt::format("the table {} is damaged: {}", path, mismatch));
}

// The one column that refers to other rows.
void LinkFacilities(BaseConfig& row) {
  // The lookup may load the facility table while the area table is still being read, and a failure
  // there ends the area read as well.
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
  std::string bytes = engine::Content::Read(*file);
  // Checked before it is cached, so damaged bytes throw again on the next request instead of being
  // served.
  CheckAgainstManifest(path, *file, bytes);
  return tables.emplace(path, ConfigData{std::move(bytes)}).first->second;
}

engine::List<std::string> ConfigData::FindDamaged() {
  engine::List<std::string> damaged;
  for (const ConfigInfo& info : AllConfigInfos()) {
    try {
      // The rows are discarded at once: parsing them is the test.
      RowSet::ForEachRow(info, Load(info.Path), [](std::unique_ptr<BaseConfig>) {});
    } catch (const std::exception& error) {
      engine::Log::Error("{}", error.what());
      damaged.push_back(std::string(info.Path));
    }
  }
  return damaged;
}

void ConfigData::Provide(std::string_view path, ConfigData data) {
  Loaded& loaded = engine::PerRun<Loaded>();
  loaded.tables[std::string(path)] = std::move(data);
  loaded.provided.emplace(path);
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
  // The rows keep what they need; the file is read again should anything ask for its bytes.
  Loaded& loaded = engine::PerRun<Loaded>();
  if (!loaded.provided.contains(info.Path)) loaded.tables.erase(std::string(info.Path));
}

void RowSet::Read(const ConfigInfo& info, const ConfigData& data) {
  ForEachRow(info, data, [&](std::unique_ptr<BaseConfig> row) {
    LinkFacilities(*row);
    // emplace keeps the earlier row on a repeated id; the later one is freed when the callback
    // returns.
    if (!byId_.emplace(row->id, row.get()).second) {
      engine::Log::Error("存在重复配置:{}", row->ToString());
      return;
    }
    rows_.push_back(row.get());
    engine::PerRun<Loaded>().rows.push_back(std::move(row));
  });
}

void RowSet::ForEachRow(const ConfigInfo& info, const ConfigData& data,
                        const std::function<void(std::unique_ptr<BaseConfig>)>& take) {
  int position = 0;
  // With a four-byte int, 40 bytes allow a count of at most 10, so a damaged count can fail before
  // a row is created.
  const int count = Util::ReadIntU(data.Datas, position);
  // A row takes at least its id.
  if (count < 0 || count > static_cast<int>(data.Datas.size() / sizeof(int)))
    throw std::out_of_range(fmt::format("the table {} claims {} rows, which its bytes cannot hold", info.Path, count));
  for (int left = count; left > 0; --left) {
    std::unique_ptr<BaseConfig> row = info.Create();
    row->Serialize(data.Datas, position);
    take(std::move(row));
  }
  // The rows have all been handed over by now, so the caller has them even when this throws.
  if (position != static_cast<int>(data.Datas.size())) {
    throw std::out_of_range(
        fmt::format("the table {} has {} bytes after its {} rows", info.Path, data.Datas.size() - position, count));
  }
}

const BaseConfig* RowSet::Find(int id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

}  // namespace Korvel
