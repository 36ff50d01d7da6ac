#include "minigames/market/MarketUICell.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketUIItem.h"

void MarketUICell::Describe(engine::Type<MarketUICell>& type) {
  type.Base<Component>()
      .Required("emptyGraphic", &MarketUICell::emptyGraphic)
      .Required("item", &MarketUICell::item)
      .Required("bottomItem", &MarketUICell::bottomItem)
      .Required("block", &MarketUICell::block)
      .Field("marketGridUIGroup", &MarketUICell::marketGridUIGroup);
}
