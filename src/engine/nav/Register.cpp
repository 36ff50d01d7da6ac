/*
 * Makes the navigation components known to the engine, each under a string equal to its class
 * name.
 */
#include "engine/nav/Collider.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/PathGraph.h"

void RegisterEngineNav() {
  using namespace engine;
  Register<BoxCollider>("BoxCollider");
  Register<PathAgent>("PathAgent");
  Register<PathGraph>("PathGraph");
  Register<PolygonCollider>("PolygonCollider");
  Register<TileCollider>("TileCollider");
}
