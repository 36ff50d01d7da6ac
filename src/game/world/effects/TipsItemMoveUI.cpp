/*
 * Shows an item's icon with a number, moves the node upwards and destroys it at the end. Init
 * fills in the widgets and starts the move, whose completion calls OnCompleteEnd.
 */
#include "game/world/effects/TipsItemMoveUI.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ItemRows.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/assets/Assets.h"
#include "framework/util/widgets/EngineEx.h"

void TipsItemMoveUI::Describe(engine::Type<TipsItemMoveUI>& type) {
  type.Base<Component>()
      .Required("icon", &TipsItemMoveUI::icon)
      .Required("numText", &TipsItemMoveUI::numText)
      .Field("moveLength", &TipsItemMoveUI::moveLength)
      .Field("moveTime", &TipsItemMoveUI::moveTime);
}

void TipsItemMoveUI::Init(int itemId, const std::string& itemNum) {
  const auto item = Korvel::ConfigMgr::Get<Korvel::ItemConfig>(itemId);
  // An id without a config row hides the icon, but the number is still shown and moved.
  icon->GetNode().SetActive(static_cast<bool>(item));
  if (item) EngineEx::SetSprite(icon, item->res);
  numText->SetText(itemNum);
  StartMove();
}

void TipsItemMoveUI::StartMove() {
  // The goal is counted from where the node stands now, so it must be in place before Init is
  // called.
  engine::Tweens::Move(GetNode(), GetNode().Position() + engine::Vec3(0, moveLength, 0), moveTime)
      .SetEase(engine::Ease::InQuad)
      .OnComplete({this, &TipsItemMoveUI::OnCompleteEnd});
}

void TipsItemMoveUI::OnCompleteEnd() { Assets::Destroy(GetNode()); }
