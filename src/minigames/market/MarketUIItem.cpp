#include "minigames/market/MarketUIItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/util/widgets/EngineEx.h"

void MarketUIItem::Describe(engine::Type<MarketUIItem>& type) {
  type.Base<Component>().Field("iconImg", &MarketUIItem::iconImg).Field("gameObjEff", &MarketUIItem::gameObjEff);
}

void MarketUIItem::ShowGood(const std::string& icon, bool precious) {
  if (!iconImg) iconImg = GetComponentInChildren<engine::Image>(true);
  if (iconImg) {
    iconImg->GetNode().SetActive(!icon.empty());
    if (!icon.empty()) EngineEx::SetSprite(iconImg, icon);
  }
  if (gameObjEff) gameObjEff->SetActive(precious && !icon.empty());
}

bool MarketUIItem::IsGlowing() const { return gameObjEff && gameObjEff->IsActiveSelf(); }
