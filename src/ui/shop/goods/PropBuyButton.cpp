/*
 * Fills a buy button with an item's icon, an owned count and a price, and passes taps on to the
 * callback that was set. The numeric Show overloads go through the single setters, and both number
 * setters end in Recolour, so the colour follows whichever number changed last. The button takes
 * no payment itself.
 */
#include "ui/shop/goods/PropBuyButton.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ItemRows.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/widgets/EngineEx.h"

namespace {

std::string Written(const std::string& format, int value) {
  return format.empty() ? std::to_string(value) : engine::Format(format, value);
}

}  // namespace

void PropBuyButton::Describe(engine::Type<PropBuyButton>& type) {
  using Self = PropBuyButton;
  type.Field("icon", &Self::icon)
      .Field("txtNum", &Self::txtNum)
      .Field("txtCost", &Self::txtCost)
      .Field("btnCost", &Self::btnCost)
      .Field("numFormat", &Self::numFormat)
      .Field("costNumFormat", &Self::costNumFormat)
      .Field("normalColor", &Self::normalColor)
      .Field("redColor", &Self::redColor)
      .Action("OnClick", &Self::OnClick);
}

void PropBuyButton::Awake() {
  if (!btnCost) btnCost = GetComponent<engine::Button>();
}

void PropBuyButton::Show(int itemId, int count, int price) {
  SetItem(itemId);
  SetCount(count);
  SetCostCount(price);
}

// The price and its text stay as an earlier call left them, and the count is coloured against that
// price.
void PropBuyButton::Show(int itemId, int count) {
  SetItem(itemId);
  SetCount(count);
}

// Ready-made texts leave both stored numbers and the colour untouched, so count() and costCount()
// keep their earlier values.
void PropBuyButton::Show(int itemId, const std::string& countText, const std::string& priceText) {
  SetItem(itemId);
  if (txtNum) txtNum->SetText(countText);
  if (txtCost) txtCost->SetText(priceText);
}

void PropBuyButton::SetItem(int itemId) {
  id_ = itemId;
  cfg_ = Korvel::ConfigMgr::Get<Korvel::ItemConfig>(itemId);
  if (icon && cfg_) ImageEx::SetSprite(icon, itemId);
  GetNode().SetActive(true);
}

void PropBuyButton::SetCount(int value) {
  count_ = value;
  if (txtNum) txtNum->SetText(Written(numFormat, value));
  Recolour();
}

void PropBuyButton::SetCostCount(int value) {
  costCount_ = value;
  if (txtCost) txtCost->SetText(Written(costNumFormat, value));
  Recolour();
}

void PropBuyButton::SetValues(int newCount, int newPrice) {
  SetCount(newCount);
  SetCostCount(newPrice);
}

// Equal numbers count as enough: 5 owned at a price of 5 stays normal, 4 turns red.
void PropBuyButton::Recolour() {
  if (txtNum) txtNum->SetColor(count_ < costCount_ ? redColor : normalColor);
}

void PropBuyButton::OnClick() {
  if (onTap) onTap();
}
