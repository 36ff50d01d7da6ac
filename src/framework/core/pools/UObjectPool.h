#pragma once

#include "engine/scene/Node.h"
#include "framework/util/scene/TransformExtension.h"

namespace Korvel {

// The bookkeeping of a pool of copies of one node. `T` is that node, or a component on it.
template <class T>
class CopyPool {
 public:
  using Item = engine::Ref<T>;

  Item Template() const { return template_; }
  // The copies that are handed out, oldest first.
  const engine::List<Item>& Used() const { return usedPool; }
  int FreeCount() const { return freePool.Count(); }

 protected:
  static engine::Node& NodeOf(const Item& item) {
    if constexpr (std::is_same_v<T, engine::Node>) {
      return *item;
    } else {
      return item->GetNode();
    }
  }

  static void DestroyCopies(engine::List<Item>& copies) {
    for (const Item& copy : std::exchange(copies, {})) {
      if (copy) NodeOf(copy).Destroy();
    }
  }

  engine::Ref<engine::Node> CopyParent() const { return parent ? parent : NodeOf(template_).Parent(); }

  Item MakeCopy() const {
    const engine::Ref<engine::Node> copy = NodeOf(template_).Clone(CopyParent());
    if constexpr (std::is_same_v<T, engine::Node>) {
      return copy;
    } else {
      return copy->GetComponent<T>();
    }
  }

  Item TakeOldestFree() {
    const Item copy = freePool.front();
    freePool.RemoveAt(0);
    return copy;
  }

  // Moves a handed-out copy to the idle ones; any other is reported and refused.
  bool TakeBack(Item copy) {
    if (!copy || !usedPool.Remove(copy)) {
      engine::Log::Error("{} not belong to pool!", copy ? NodeOf(copy).Name() : "null");
      return false;
    }
    freePool.push_back(copy);
    return true;
  }

  void DestroyUsedCopy(Item copy) {
    if (copy && usedPool.Remove(copy)) NodeOf(copy).Destroy();
  }

  Item template_;
  engine::Ref<engine::Node> parent;
  engine::List<Item> freePool;
  engine::List<Item> usedPool;
};

// Copies of a template widget. The pool never shows or hides one: its owner does, in Spawned and Recycled.
template <class T>
class UObjectPool : public CopyPool<T> {
 public:
  using Item = engine::Ref<T>;

  // Makes `count` idle copies, then hides the template. Copies go under `copyParent`, or beside the template.
  void CreatePool(Item source, int count = 0, engine::Ref<engine::Node> copyParent = {}) {
    if (!source) return;
    if (this->template_) return engine::Log::Error("{} has already been created!", this->NodeOf(source).Name());
    this->parent = copyParent;
    this->template_ = source;
    for (int i = 0; i < count; ++i) BuildSceneObject();
    this->NodeOf(source).SetActive(false);
  }

  Item Spawn() {
    Item copy;
    while (!copy) {
      if (this->freePool.empty()) BuildSceneObject();
      copy = this->TakeOldestFree();
    }
    this->usedPool.push_back(copy);
    Spawned.Invoke(copy);
    return copy;
  }

  bool Recycle(Item copy) {
    if (!this->TakeBack(copy)) return false;
    Recycled.Invoke(copy);
    return true;
  }

  // Destroys the idle copies and, with `force`, those that are handed out.
  void Destroy(bool force = false) {
    if (force) this->DestroyCopies(this->usedPool);
    this->DestroyCopies(this->freePool);
  }
  void Destroy(Item copy) { this->DestroyUsedCopy(copy); }
  void Destroy(T* copy) { this->DestroyUsedCopy(copy); }  // or a pointer would pass for `force`

  // Makes one idle copy.
  void BuildSceneObject() {
    const Item copy = this->MakeCopy();
    this->freePool.push_back(copy);
    Builded.Invoke(copy);
  }

  engine::Signal<Item> Spawned;
  engine::Signal<Item> Recycled;
  engine::Signal<Item> Builded;
};

namespace Pool {

// Copies of a template component, hidden when they come back. Showing one is left to its user.
template <class T>
class UObjectPool : public CopyPool<T> {
 public:
  using Item = engine::Ref<T>;

  virtual ~UObjectPool() = default;

  // Hides the template. Copies go under `copyParent`, or beside the template.
  virtual void Init(engine::Ref<engine::Component> source, engine::Ref<engine::Node> copyParent = {}) {
    const Item typed = source.As<T>();
    if (!typed) return;
    if (this->template_) return engine::Log::Error("{}has already been created!", typed->GetNode().Name());
    this->parent = copyParent;
    this->template_ = typed;
    typed->GetNode().SetActive(false);
  }
  const std::type_info& ItemType() const { return typeid(*this->template_); }

  Item Pop() {
    const Item copy = this->freePool.empty() ? CreateObject() : Reuse();
    this->usedPool.push_back(copy);
    return copy;
  }
  Item CreateObject() { return this->MakeCopy(); }

  bool Push(Item copy) {
    if (!this->TakeBack(copy)) return false;
    copy->GetNode().SetActive(false);
    return true;
  }
  virtual void PushAllUsed() {
    for (const Item& copy : engine::List<Item>(this->usedPool)) {
      if (copy && this->usedPool.Contains(copy)) Push(copy);
    }
    this->usedPool.clear();
  }

  void DestroyUsed() { this->DestroyCopies(this->usedPool); }
  virtual void DestroyFree() { this->DestroyCopies(this->freePool); }
  virtual void Destroy() {
    DestroyUsed();
    DestroyFree();
  }
  void Destroy(Item copy) { this->DestroyUsedCopy(copy); }

 private:
  Item Reuse() {
    const Item copy = this->TakeOldestFree();
    TransformExtension::ResetParent(copy->GetNode(), this->CopyParent());
    return copy;
  }
};

}  // namespace Pool
}  // namespace Korvel
