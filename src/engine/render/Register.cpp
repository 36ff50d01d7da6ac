/*
 * Registers this folder's component types with the engine, each under a name of its own.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/IsoObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileRenderer.h"
#include "engine/render/WorldText.h"

void RegisterEngineRender() {
  using namespace engine;
  Register<Camera>("Camera");
  Register<CameraBrain>("CameraBrain");
  Register<IsoObject>("IsoObject");
  Register<IsoWorld>("IsoWorld");
  Register<LineRenderer>("LineRenderer");
  Register<ParticleSystem>("ParticleSystem");
  Register<SortingGroup>("SortingGroup");
  // This name and that of TileRenderer differ from their class names, so a search for the class
  // will not find uses of the registered name.
  Register<SpriteRenderer>("Sprite");
  Register<TileRenderer>("Tiles");
  Register<VirtualCamera>("VirtualCamera");
  Register<WorldText>("WorldText");
}
