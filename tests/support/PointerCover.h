#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace play {

// What a guide's hand (or its word) at `part` lies over, as the player would see it: the words of `target`, the button
// it points at, and any other button in sight. The guide's own overlay is left out, and so is what lies under a window
// drawn in front of it, such as the home screen's buttons under an open panel. Paths of what is covered.
inline std::vector<std::string> CoveredByPointer(const engine::Rect& part, const engine::Node& target,
                                                 const engine::Node& overlay) {
  const std::vector<engine::Canvas::Item> items = engine::Canvas::AllItems();
  const auto shownPart = [](const engine::Canvas::Item& item) {
    return item.widget->GetRect().WorldRect().Intersection(item.context.clip);
  };
  std::vector<std::string> covered;
  for (size_t i = 0; i < items.size(); ++i) {
    const engine::Widget* widget = items[i].widget;
    if (!widget || items[i].context.alpha <= 0 || widget->GetNode().IsUnder(overlay)) continue;
    const engine::Node& node = widget->GetNode();
    const bool own = node.IsUnder(target);
    const auto* label = dynamic_cast<const engine::Label*>(widget);
    const bool words = own && label && !label->Text().empty();
    const bool other = !own && !target.IsUnder(node) && dynamic_cast<const engine::Selectable*>(widget);
    if (!words && !other) continue;
    // Words by where their letters stand, not by the whole of their box.
    const engine::Rect shown =
        label ? node.LocalToWorld().Bounds(label->TextBox()).Intersection(shownPart(items[i])) : shownPart(items[i]);
    if (shown.IsEmpty() || !part.Overlaps(shown)) continue;
    const bool hidden =
        std::any_of(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end(), [&](const auto& above) {
          if (!above.widget || above.context.alpha <= 0.9f || !dynamic_cast<const engine::Image*>(above.widget))
            return false;
          const engine::Node& cover = above.widget->GetNode();
          if (cover.IsUnder(overlay) || cover.IsUnder(node)) return false;
          const engine::Rect over = shownPart(above);
          return over.Contains(shown.min) && over.Contains(shown.max);
        });
    if (!hidden) covered.push_back(node.Path());
  }
  return covered;
}

}  // namespace play
