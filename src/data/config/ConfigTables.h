#pragma once

#include "data/config/BaseConfigTable.h"
#include "data/config/rows/AllRows.h"
#include "framework/core/Game.h"

namespace Korvel::Table {

#define BISTRO_TABLE_ALIAS(Row) using Row##Table = BaseConfigTable<Korvel::Row>;
BISTRO_FOR_EACH_TABLE(BISTRO_TABLE_ALIAS)
#undef BISTRO_TABLE_ALIAS

// Typed access to every table, as in `game::cfg().ItemConfig()[id]`. A table is loaded on first use, with rows of its
// own, apart from those of ConfigMgr. A load that fails throws, and the next use tries again.
class ConfigTables {
 public:
#define BISTRO_TABLE_GETTER(Row) const Row##Table& Row();
  BISTRO_FOR_EACH_TABLE(BISTRO_TABLE_GETTER)
#undef BISTRO_TABLE_GETTER

 private:
  TableCache tables_;
};

}  // namespace Korvel::Table
