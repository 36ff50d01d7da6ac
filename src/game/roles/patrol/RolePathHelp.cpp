/*
 * Turns the path column of each passer-by row into a list of points, on the first request.
 */
#include "game/roles/patrol/RolePathHelp.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/CustomerRows.h"

void RolePathHelp::Init() {
  if (std::exchange(isInit, true)) return;
  for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::CustomerPassbyConfig>()) {
    RolePath& path = map[row->id];
    // Values are read as pairs of x and y. Five values give two points, and the odd last one is
    // dropped.
    for (int i = 0; i + 1 < row->path.Count(); i += 2)
      path.emplace_back(engine::Vec3(row->path[i], row->path[i + 1], 0));
  }
}

engine::Ptr<const RolePath> RolePathHelp::GetPath(int pathId) {
  Init();
  return map.Find(pathId);
}
