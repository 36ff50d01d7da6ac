#include "framework/assets/AssetRef.h"
#include "framework/assets/ResourceModule.h"
#include "framework/assets/SceneObjectLoader.h"

void RegisterFrameworkAssets() {
  engine::Register<Core::AssetRef>("Core.AssetRef");
  engine::Register<Core::AudioRef>("Core.AudioRef");
  engine::Register<Core::SceneObjectRef>("Core.SceneObjectRef");
  engine::Register<Core::TextureRef>("Core.TextureRef");
  engine::Register<Core::ResourceModule>("Core.ResourceModule");
  engine::Register<SceneObjectLoader>("SceneObjectLoader");
}
