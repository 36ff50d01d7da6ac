/*
 * Collects the nodes whose layout has changed and settles them together in the Layout phase. A
 * change climbs to the topmost group that arranges the node, and that top is queued. Flushing
 * sizes the top to its content, then lets each group place its children, from the outside in.
 * Sizes are asked for in the other direction: a group's wish is built from its children's, down to
 * widgets such as labels. Width is settled before height throughout, because the height of wrapped
 * text depends on it.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Cast.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

// Far more rounds than nested layouts need; only sizes that chase each other reach it.
constexpr int kMaxRounds = 32;

// The work waiting for the next flush. Constructing it is what hooks Flush into the Layout phase.
struct Pending {
  Pending() { Loop::On(Phase::Layout).Add(&Layout::Flush); }

  List<Ref<Node>> nodes;
  // Keeps Flush from nesting, and tells groups that a change of their rectangle comes from layout
  // itself.
  bool flushing = false;
};

// A disabled component counts as absent, so switching a group off frees its children from it.
template <class T>
T* Enabled(const Node& node) {
  T* component = node.GetComponent<T>().Get();
  return component && component->IsEnabled() ? component : nullptr;
}

bool IsArranged(const Node& node) {
  const LayoutItem* item = Enabled<LayoutItem>(node);
  return node.ParentNode() && Enabled<LayoutGroup>(*node.ParentNode()) && !(item && item->ignoreLayout);
}

float GrowOf(const Node& node) {
  const LayoutItem* item = Enabled<LayoutItem>(node);
  return item ? item->grow : 0;
}

// A layout group speaks for its node; otherwise the first widget that has a wish does.
template <class Ask>
std::optional<float> AskContent(const Node& node, Ask ask) {
  if (const LayoutGroup* group = Enabled<LayoutGroup>(node)) return ask(*group);
  for (const auto& component : node.Components()) {
    const auto* widget = CachedCast<const Widget>(component.get());
    // A widget without a wish on this axis passes the question on to the next component.
    if (const auto length = widget ? ask(*widget) : std::nullopt) return length;
  }
  return std::nullopt;
}

void Enqueue(Node& node) {
  List<Ref<Node>>& nodes = PerRun<Pending>().nodes;
  // One entry is enough however many changes a node reports, since flushing reads its state as it
  // is then.
  if (!nodes.Contains(&node)) nodes.emplace_back(node);
}

void FitToContent(Node& node) {
  RectTransform& rect = *node.GetRect();
  Vec2 delta = rect.SizeDelta();
  if (!rect.IsStretched(0)) delta.x = Layout::PreferredWidth(node);
  // On a stretched axis the delta is not the length, so the height is asked for at the rectangle's
  // real width.
  if (!rect.IsStretched(1)) delta.y = Layout::PreferredHeight(node, rect.IsStretched(0) ? rect.Size().x : delta.x);
  rect.Drive(delta);
}

// A group arranges before its children do, because they lay out their own content within the sizes
// it gives them. The descent ends at nodes without an enabled group and skips children that ignore
// layout.
void ArrangeSubtree(Node& node) {
  LayoutGroup* group = Enabled<LayoutGroup>(node);
  if (!group) return;
  group->Arrange();
  for (const Ref<Node>& child : node.Children()) {
    if (child && child->IsActiveSelf() && IsArranged(*child)) ArrangeSubtree(*child);
  }
}

}  // namespace

void Layout::MarkDirty(Node& node) {
  // A change deep inside can alter the size of every group around it, so a label in a row in a
  // column queues the column.
  Node* top = &node;
  while (IsArranged(*top)) top = top->ParentNode();
  if (top->IsActiveInHierarchy()) Enqueue(*top);
}

// One open axis is enough: a label with a given width and an open height still has to report. The
// node must have a rectangle.
void Layout::ContentChanged(Node& node) {
  const RectTransform& rect = *node.GetRect();
  const auto isOpen = [&](int axis) { return !rect.GivenLength(axis) && !rect.IsStretched(axis); };
  if (node.IsActiveInHierarchy() && (isOpen(0) || isOpen(1))) MarkDirty(node);
}

void Layout::Flush() {
  Pending& pending = PerRun<Pending>();
  if (std::exchange(pending.flushing, true)) return;
  for (int round = 0; round < kMaxRounds && !pending.nodes.empty(); ++round) {
    // The list is swapped out first, so nodes queued while this round runs fall to the next one.
    // Whatever remains after the last round stays queued for a later flush.
    for (const Ref<Node>& node : std::exchange(pending.nodes, {})) {
      if (!node || !node->GetRect()) continue;
      Guard("Layout", [&] {
        // A node put somewhere by Place, such as a list's cell, keeps the size it got there
        // although no group arranges it. Its own children are still arranged.
        if (!IsArranged(*node) && !node->GetRect()->isPlaced) FitToContent(*node);
        ArrangeSubtree(*node);
      });
    }
  }
  pending.flushing = false;
}

void Layout::RebuildNow(Node& node) {
  MarkDirty(node);
  // Called during a flush, this returns at once and the node waits for the next round, so its
  // sizes cannot be relied on yet.
  Flush();
}

// A given length wins over the content's wish, and without either the present width stands.
float Layout::PreferredWidth(const Node& node) {
  const RectTransform& rect = *node.GetRect();
  if (const auto given = rect.GivenLength(0)) return *given;
  return AskContent(node, [](const Widget& widget) { return widget.ContentWidth(); }).value_or(rect.Size().x);
}

float Layout::PreferredHeight(const Node& node, float width) {
  const RectTransform& rect = *node.GetRect();
  if (const auto given = rect.GivenLength(1)) return *given;
  return AskContent(node, [width](const Widget& widget) { return widget.ContentHeight(width); })
      .value_or(rect.Size().y);
}

Padding TextCodec<Padding>::Parse(std::string_view text) {
  const auto numbers = ParseNumbers(text);
  const size_t count = numbers.size();
  // Checked before the remainders below, which would divide by zero for an empty list.
  if (count != 1 && count != 2 && count != 4) throw Error("one, two or four numbers belong here");
  // The remainder repeats short forms: "4,8" gives left 4, top 8, right 4, bottom 8, and a single
  // number goes to all four sides.
  return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

std::string TextCodec<Padding>::Print(const Padding& value) {
  return fmt::format("{},{},{},{}", value.left, value.top, value.right, value.bottom);
}

void LayoutItem::Describe(Type<LayoutItem>& type) {
  type.Base<Widget>().Field("grow", &LayoutItem::grow).Field("ignoreLayout", &LayoutItem::ignoreLayout);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Base<Widget>().AsNode().Field("padding", &LayoutGroup::padding).Field("justify", &LayoutGroup::justify);
}

// When its own group resized it, that group is about to arrange it anyway.
void LayoutGroup::OnRectChanged() {
  if (!PerRun<Pending>().flushing || !IsArranged(GetNode())) MarkDirty();
}

List<Node*> LayoutGroup::Members() const {
  // A child about to be destroyed is left out already, so the others close the gap without waiting
  // for it to go.
  return GetNode().ChildNodes().Where([](const Node* child) {
    return child->IsActiveSelf() && child->RectOrNull() && !child->IsDestroyPending() && IsArranged(*child);
  });
}

void Layout::Place(Node& node, Vec2 corner, Vec2 size) {
  RectTransform& rect = *node.GetRect();
  rect.isPlaced = true;
  // Both anchors sit at the parent's top left corner, so that the size driven next is the node's
  // whole length.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.Drive(size);
  // Positions refer to the pivot and y points up. Corner (10, 20) with size (100, 40) and a
  // central pivot gives (60, -40).
  rect.SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * rect.Pivot());
}

// With 30 to spare, `Center` starts at 15 and `End` at 30. `Between` starts at 0, since its spare
// room goes between the children.
float LayoutGroup::Lead(float spare) const {
  return justify == Justify::Center ? spare / 2 : justify == Justify::End ? spare : 0;
}

void Stack::Describe(Type<Stack>& type) {
  type.Base<LayoutGroup>().Field("gap", &Stack::gap).Field("align", &Stack::align);
}

// Concerns the axis across the stack. A nested group stretches whatever else its node holds; any
// other child is held back by a single widget that must keep its shape.
bool Stack::Stretches(const Node& child) const {
  if (align != Align::Stretch && !(align == Align::Auto && axis_ == 1)) return false;
  if (child.GetRect()->GivenLength(1 - axis_)) return false;
  return Enabled<LayoutGroup>(child) || !child.GetComponents<Widget>().Any([](auto& w) { return !w->CanStretch(); });
}

// Growing children share what is left. When there is too little, those sized by their content give way.
void Stack::Share(const List<Node*>& members, List<Vec2>& sizes, float room) const {
  // Only widths in a row give way. Heights in a column keep their size even when they overflow.
  const auto yields = [&](const Node& child) { return axis_ == 0 && !child.GetRect()->GivenLength(0); };
  float spare = room - Gaps(members.Count()), shares = 0, yielding = 0;
  for (int i = 0; i < members.Count(); ++i) {
    shares += GrowOf(*members[i]);
    // A growing child's own content size is not counted, since the share replaces it.
    if (GrowOf(*members[i]) > 0) continue;
    spare -= sizes[i][axis_];
    if (yields(*members[i])) yielding += sizes[i][axis_];
  }
  for (int i = 0; i < members.Count(); ++i) {
    if (const float grow = GrowOf(*members[i]); grow > 0) {
      // With 100 left, children that grow by 1 and 3 get 25 and 75. When nothing is left they get
      // 0.
      sizes[i][axis_] = std::max(spare, 0.0f) * grow / shares;
    } else if (spare < -0.5f && yielding > 0 && yields(*members[i])) {
      // In a room of 200, a given 150 beside a content width of 100 leaves -50, so the second
      // shrinks by 1 - 50 / 100 to 50. Overflow of up to half a unit is put up with.
      sizes[i][axis_] *= std::max(1 + spare / yielding, 0.0f);
    }
  }
}

List<Vec2> Stack::Sizes(const List<Node*>& members, float width, std::optional<float> height) const {
  List<Vec2> sizes(members.size());
  for (int i = 0; i < members.Count(); ++i) {
    const Node& child = *members[i];
    sizes[i].x = axis_ == 1 && Stretches(child) ? width : Layout::PreferredWidth(child);
    // Content wider than the column is cut to its width, so that the height below is asked for at
    // the width the child will really have.
    if (axis_ == 1 && !child.GetRect()->GivenLength(0)) sizes[i].x = std::min(sizes[i].x, width);
  }
  // A row shares its widths before any height is asked for, since a narrowed text may need more
  // lines. A column shares its heights last, once they are known.
  if (axis_ == 0) Share(members, sizes, width);
  for (int i = 0; i < members.Count(); ++i) {
    const bool fills = axis_ == 0 && height && Stretches(*members[i]);
    sizes[i].y = fills ? *height : Layout::PreferredHeight(*members[i], sizes[i].x);
  }
  if (axis_ == 1 && height) Share(members, sizes, *height);
  return sizes;
}

std::optional<float> Stack::ContentWidth() const {
  const List<Node*> members = Members();
  float width = axis_ == 0 ? Gaps(members.Count()) : 0;
  for (const Node* child : members) {
    width = axis_ == 0 ? width + Layout::PreferredWidth(*child) : std::max(width, Layout::PreferredWidth(*child));
  }
  return width + padding.Total().x;
}

std::optional<float> Stack::ContentHeight(float width) const {
  // Measured the way Arrange will do it, so that a row whose texts are squeezed asks for the
  // height of their wrapped lines.
  const List<Vec2> sizes = Sizes(Members(), width - padding.Total().x, std::nullopt);
  float height = axis_ == 1 ? Gaps(sizes.Count()) : 0;
  for (const Vec2& size : sizes) height = axis_ == 1 ? height + size.y : std::max(height, size.y);
  return height + padding.Total().y;
}

void Stack::Arrange() {
  const List<Node*> members = Members();
  const Vec2 room = GetRect().Size() - padding.Total();
  const List<Vec2> sizes = Sizes(members, room.x, room.y);
  float spare = room[axis_] - Gaps(members.Count());
  for (const Vec2& size : sizes) spare -= size[axis_];

  const int across = 1 - axis_;
  // `Auto`, `Center` and `Stretch` all use the middle. A child that fills the breadth has nothing
  // left over, so it does not move.
  const float share = align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
  // Three children with 60 to spare get 30 on top of each gap. A single child has no gap to widen
  // and stays at the start.
  const float step = gap + (justify == Justify::Between && members.Count() > 1 ? spare / (members.Count() - 1) : 0);
  float along = Lead(spare);
  for (int i = 0; i < members.Count(); ++i) {
    Vec2 corner(padding.left, padding.top);
    corner[axis_] += along;
    corner[across] += (room[across] - sizes[i][across]) * share;
    Layout::Place(*members[i], corner, sizes[i]);
    along += sizes[i][axis_] + step;
  }
}

void Grid::Describe(Type<Grid>& type) {
  type.Base<LayoutGroup>().Field("cellSize", &Grid::cellSize).Field("gap", &Grid::gap).Field("columns", &Grid::columns);
}

int Grid::ColumnsIn(float width) const {
  // One gap is added because n cells have n - 1 gaps: a width of 320 with cells of 100 and gaps of
  // 10 gives 330.5 / 110, so 3. Half a unit absorbs rounding, and the minimum of 1 keeps the
  // callers from dividing by zero.
  return columns > 0 ? columns : std::max(ToInt((width - padding.Total().x + gap.x + 0.5f) / (cellSize.x + gap.x)), 1);
}

std::optional<float> Grid::ContentWidth() const {
  const int count = Members().Count();
  // Without a fixed number of columns the grid wishes for all its cells in one row.
  return Span(columns > 0 ? std::min(columns, count) : count, 0) + padding.Total().x;
}

std::optional<float> Grid::ContentHeight(float width) const {
  const int perRow = ColumnsIn(width);
  // Rounds up: 7 members at 3 per row need 3 rows.
  return Span((Members().Count() + perRow - 1) / perRow, 1) + padding.Total().y;
}

void Grid::Arrange() {
  const List<Node*> members = Members();
  const float width = GetRect().Size().x;
  const int perRow = ColumnsIn(width);
  for (int i = 0; i < members.Count(); ++i) {
    const int row = i / perRow;
    // The last row may be short, and is centred or moved to the end by its own length.
    const int inRow = std::min(perRow, members.Count() - row * perRow);
    const Vec2 start(padding.left + Lead(width - padding.Total().x - Span(inRow, 0)), padding.top);
    Layout::Place(*members[i], start + Vec2(i % perRow, row) * (cellSize + gap), cellSize);
  }
}

}  // namespace engine
