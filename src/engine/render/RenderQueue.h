#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawList;
class IsoObject;
class Node;
class Renderer;
class Sortable;
class TileRenderer;

// The renderers of all scenes as they stand now, gathered once for every camera that draws this frame.
class RenderQueue {
 public:
  RenderQueue();

  // Draws, back to front, what lies in the list's view on the node layers of the mask.
  void Draw(DrawList& list, uint32_t layerMask) const;

 private:
  // A renderer, or a group of items.
  struct Item {
    const Sortable* sortable = nullptr;
    Renderer* renderer = nullptr;
    const IsoObject* iso = nullptr;
    Rect bounds;
    std::vector<Item> members;
  };

  void Gather(const Node& node, Item& group);
  void Add(Item item, Item& group);
  static std::vector<const Item*> SortedMembers(const Item& group, const Rect& view);
  static void DrawMembers(const Item& group, DrawList& list, uint32_t layerMask);

  Item all_;
  std::vector<TileRenderer*> tiles_;
};

}  // namespace engine
