#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {
class Canvas;
class Image;
class Label;
}  // namespace engine

// Builds interface nodes in code. Each is stretched over its parent.
namespace Core::UI::UITool {

engine::Ref<engine::RectTransform> CreateRts(std::string name, engine::Ref<engine::Node> parent);
// A canvas that is drawn in its place among its siblings.
engine::Ref<engine::Canvas> CreateCanvas(std::string name, engine::Ref<engine::Node> parent);
// A canvas that is drawn by its own sorting order.
engine::Ref<engine::Canvas> CreateCanvasRay(std::string name, engine::Ref<engine::Node> parent, int layer);
engine::Ref<engine::Label> CreateText(std::string name, engine::Ref<engine::Node> parent);
engine::Ref<engine::Image> CreateImage(std::string name, engine::Ref<engine::Node> parent);

}  // namespace Core::UI::UITool
