#pragma once

#include "engine/core/Delegate.h"
#include "framework/core/pools/UObjectPool.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
struct ListCell;
}

// The base of the cells that lists fill. Its place is -1 until a list has given it one.
class ListItemCell : public UIBind {
 public:
  // The cell in an entry of a scrolling list, told of its place there.
  static engine::Ref<ListItemCell> Of(const engine::ListCell& entry);

  virtual void OnItemRender() {}

  int row = -1;
  int col = -1;
  int index = -1;
};

using ListItemRenderer = engine::Delegate<void(int index, engine::Ref<ListItemCell> cell)>;

// Copies of a template that are shown while they are handed out, in the order they were.
template <class T>
class ShownCopies : private Korvel::UObjectPool<T> {
 public:
  // Hides the template; later calls do nothing.
  void Init(engine::Ref<T> source) {
    if (!this->Template()) this->CreatePool(source);
  }
  engine::Ref<T> Add() {
    const engine::Ref<T> copy = this->Spawn();
    this->NodeOf(copy).SetActive(true);
    return copy;
  }
  void Remove(engine::Ref<T> copy) {
    if (this->Recycle(copy)) this->NodeOf(copy).SetActive(false);
  }
  void Clear() {
    while (!Items().empty() && Items().front()) Remove(Items().front());
  }
  const engine::List<engine::Ref<T>>& Items() const { return this->Used(); }
};

// A counted number of cells of any kind, filled by a callback.
class ItemGroup : public UIBind {
 public:
  static void Describe(engine::Type<ItemGroup>& type);

  void SetData(int count, ListItemRenderer onItemRender = {});
  void UpdateView();
  void ClearDishess() { cells_.Clear(); }
  const engine::List<engine::Ref<ListItemCell>>& ItemList() const { return cells_.Items(); }

 protected:
  void Awake() override { cells_.Init(itemUI); }

 private:
  engine::Ref<ListItemCell> itemUI;
  ShownCopies<ListItemCell> cells_;
  ListItemRenderer _onItemRender;
  int _itemCount = 0;
};

class ObjectPosUIBind : public UIBind {};

// A row of position markers.
class ObjectPosViewUI : public UIBind {
 public:
  static void Describe(engine::Type<ObjectPosViewUI>& type);

  void OnShow(int count, const engine::Delegate<void(int index, engine::Ref<ObjectPosUIBind>)>& fill = {});

 protected:
  void Awake() override { units.Init(unitTemplate); }

 private:
  engine::Ref<ObjectPosUIBind> unitTemplate;
  ShownCopies<ObjectPosUIBind> units;
};
