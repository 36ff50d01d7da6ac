/*
 * Looks a node up by name, creates one when none is found, and can mark either to outlive scene
 * changes.
 */
#include "framework/core/tools/Util.h"

#include "engine/scene/Scenes.h"

namespace Core::Util {

engine::Ref<engine::Node> FindOrCreate(std::string_view name, bool keepAcrossScenes) {
  engine::Ref<engine::Node> node = engine::Scenes::FindNode(name);
  if (!node) node = engine::Node::Create(std::string(name));
  if (keepAcrossScenes) node->KeepAcrossScenes();
  return node;
}

}  // namespace Core::Util
