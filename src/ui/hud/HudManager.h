#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "ui/hud/BaseHudItem.h"

class HudPanel;

// Puts HUD items over the things of the world, and takes them back.
class HudManager : public Korvel::ComponentSingleton<HudManager> {
 public:
  // Throws when HudPanel.xml lists no template for `T`. Keep the item in a `Lease` if it may remove itself.
  template <class T>
  engine::Ref<T> AddHud(engine::Ref<engine::Node> followTarget, bool follow = true, bool dontActive = false) {
    return AddHud(Core::ShortTypeName(typeid(T)), followTarget, follow, dontActive).template As<T>();
  }
  // Does nothing for null.
  void Remove(engine::Ref<BaseHudItem> item);
  // The same for an item that its owner holds, which is forgotten. Safe while the scene unloads.
  template <class Holder>
  static void RemoveAndClear(Holder& item) {
    const engine::Ref<BaseHudItem> held = std::exchange(item, nullptr).Get();
    if (const auto manager = held ? Find() : nullptr) manager->Remove(held);
  }

  // The items on the map, oldest first.
  engine::List<engine::Ref<BaseHudItem>> LiveItems() const;
  // The same, one at a time, for a look every frame that keeps no list.
  template <class Visit>
  void ForEachLiveItem(Visit&& visit) const {
    for (const auto& [id, item] : _huds) {
      if (item) visit(item);
    }
  }

  void ShowAllHud();
  void HideAllHud();
  void OnRestShow();
  void Clear();
  // Between the restaurant's items and the street's.
  void ShowMainHud();
  void HideMainHud();

 protected:
  void Start() override { Panel(); }

 private:
  engine::Ref<BaseHudItem> AddHud(const std::string& className, engine::Ref<engine::Node> followTarget, bool follow,
                                  bool dontActive);
  HudPanel& Panel();
  void SetMainHudShown(bool shown);

  engine::Ref<HudPanel> hudPanel;
  engine::OrderedMap<int, engine::Ref<BaseHudItem>> _huds;
};
