#pragma once

#include "engine/scene/Node.h"

// Searching and normalising hierarchies. Searches go depth first, begin with the given node and include inactive ones.
namespace Korvel::SceneObjectUtility {

using engine::Node;
using engine::Ref;

Ref<Node> FindChildByName(Node& trans, std::string_view name);
// Refills `list` with the nodes of that name, without looking below a match.
void FindAllChild(Node& t, engine::List<Ref<Node>>& list, std::string_view name);
// Refills `list` with the node and all below it.
void GetAllChild(Node& tran, engine::List<Ref<Node>>& list);

// Resets the local placement; an interface node also comes to fill its parent.
void Normalize(Node& node);
// Of the node and all below it.
void ChangeLayer(Node& node, int layer);

template <class T>
Ref<T> AddMissingComponent(Node& go) {
  return go.GetOrAddComponent<T>();
}

template <class T>
Ref<T> AddMissingComponent(engine::Component& com) {
  return com.GetNode().GetOrAddComponent<T>();
}

}  // namespace Korvel::SceneObjectUtility
