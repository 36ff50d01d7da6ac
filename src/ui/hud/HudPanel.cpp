/*
 * Builds a pool for each template on Awake, under the name of the template's node, and serves
 * items from it by class name. Spawn and Recycle meet at the same pool only if that name equals
 * the short type name of the item's class.
 */
#include "ui/hud/HudPanel.h"

#include "framework/core/TypeNames.h"
#include "ui/hud/BaseHudItem.h"

void HudPanel::Describe(engine::Type<HudPanel>& type) {
  type.Base<BaseUI>()
      .Required("templates", &HudPanel::templates)
      .Required("mainHudList", &HudPanel::mainHudList)
      .Required("monopolyHudGroup", &HudPanel::monopolyHudGroup);
}

void HudPanel::Awake() {
  for (const auto& source : templates) objPools[source->Name()].CreatePool(source);
}

engine::Ref<BaseHudItem> HudPanel::Spawn(const std::string& className) {
  auto* pool = objPools.Find(className);
  const engine::Ref<BaseHudItem> item = pool ? pool->Spawn()->GetComponent<BaseHudItem>() : nullptr;
  if (item) item->SetOriginParent(pool->Template()->Parent());
  return item;
}

void HudPanel::Recycle(BaseHudItem& item) {
  // Uses the item's dynamic type, so one held as a BaseHudItem still finds its own pool.
  auto* pool = objPools.Find(Core::ShortTypeName(typeid(item)));
  if (!pool) return;
  item.GetNode().SetActive(false);
  item.GetNode().EndSubtreeLeases();
  pool->Recycle(item.GetNode());
}

void HudPanel::Clear() {
  for (auto& [name, pool] : objPools) pool.Destroy();
}
