#include "framework/core/tools/Util.h"

#include "engine/scene/Scenes.h"

namespace Core::Util {

engine::Ref<engine::Node> FindOrCreate(std::string_view name, bool keepAcrossScenes) {
  engine::Ref<engine::Node> node = engine::Scenes::FindNode(name);
  if (!node) node = engine::Node::Create(std::string(name));
  if (keepAcrossScenes) node->KeepAcrossScenes();
  return node;
}

void ResetParent(engine::Node& node, engine::Ref<engine::Node> parent) {
  if (parent) node.SetParent(parent, false);
  node.SetLocalPosition(engine::Vec3(0));
  node.SetLocalEulerAngles(engine::Vec3(0));
  node.SetLocalScale(engine::Vec3(1));
}

}  // namespace Core::Util
