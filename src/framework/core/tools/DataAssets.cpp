/*
 * Loads a settings record by bare file name, leaving the record untouched when no file is found.
 */
#include "framework/core/tools/DataAssets.h"

#include "engine/core/Content.h"
#include "engine/scene/Templates.h"

bool DataAssetTool::ReadAsset(const std::string& path, const engine::TypeInfo& type, void* record) {
  // A path of "Assets/Audio.asset" looks for "Audio".
  const auto file = engine::Content::Find("settings", std::filesystem::path(path).stem().string());
  if (file) engine::Templates::ReadRecord(*file, type, record);
  return file.has_value();
}
