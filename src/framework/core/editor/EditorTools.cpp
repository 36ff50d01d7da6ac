/*
 * Builds paths for the authoring tools, reads files as text, puts a node and its descendants on
 * one layer, and spreads JSON over several lines.
 */
#include "framework/core/editor/EditorTools.h"

#include "engine/core/Content.h"
#include "engine/scene/Node.h"
#include "engine/services/DataFolder.h"

namespace Core::EditorTools {

std::string GetResPath(const std::string& fileName) { return std::string(basePath) + fileName; }

std::string getAppliactionPath() { return engine::DataFolder::Path().string(); }

std::string GetConfigPath(const std::string& fileName) { return getAppliactionPath() + "/Config/" + fileName; }

std::string load(const std::string& path) {
  try {
    return engine::Content::Read(path);
  } catch (const std::exception&) {
    // The caller cannot tell a failed read from an empty file.
    return "";
  }
}

std::string loadResFile(const std::string& fileName, bool isConfigPath) {
  return load(isConfigPath ? GetConfigPath(fileName) : GetResPath(fileName));
}

void SetLayer(engine::Node& node, int layer) {
  node.SetLayer(layer);
  for (engine::Node* child : node.ChildNodes()) SetLayer(*child, layer);
}

// For example, {"a":1,"b":2} becomes four lines: the opening brace, "a":1 with its comma, "b":2,
// and the closing brace.
std::string FormatJson(std::string_view json) {
  using engine::ReplaceAll;
  return ReplaceAll(ReplaceAll(ReplaceAll(json, "{", "{\n"), "}", "\n}"), ",", ",\n");
}

}  // namespace Core::EditorTools
