/*
 * Draws a price and keeps its colours in step with what the player holds. Show stores the item and
 * amount and paints at once; Update then paints again, so the tag follows a balance that changes
 * while it is up.
 */
#include "ui/growth/store/PriceTag.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"

namespace {

constexpr engine::Color kShortColor = engine::Color::FromRgb(0xFF6B5E);

}  // namespace

void PriceTag::Describe(engine::Type<PriceTag>& type) {
  type.Base<Component>()
      .Required("face", &PriceTag::face)
      .Required("icon", &PriceTag::icon)
      .Required("amountText", &PriceTag::amountText)
      .Field("payFace", &PriceTag::payFace)
      .Field("shortFace", &PriceTag::shortFace)
      .Field("payColor", &PriceTag::payColor);
}

void PriceTag::Show(const engine::List<int>& price) {
  item_ = price[0];
  amount_ = price[1];
  ImageEx::SetSprite(icon, item_);
  amountText->SetText(UtilTool::StrFormatColor(amount_, StrColorType::None));
  Paint();
}

void PriceTag::Update() {
  // Item 0 is the state before Show has run, when there is no price to compare with.
  if (item_ != 0) Paint();
}

void PriceTag::Paint() {
  const bool canPay = PropsManager::Instance().GetPropsCount(item_) >= amount_;
  EngineEx::SetSprite(face, canPay ? payFace : shortFace);
  amountText->SetColor(canPay ? payColor : kShortColor);
}
