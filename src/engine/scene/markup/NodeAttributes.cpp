/*
 * Applies text attributes to a node through a table that maps each name to a function. Apply walks
 * the table rather than the settings, so the table decides the order of effects. Later entries
 * build on earlier ones: margin reads the anchors, pivot and size that stand by then. The
 * functions of entries with needsRect dereference the node's rectangle, so the caller attaches it
 * first.
 */
#include "engine/scene/markup/NodeAttributes.h"

#include "engine/core/Tiles.h"

namespace engine::NodeAttributes {
namespace {

// Edges are fractions of the parent, from 0 at the left and bottom to 1 at the right and top.
// Equal edges on an axis pin the node to a point; different ones stretch it.
struct Anchor {
  std::string_view name;
  float left, bottom, right, top;
};

constexpr Anchor kAnchors[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"fill", 0, 0, 1, 1},
    {"fill-x", 0, 0.5f, 1, 0.5f},       {"fill-y", 0.5f, 0, 0.5f, 1},
    {"fill-top", 0, 1, 1, 1},           {"fill-bottom", 0, 0, 1, 0},
    {"fill-left", 0, 0, 0, 1},          {"fill-right", 1, 0, 1, 1},
};

void SetAnchor(Node& node, std::string_view name) {
  const auto anchor = std::find_if(std::begin(kAnchors), std::end(kAnchors), [&](auto& a) { return a.name == name; });
  if (anchor == std::end(kAnchors)) throw Error(fmt::format("\"{}\" is not an anchor", name));
  const Vec2 min(anchor->left, anchor->bottom), max(anchor->right, anchor->top);
  RectTransform& rect = *node.GetRect();
  rect.SetAnchors(min, max);
  // The pivot goes to the middle of the anchors, so fill-left gets (0, 0.5).
  rect.SetPivot((min + max) / 2.0f);
  // Clears the size on stretched axes and keeps it on pinned ones: with fill-top, a size of (100,
  // 40) becomes (0, 40).
  rect.Drive(rect.SizeDelta() * (1.0f - (max - min)));
}

void SetMargin(Node& node, std::string_view text) {
  const auto numbers = ParseNumbers(text);
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) throw Error("a margin is one, two or four numbers");
  // Four numbers mean left, top, right, bottom. The remainders repeat shorter forms: "8 4" gives 8
  // at left and right, 4 at top and bottom.
  const Vec2 low(numbers[0], numbers[3 % count]), high(numbers[2 % count], numbers[1 % count]);
  RectTransform& rect = *node.GetRect();
  Vec2 size = rect.SizeDelta(), position = rect.AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    // On a stretched axis the size is relative to the anchors, so margins make it negative.
    // Margins of 10 and 30 with pivot 0.5 give size -40 and position 10 - 20 = -10. A pinned axis
    // keeps its size and moves only when its anchor is at 0 or 1.
    if (rect.AnchorMin()[axis] != rect.AnchorMax()[axis]) {
      size[axis] = -(low[axis] + high[axis]);
      position[axis] = low[axis] + size[axis] * rect.Pivot()[axis];
    } else if (rect.AnchorMin()[axis] == 0) {
      position[axis] = low[axis];
    } else if (rect.AnchorMin()[axis] == 1) {
      position[axis] = -high[axis];
    }
  }
  rect.Drive(size);
  rect.SetAnchoredPosition(position);
}

void SetPosition(Node& node, std::string_view text) {
  const Vec3 position = FromText<Vec3>(text);
  node.SetLocalPosition(position);
  if (node.GetRect()) node.GetRect()->SetAnchoredPosition(position);
}

void MoveByTiles(Node& node, std::string_view text) {
  // Adds to the current position; as pos comes earlier in the table, a tile offset counts from
  // there.
  node.SetLocalPosition(Vec2(node.LocalPosition()) + TilesToWorld(FromText<Vec2>(text)));
}

void SetScale(Node& node, std::string_view text) {
  const Vec3 scale = FromText<Vec3>(text);
  // Two numbers scale x and y and leave z at 1: "2 3" gives (2, 3, 1).
  node.SetLocalScale(ParseNumbers(text).size() == 2 ? Vec3(scale.x, scale.y, 1) : scale);
}

template <int Axis>
void SetLength(Node& node, std::string_view text) {
  node.GetRect()->SetLength(Axis, FromText<float>(text));
}

// Taking the setter as a template argument turns each one into a plain function that fits the
// table's apply pointer.
template <void (RectTransform::*Setter)(Vec2)>
void SetOnRect(Node& node, std::string_view text) {
  (*node.GetRect().*Setter)(FromText<Vec2>(text));
}

template <class Value, void (Node::*Setter)(Value)>
void SetOnNode(Node& node, std::string_view text) {
  (node.*Setter)(FromText<Value>(text));
}

struct Attribute {
  std::string_view name;
  bool needsRect;
  void (*apply)(Node&, std::string_view);
};

// In the order they take effect.
constexpr Attribute kAttributes[] = {
    {"name", false, SetOnNode<std::string, &Node::SetName>},
    {"tag", false, SetOnNode<std::string, &Node::SetTag>},
    {"layer", false, SetOnNode<int, &Node::SetLayer>},
    {"active", false, SetOnNode<bool, &Node::SetActive>},
    {"euler", false, SetOnNode<Vec3, &Node::SetLocalEulerAngles>},
    {"rotation", false, SetOnNode<float, &Node::SetLocalRotation>},
    {"scale", false, SetScale},
    {"anchor", true, SetAnchor},
    {"anchorMin", true, SetOnRect<&RectTransform::SetAnchorMin>},
    {"anchorMax", true, SetOnRect<&RectTransform::SetAnchorMax>},
    {"pivot", true, SetOnRect<&RectTransform::SetPivot>},
    {"size", true, SetOnRect<&RectTransform::SetSizeDelta>},
    {"width", true, SetLength<0>},
    {"height", true, SetLength<1>},
    {"pos", false, SetPosition},
    {"tile", false, MoveByTiles},
    {"margin", true, SetMargin},
};

const Attribute* Find(std::string_view name) {
  const auto found =
      std::find_if(std::begin(kAttributes), std::end(kAttributes), [&](auto& a) { return a.name == name; });
  return found == std::end(kAttributes) ? nullptr : found;
}

}  // namespace

bool Has(std::string_view name) { return Find(name) != nullptr; }
bool NeedsRect(std::string_view name) { return Has(name) && Find(name)->needsRect; }

void Apply(const List<Setting>& settings, Node& node) {
  // The order holds within one call only; a later call for the same node applies its settings on
  // top. The settings must have text, and a repeated name is applied again in list order.
  for (const Attribute& attribute : kAttributes) {
    for (const Setting& setting : settings) {
      if (setting.name != attribute.name) continue;
      At(setting.origin.where + ": " + setting.name, [&] { attribute.apply(node, *setting.text); });
    }
  }
}

}  // namespace engine::NodeAttributes
