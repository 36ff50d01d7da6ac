/*
 * Flattens the active scene graph into a tree of items and draws it back to front for a camera.
 * The constructor gathers renderers and groups with their bounds; Draw then culls, sorts and draws
 * one group at a time, going down into nested groups. Items hold plain pointers to components, so
 * a queue must not be used after those are destroyed.
 */
#include "engine/render/RenderQueue.h"

#include "engine/core/Cast.h"
#include "engine/render/DrawList.h"
#include "engine/render/IsoObject.h"
#include "engine/render/TileRenderer.h"
#include "engine/scene/Scenes.h"

namespace engine {

RenderQueue::RenderQueue() {
  for (const Node* root : Scenes::Roots()) Gather(*root, all_);
  // The building's bare floor is not drawn where a bought floor lies on it.
  for (TileRenderer* shell : tiles_) {
    // This waits until gathering is done, because a covering floor may come later in the hierarchy
    // than the shell.
    if (!shell->shell) continue;
    shell->Uncover();
    for (const TileRenderer* cover : tiles_) shell->HideUnder(*cover);
  }
}

void RenderQueue::Draw(DrawList& list, uint32_t layerMask) const { DrawMembers(all_, list, layerMask); }

void RenderQueue::Gather(const Node& node, Item& group) {
  // An inactive node takes its whole subtree with it.
  if (!node.IsActiveSelf()) return;
  Item own;
  std::vector<Renderer*> renderers;
  for (const auto& component : node.Components()) {
    auto* sortable = component->IsActiveAndEnabled() ? CachedCast<Sortable>(component.get()) : nullptr;
    if (auto* renderer = CachedCast<Renderer>(sortable)) {
      renderers.push_back(renderer);
      if (auto* tiles = CachedCast<TileRenderer>(renderer)) tiles_.push_back(tiles);
    } else if (sortable && !own.iso) {
      // An IsoObject replaces a plain group found earlier on the node, and nothing replaces an
      // IsoObject.
      own = {.sortable = sortable, .iso = CachedCast<IsoObject>(sortable)};
    }
  }

  // Renderers were only collected so far, so they join their node's group even when listed before
  // it.
  Item& target = own.sortable ? own : group;
  bool drawsChildren = false;
  for (Renderer* renderer : renderers) {
    Add({.sortable = renderer, .renderer = renderer, .bounds = renderer->WorldBounds()}, target);
    drawsChildren |= renderer->DrawsChildren();
  }
  if (!drawsChildren) {
    for (const Node* child : node.ChildNodes()) Gather(*child, target);
  }
  // The group is added last because its bounds come from its members; one that gathered nothing is
  // dropped as empty.
  if (own.sortable) Add(std::move(own), group);
}

void RenderQueue::Add(Item item, Item& group) {
  if (item.bounds.IsEmpty()) return;
  // What leaves an isometric group goes to the top level, not to the next group out. The top level
  // has no sortable, but its null iso stops the test before that is read.
  const bool leavesGroup = group.iso && (item.iso || item.sortable->sortingLayer != group.sortable->sortingLayer);
  Item& target = leavesGroup ? all_ : group;
  target.bounds = target.members.empty() ? item.bounds : target.bounds.Union(item.bounds);
  target.members.push_back(std::move(item));
}

std::vector<const RenderQueue::Item*> RenderQueue::SortedMembers(const Item& group, const Rect& view) {
  std::vector<const Item*> items;
  for (const Item& item : group.members) {
    if (item.bounds.Overlaps(view)) items.push_back(&item);
  }
  // Isometric objects stand in front of the flat things of their layer and order.
  const auto keyOf = [](const Item* item) {
    // Keys sort upwards, so z is negated: z 5 gives -5 and is drawn before z 1 with -1.
    const float nearness = item->iso ? std::numeric_limits<float>::max() : -item->sortable->GetNode().Position().z;
    return std::tuple(item->sortable->sortingLayer, item->sortable->sortingOrder, nearness);
  };
  std::stable_sort(items.begin(), items.end(), [&](const Item* a, const Item* b) { return keyOf(a) < keyOf(b); });

  for (auto first = items.begin(); first != items.end();) {
    if (!(*first)->iso) {
      ++first;
      continue;
    }
    const auto last = std::find_if(first, items.end(), [&](const Item* item) { return keyOf(item) != keyOf(*first); });
    // A copy, because the sorted order is written back over the same stretch of items; that
    // writing also moves `first` on to `last`.
    const std::vector<const Item*> run(first, last);
    std::vector<IsoBox> boxes;
    for (const Item* item : run) boxes.emplace_back(item->iso->Box()).picture = item->bounds;
    for (const int index : SortBackToFront(boxes)) *first++ = run[index];
  }
  return items;
}

void RenderQueue::DrawMembers(const Item& group, DrawList& list, uint32_t layerMask) {
  for (const Item* item : SortedMembers(group, list.View())) {
    if (!item->renderer) {
      DrawMembers(*item, list, layerMask);
    } else if (layerMask >> item->renderer->GetNode().Layer() & 1) {
      list.SetEffect(DrawEffect::None);
      if (!Guard("drawing", [&] { item->renderer->Draw(list); })) list.SetView(list.View());
    }
  }
}

}  // namespace engine
