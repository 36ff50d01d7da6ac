#pragma once

#include <cstdint>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

// The seconds left until `endMilliseconds` (Unix), truncated; `fallback` once that time has passed.
int SecondsUntil(int64_t endMilliseconds, int fallback);

// Item id and count pairs split into two parallel lists.
void SplitPairs(const engine::List<int>& pairs, engine::List<int>& itemIds, engine::List<int>& counts);

// How long the panel of an offer whose end has passed while it was open stays up.
inline constexpr int kEndedOfferSeconds = 50;

// Shows or hides a node or a component's node that a template may leave out.
inline void ShowIfThere(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}
template <class T>
void ShowIfThere(const engine::Ref<T>& widget, bool active) {
  if (widget) widget->GetNode().SetActive(active);
}
