#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "framework/core/pools/IObjectPool.h"
#include "framework/util/scene/TransformExtension.h"

namespace Core {

// A pool whose idle items are the children of its own hidden node. `Item` is a component and an IObjectPool.
template <class Self, class Item>
class IRuntimeGoPool : public engine::Component {
 public:
  // The pool that woke last.
  static Self& Instance() { return *engine::PerRun<Slot>().instance; }

  // These two clear the caller's reference.
  void Push(engine::Ref<Item>& item) {
    const engine::Ref<Item> taken = std::exchange(item, nullptr);
    if (!taken) return;
    taken->OnRecycle();
    Push(taken->GetNode());
  }
  void Push(engine::Ref<engine::Node>& node) {
    const engine::Ref<engine::Node> taken = std::exchange(node, nullptr);
    if (!taken) return;
    if (const auto item = taken->GetComponent<Item>()) item->OnRecycle();
    Push(*taken);
  }
  // Parks the node without telling its item.
  void Push(engine::Node& node) {
    engine::Guard("IRuntimeGoPool Push", [&] { TransformExtension::ResetParent(node, GetNode()); });
  }

  // The item keeps its own active flag.
  engine::Ref<Item> Pop(engine::Ref<engine::Node> parent) {
    const int idle = GetNode().ChildCount();
    const engine::Ref<Item> item = idle == 0 ? CreateItem() : GetNode().Child(idle - 1)->template GetComponent<Item>();
    engine::Node& node = item->GetNode();
    node.SetParent(parent);
    TransformExtension::ResetParent(node, parent);
    node.SetEulerAngles({});
    return item;
  }
  engine::Ref<engine::Node> PopGo(engine::Ref<engine::Node> parent) { return Pop(parent)->GetNode(); }

 protected:
  void Awake() override {
    engine::PerRun<Slot>().instance = static_cast<Self*>(this);
    GetNode().SetActive(false);
  }
  virtual engine::Ref<Item> CreateItem() = 0;

 private:
  struct Slot {
    engine::Ref<Self> instance;
  };
};

}  // namespace Core
