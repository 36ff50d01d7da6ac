/*
 * Lists the props the player holds and opens the details of a tapped one. OnShow binds the render
 * callback, then RefreshUI fills the held list and tells the list view how many cells to draw. The
 * view calls back into OnRender, which hands the matching record to a cell.
 */
#include "minigames/market/panels/MarketBagPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/PropsData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"

// --- A cell ---

void MarketBagCell::Describe(engine::Type<MarketBagCell>& type) {
  type.Base<UIBind>()
      .Required("countText", &MarketBagCell::countText)
      .Required("nameText", &MarketBagCell::nameText)
      .Required("iconImage", &MarketBagCell::iconImage)
      .Field("qualityImage", &MarketBagCell::qualityImage)
      .Action("OnOpenItemDetailPanel", &MarketBagCell::OnOpenItemDetailPanel);
}

void MarketBagCell::UpdateData(const PropsData& item) {
  // Id and count are kept for the tap and stored before the config lookup, so the details can be
  // opened even when no row is found.
  itemId = item.id;
  itemNum = item.num;
  countText->SetText(std::to_string(item.num));
  const auto row = GameDataHelp::Instance().GetItemConfigById(item.id);
  if (!row) return;
  nameText->SetText(Korvel::LocalizationManager::GetString(row->name));
  EngineEx::SetSprite(iconImage, row->res);
  if (qualityImage) EngineEx::SetSprite(qualityImage, row->quality);
}

void MarketBagCell::OnOpenItemDetailPanel() {
  // Zero is the starting value of itemId, so a cell that was given no prop ignores the tap.
  if (itemId != 0) PropsManager::Instance().OnOpenTipsPanel(itemId, itemNum, ItemSource::Bag, true);
}

// --- The bag ---

void MarketBagPanel::Describe(engine::Type<MarketBagPanel>& type) {
  type.Base<BaseUI>().Required("bagList", &MarketBagPanel::bagList);
}

void MarketBagPanel::OnShow(const std::any&) {
  // Starts at zero because the held list is not loaded yet; the callback must be in place before
  // RefreshUI sets the real count.
  bagList->Init(0, {this, &MarketBagPanel::OnRender});
  RefreshUI();
}

void MarketBagPanel::RefreshUI() {
  // The list is filled before the count is set, since OnRender reads it by index.
  PropsManager::Instance().GetPropsByAll(held);
  bagList->SetCount(held.Count());
}

void MarketBagPanel::ClearCells() {
  held.clear();
  bagList->SetCount(0);
}

int MarketBagPanel::CellCount() const { return held.Count(); }

void MarketBagPanel::OnRender(const engine::ListCell& entry) {
  // An index past the end is skipped: with 3 props held, index 3 draws nothing.
  if (held.HasIndex(entry.index)) entry.Get<MarketBagCell>()->UpdateData(*held[entry.index]);
}
