/*
 * Generates one getter per table from a macro; each passes the same Load, which fills a fresh
 * RowSet, to the shared TableCache.
 */
#include "data/config/ConfigTables.h"

#include "engine/core/PerRun.h"

namespace Korvel::Table {
namespace {

RowSet Load(const ConfigInfo& info) {
  RowSet rows;
  rows.Load(info);
  return rows;
}

}  // namespace

#define DEFINE_GETTER(Row) \
  const Row##Table& ConfigTables::Row() { return tables_.Get<Korvel::Row>(&Load); }
BISTRO_FOR_EACH_TABLE(DEFINE_GETTER)

}  // namespace Korvel::Table

Korvel::Table::ConfigTables& game::cfg() { return engine::PerRun<Korvel::Table::ConfigTables>(); }
