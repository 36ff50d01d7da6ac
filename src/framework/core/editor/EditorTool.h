#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

// Editing operations on nodes, assets and templates.
namespace EditorTool {

using Asset = engine::Ref<engine::Object>;
using NodeRef = engine::Ref<engine::Node>;
using Path = std::string_view;

// Destroys at once the node's components of exactly that type.
void RemoveComponentHandler(engine::Node& node, const std::type_info& type);
// Destroys them at once, the last first.
void DestroyChildren(NodeRef node);
// Appends "/name" for the node and for each node above it.
void _getHierarchPathLoop(const engine::Node& node, std::string& path);

// The rest needs an editor. The game has none, so tools can call these without asking where they run.
inline void SetDirty(Asset) {}
inline Asset CreateAssetAtPath(Path, const std::type_info&) { return nullptr; }
inline void DeleteBuildFile(Path, bool /*isInSubFile*/) {}
inline bool SelectObjByPath(Path, bool /*activeObj*/, bool /*isFocus*/) { return false; }
inline bool SelectObj(Asset, bool /*activeObj*/, bool /*isFocus*/) { return false; }
inline bool IsAsset(Asset) { return false; }
inline bool IsInstance(Asset) { return false; }
template <class T>
void ResetComponent(T& /*target*/) {}
inline void SaveScene() {}

inline NodeRef ReplaceByTemplate(NodeRef, Path) { return nullptr; }
inline NodeRef ReplaceByTemplate(NodeRef, NodeRef /*source*/) { return nullptr; }
inline NodeRef LoadAndInstantiateTemplate(Path, bool /*createMissing*/ = false) { return nullptr; }
inline NodeRef LoadOrCreateTemplate(Path) { return nullptr; }
inline NodeRef LoadOrCreateTemplateContents(Path) { return nullptr; }
inline NodeRef SaveAsTemplate(NodeRef, Path) { return nullptr; }
inline std::optional<std::string> GetTemplatePath(NodeRef) { return std::nullopt; }
inline bool IsPartOfTemplate(NodeRef) { return false; }
inline bool IsEditingTemplate() { return false; }
inline bool IsTemplateAsset(NodeRef) { return false; }

}  // namespace EditorTool

// What is selected in an editor: in the game, nothing.
namespace EditorSelection {

template <class T>
engine::List<engine::Ref<T>> GetSelectObj(std::string_view /*fileType*/) {
  return {};
}
inline void activeSceneObject(EditorTool::NodeRef) {}

}  // namespace EditorSelection
