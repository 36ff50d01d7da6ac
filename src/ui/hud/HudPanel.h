#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/pools/UObjectPool.h"
#include "framework/ui/panels/BaseUI.h"

class BaseHudItem;

// The layer on which HUD items float, below all other panels. It holds a pool for each of its templates.
class HudPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<HudPanel>& type);

  // An inactive item of that class; null when there is no template for it.
  engine::Ref<BaseHudItem> Spawn(const std::string& className);
  void Recycle(BaseHudItem& item);
  // Destroys the idle copies.
  void Clear();

  const engine::List<engine::Ref<engine::Node>>& Templates() const { return templates; }
  // The groups that show in the restaurant, and the one that shows on the street.
  const engine::List<engine::Ref<engine::Node>>& MainHudList() const { return mainHudList; }
  engine::Ref<engine::Node> MonopolyHudGroup() const { return monopolyHudGroup; }

 protected:
  void Awake() override;

 private:
  engine::List<engine::Ref<engine::Node>> templates;
  engine::List<engine::Ref<engine::Node>> mainHudList;
  engine::Ref<engine::Node> monopolyHudGroup;
  engine::OrderedMap<std::string, Korvel::UObjectPool<engine::Node>> objPools;
};
