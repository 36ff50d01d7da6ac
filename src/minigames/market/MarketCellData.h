#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"

// One good in a stack on the market board: a CommodityConfig id, 0 for a blank.
class MarketItemData {
 public:
  MarketItemData() = default;
  explicit MarketItemData(int itemId) : id(itemId) {}

  int num = 0;
  int id = 0;

  bool IsNoon() const { return id == 0; }
  void SetId(int itemId) { id = itemId; }
};

// The stack of goods in one cell; element 0 is the front, the one that shows and can be picked.
class MarketCellData {
 public:
  using Item = engine::Shared<MarketItemData>;

  engine::List<Item> items;
  int pos = 0;
  // The front came off and the next good moved up; the cell view plays that once and clears the flag.
  bool isMove = false;

  int ItemCount() const { return items.Count(); }
  Item GetLastOneItem() const { return GetItem(0); }
  Item GetSecondLastItem() const { return GetItem(1); }
  Item GetItem(int index) const { return items.HasIndex(index) ? items[index] : Item{}; }
  // At the back of the stack.
  void AddItemData(Item item) { items.push_back(std::move(item)); }
  // A blank front takes the item's id and a good stays; an empty stack takes the item itself.
  void AddItemUpData(const Item& item);
  // A stack of one keeps its item as a blank; a longer one drops its front, and the next comes forward.
  void RemoveLastItem();
};
