#include "minigames/market/MarketGridUIGroup.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "minigames/market/MarketUICell.h"

namespace {

constexpr int kSpecialShelfLockText = 816;

}  // namespace

void MarketGridUIGroup::Describe(engine::Type<MarketGridUIGroup>& type) {
  type.Base<Component>()
      .Required("id", &MarketGridUIGroup::id)
      .Required("unlock", &MarketGridUIGroup::unlock)
      .Required("box", &MarketGridUIGroup::box)
      .Required("itemGroup", &MarketGridUIGroup::itemGroup)
      .Field("lockTxt", &MarketGridUIGroup::lockTxt)
      .Required("cellList", &MarketGridUIGroup::cellList)
      .Field("isSpecialGrid", &MarketGridUIGroup::isSpecialGrid);
}

void MarketGridUIGroup::SetUnlockState(bool unlocked) {
  isUnlock = unlocked;
  // TODO(market): show the special shelf only while the board is used up, once the board's state is in.
  unlock->SetActive(!unlocked);
  box->SetActive(unlocked);
  itemGroup->SetActive(unlocked);
  if (lockTxt && isSpecialGrid) lockTxt->SetText(Korvel::LocalizationManager::GetString(kSpecialShelfLockText));
  // TODO(market): the lock text of an ordinary shelf names the level that opens it.
  closeGridState = false;
}

void MarketItemGroup::Describe(engine::Type<MarketItemGroup>& type) {
  type.Base<Component>().Field("marketGridUIGroup", &MarketItemGroup::marketGridUIGroup);
}
