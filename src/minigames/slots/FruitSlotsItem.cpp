#include "minigames/slots/FruitSlotsItem.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/slots/FruitSlots.h"

void FruitSlotsItem::Describe(engine::Type<FruitSlotsItem>& type) {
  type.Base<UIBind>()
      .Field("nameText", &FruitSlotsItem::nameText)
      .Required("numText", &FruitSlotsItem::numText)
      .Required("iconImage", &FruitSlotsItem::iconImage)
      .Field("qualityImage", &FruitSlotsItem::qualityImage)
      .Required("highlightTrans", &FruitSlotsItem::highlightTrans)
      .Field("imageGrey", &FruitSlotsItem::imageGrey)
      .Field("litScale", &FruitSlotsItem::litScale)
      .Field("idleAlpha", &FruitSlotsItem::idleAlpha)
      .Action("OnTip", &FruitSlotsItem::OnTip);
}

void FruitSlotsItem::UpdateData(const RewardItemData& itemData, int weight) {
  _itemData = itemData;
  prob = weight;
  RefreshUI();
}

void FruitSlotsItem::SetHighLight(bool isOn, bool inFull) {
  highlightTrans->SetActive(isOn);
  if (const auto light = highlightTrans->GetComponent<engine::Image>()) light->SetAlpha(inFull ? 1 : idleAlpha);
  const float scale = isOn && inFull ? litScale : 1;
  GetNode().SetLocalScale(engine::Vec3(scale, scale, 1));
}

void FruitSlotsItem::SetGrey(bool isGrey) {
  if (!imageGrey) return;
  if (const auto own = GetComponent<engine::Image>()) own->SetGrey(isGrey);
  iconImage->SetGrey(isGrey);
}

// Items take their look from the item table, dishes from the dish table; anything else keeps the look it has.
void FruitSlotsItem::RefreshUI() {
  using enum LotteryItemType;
  GameDataHelp& tables = GameDataHelp::Instance();
  if (_itemData.type == None || _itemData.type == Staff || _itemData.type == Item) {
    if (const auto row = tables.GetItemConfigById(_itemData.itemId)) {
      if (nameText) nameText->SetText(Korvel::LocalizationManager::GetString(row->name));
      EngineEx::SetSprite(iconImage, row->res);
      if (qualityImage) EngineEx::SetSprite(qualityImage, row->quality);
    }
  } else if (_itemData.type == Recipe) {
    if (const auto row = tables.GetFoodConfigById(_itemData.itemId)) {
      if (nameText) nameText->SetText(Korvel::LocalizationManager::GetString(row->name));
      EngineEx::SetSprite(iconImage, row->icon);
      if (qualityImage) EngineEx::SetSprite(qualityImage, row->qualitybg);
    }
  }
  numText->SetText(std::to_string(_itemData.num));
}

void FruitSlotsItem::OnTip() {
  // A dish's id may also be some unrelated item's, and a lamp without a prize has nothing to say.
  if (_itemData.itemId <= 0 || _itemData.type == LotteryItemType::Recipe) return;
  // While the light runs or the prize flies to its card, the card is what the player waits for.
  if (const auto slots = GetNode().GetComponentInParent<FruitSlots>(); slots && !slots->IsAtRest()) return;
  PropsManager::Instance().OnOpenTipsPanel(_itemData.itemId, _itemData.num, ItemSource::Other);
}
