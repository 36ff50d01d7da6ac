#include "framework/assets/ResourceModule.h"

#include "engine/assets/AssetPackage.h"

namespace Core {

void ResourceModule::Describe(engine::Type<ResourceModule>& type) {
  type.Base<Component>()
      .Field("playMode", &ResourceModule::playMode)
      .Field("verifyLevel", &ResourceModule::verifyLevel)
      .Field("PackageName", &ResourceModule::PackageName)
      .Field("readWritePathType", &ResourceModule::readWritePathType)
      .Field("milliseconds", &ResourceModule::milliseconds)
      .Field("minUnloadUnusedAssetsInterval", &ResourceModule::minUnloadUnusedAssetsInterval)
      .Field("maxUnloadUnusedAssetsInterval", &ResourceModule::maxUnloadUnusedAssetsInterval)
      .Field("downloadingMaxNum", &ResourceModule::downloadingMaxNum)
      .Field("failedTryAgain", &ResourceModule::failedTryAgain)
      .Field("ApplicableGameVersion", &ResourceModule::ApplicableGameVersion)
      .Field("InternalResourceVersion", &ResourceModule::InternalResourceVersion);
}

void ResourceModule::SetBundleAssetConfig() const { engine::AssetPackage::Default().SetTimeSlice(milliseconds); }

}  // namespace Core
