/*
 * Makes interface nodes that carry one widget each. CreateRts builds the bare stretched node,
 * CreateWith puts a widget on it, and the public functions choose the widget and return that, so a
 * caller reaches the node through GetNode.
 */
#include "framework/ui/panels/UITool.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Core::UI::UITool {

using engine::Node;
using engine::Ref;

namespace {

template <class Widget>
Ref<Widget> CreateWith(std::string name, Ref<Node> parent) {
  // The widget joins the rect on the same node, so it fills the parent too.
  return CreateRts(std::move(name), parent)->GetNode().AddComponent<Widget>();
}

}  // namespace

Ref<engine::RectTransform> CreateRts(std::string name, Ref<Node> parent) {
  const auto rect = Node::Create(std::move(name), parent)->AddComponent<engine::RectTransform>();
  rect->Stretch();
  return rect;
}

Ref<engine::Canvas> CreateCanvas(std::string name, Ref<Node> parent) {
  return CreateWith<engine::Canvas>(std::move(name), parent);
}

Ref<engine::Canvas> CreateCanvasRay(std::string name, Ref<Node> parent, int layer) {
  const Ref<engine::Canvas> canvas = CreateCanvas(std::move(name), parent);
  canvas->SetOverrideSorting(true);
  // This order counts only with the override above; without it the canvas is drawn in its place
  // among its siblings.
  canvas->SetSortingOrder(layer);
  return canvas;
}

Ref<engine::Label> CreateText(std::string name, Ref<Node> parent) {
  return CreateWith<engine::Label>(std::move(name), parent);
}
Ref<engine::Image> CreateImage(std::string name, Ref<Node> parent) {
  return CreateWith<engine::Image>(std::move(name), parent);
}

}  // namespace Core::UI::UITool
