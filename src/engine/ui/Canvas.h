#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

namespace engine {

// Draws the widgets below it in hierarchy order. A canvas with none above it is a root: it puts itself over the whole
// screen in the interface's space, and is drawn among the other roots by its sorting order. A nested canvas that
// overrides the sorting is drawn after the rest of its root, by its own order.
class Canvas : public Renderer {
 public:
  // One thing that shows: a widget, or a renderer such as particles that stands among them.
  struct Item {
    Widget* widget = nullptr;
    Renderer* renderer = nullptr;
    WidgetContext context;
  };

  static void Describe(Type<Canvas>& type);

  // Everything that the interface shows, from back to front.
  static std::vector<Item> AllItems();
  // The same in a list that keeps its room from one call to the next.
  static void AllItems(std::vector<Item>& items);

  bool OverridesSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrideSorting) { overrideSorting_ = overrideSorting; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }
  bool IsRoot() const;

  Rect WorldBounds() const override;
  void Draw(DrawList& list) override;
  bool DrawsChildren() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Collect(std::vector<Item>& items) const;

  bool overrideSorting_ = false;
};

}  // namespace engine
