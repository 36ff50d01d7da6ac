#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Sizes and places widgets. The one rule: on each axis a node has the length it was given or is stretched to; without
// either, it has the length that its row, column or grid assigns, or else that of its content. Only what changed is
// worked out again, once a frame.
namespace Layout {

// Something that bears on this node's size, or on its children's places, has changed.
void MarkDirty(Node& node);
// The same for a change of content, which a node of fixed size can ignore.
void ContentChanged(Node& node);
// Does all pending work now, so that sizes and positions can be read.
void Flush();
void RebuildNow(Node& node);

// Puts a node's top left corner at `corner`, counted from its parent's with y down, and keeps it at that size.
void Place(Node& node, Vec2 corner, Vec2 size);

float PreferredWidth(const Node& node);
float PreferredHeight(const Node& node, float width);

}  // namespace Layout

// Distances from the edges, written as one number, "x,y" or "left,top,right,bottom".
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};
ENGINE_DECLARE_TEXT_CODEC(Padding);

// How a row, column or grid treats one child. Templates set it with `grow` and `ignoreLayout`.
class LayoutItem : public Widget {
 public:
  static void Describe(Type<LayoutItem>& type);

  float grow = 0;  // the child's share of the room that the others leave
  bool ignoreLayout = false;
};

// `Auto` centres across a row and fills a column. `Stretch` spares children that were given a length, and pictures.
enum class Align { Auto, Start, Center, End, Stretch };
ENGINE_ENUM_NAMES(Align, Auto, Start, Center, End, Stretch)

enum class Justify { Start, Center, End, Between };
ENGINE_ENUM_NAMES(Justify, Start, Center, End, Between)

// Arranges its active children. `Start` is the left or the top.
class LayoutGroup : public Widget {
 public:
  static void Describe(Type<LayoutGroup>& type);

  virtual void Arrange() = 0;
  // Call after changing a field from code.
  void MarkDirty() { Layout::MarkDirty(GetNode()); }

  Padding padding;
  Justify justify = Justify::Start;

 protected:
  void OnEnable() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }
  void OnRectChanged() override;

  List<Node*> Members() const;
  // Where a run starts when `spare` is left over.
  float Lead(float spare) const;
};

// Children side by side, or one below the other.
class Stack : public LayoutGroup {
 public:
  static void Describe(Type<Stack>& type);

  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;
  void Arrange() override;

  float gap = 0;
  Align align = Align::Auto;

 protected:
  explicit Stack(int axis) : axis_(axis) {}

 private:
  float Gaps(int count) const { return gap * std::max(count - 1, 0); }
  bool Stretches(const Node& child) const;
  // The members' sizes within `room`; without a height, nothing grows or stretches vertically.
  List<Vec2> Sizes(const List<Node*>& members, float width, std::optional<float> height) const;
  void Share(const List<Node*>& members, List<Vec2>& sizes, float room) const;

  int axis_;
};

class Row : public Stack {
 public:
  Row() : Stack(0) {}
};

class Column : public Stack {
 public:
  Column() : Stack(1) {}
};

// Children in cells of one size, row by row. `justify` places each row.
class Grid : public LayoutGroup {
 public:
  static void Describe(Type<Grid>& type);

  std::optional<float> ContentWidth() const override;
  std::optional<float> ContentHeight(float width) const override;
  void Arrange() override;

  Vec2 cellSize{100};
  Vec2 gap;
  int columns = 0;  // 0 is as many as fit

 private:
  int ColumnsIn(float width) const;
  float Span(int cells, int axis) const { return cells * cellSize[axis] + std::max(cells - 1, 0) * gap[axis]; }
};

}  // namespace engine
