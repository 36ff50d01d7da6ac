/*
 * Shows one good as a picture, an optional badge and an optional effect, and plays the clips that
 * move it. SetupData stores the good and RefreshUI turns it into an icon name and an effect path,
 * which ShowGood and ShowEffect apply. The game controller's DragData decides whether the picture
 * is held back, both on a redraw and in OnShowIcon. Landing clips lead to a MarketCheckMatch
 * message, which PlayAnim sends itself when an active view cannot play the clip.
 */
#include "minigames/market/MarketUIItem.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/MarketRows.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/widgets/EngineEx.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketGameController.h"

void MarketUIItem::Describe(engine::Type<MarketUIItem>& type) {
  type.Base<Component>()
      .Field("iconImg", &MarketUIItem::iconImg)
      .Field("anim", &MarketUIItem::anim)
      .Field("showEffect", &MarketUIItem::showEffect)
      .Field("ideaBadge", &MarketUIItem::ideaBadge)
      .Action("OnShowIcon", &MarketUIItem::OnShowIcon)
      .Action("OnMarketCheckMatch", &MarketUIItem::OnMarketCheckMatch);
}

void MarketUIItem::SetupData(engine::Shared<MarketItemData> data) {
  itemData = std::move(data);
  RefreshUI();
}

void MarketUIItem::RefreshUI() {
  if (!iconImg) iconImg = GetComponentInChildren<engine::Image>(true);
  if (!itemData) {
    if (iconImg) iconImg->SetSprite({});
    if (ideaBadge) ideaBadge->SetActive(false);
    ShowEffect({});
    return;
  }
  if (itemData->IsNoon()) {
    ShowGood("", {});
    return;
  }
  // A good without a config row gets an empty icon name, so it draws like a blank.
  const auto row = GameDataHelp::Instance().GetCommodityConfigById(itemData->id);
  ShowGood(row ? row->icon : std::string(), row ? row->precious : std::string());
  const auto controller = MarketGameController::Find();
  // Set after ShowGood, which can only turn the badge off.
  if (ideaBadge) ideaBadge->SetActive(row && controller && controller->MayPayResearch(itemData->id));
  // Compares the shared object, not the id, so another good of the same id stays visible. It has
  // to follow ShowGood, which has just switched the picture and effect on.
  if (controller && controller->DragData == itemData && iconImg) {
    iconImg->GetNode().SetActive(false);
    if (gameObjEff) gameObjEff->SetActive(false);
  }
}

void MarketUIItem::ShowGood(const std::string& icon, const std::string& effect) {
  if (!iconImg) iconImg = GetComponentInChildren<engine::Image>(true);
  if (iconImg) {
    iconImg->GetNode().SetActive(!icon.empty());
    if (!icon.empty()) EngineEx::SetSprite(iconImg, icon);
  }
  if (ideaBadge && icon.empty()) ideaBadge->SetActive(false);
  ShowEffect(icon.empty() || !showEffect ? std::string() : effect);
}

// The effect is made once and kept while the view shows goods of the same effect; any other good drops it.
void MarketUIItem::ShowEffect(const std::string& path) {
  // Going from one good to another with the same path reuses the node, even one hidden during a
  // drag; an empty path falls through and destroys it.
  if (gameObjEff && !path.empty() && path == effectPath) return gameObjEff->SetActive(true);
  if (gameObjEff) gameObjEff->Destroy();
  gameObjEff = nullptr;
  effectPath.clear();
  if (path.empty()) return;
  gameObjEff = engine::Templates::Instantiate(path, engine::Ref<engine::Node>(&GetNode()));
  if (!gameObjEff) return;
  // Behind the picture of the good.
  gameObjEff->SetAsFirstSibling();
  gameObjEff->SetActive(true);
  // Recorded only once the node exists, so a failed creation leaves the path empty and the next
  // call tries again.
  effectPath = path;
}

bool MarketUIItem::IsGlowing() const { return gameObjEff && gameObjEff->IsActiveSelf(); }

bool MarketUIItem::IconShown() const { return iconImg && iconImg->GetNode().IsActiveSelf(); }

engine::Ref<engine::ClipPlayer> MarketUIItem::Anim() {
  if (!anim) anim = GetComponent<engine::ClipPlayer>();
  return anim;
}

void MarketUIItem::PlayAnim(std::string_view clip) {
  // A good off the screen only shows itself; the shelves check when the board is played again.
  if (!GetNode().IsActiveInHierarchy()) return OnShowIcon();
  const auto player = Anim();
  // When Play succeeds, the picture and the match check are left to the clip's own events.
  if (player && player->Play(clip)) return;
  // Without its clip the good has landed all the same, and the shelves must hear of it.
  OnShowIcon();
  // The hint clip moves no good, so it asks for no match check.
  if (clip != "A_MarketTipsScale") OnMarketCheckMatch();
}

void MarketUIItem::PlayIconAnim() { PlayAnim("A_MarketDargItem"); }

void MarketUIItem::PlayTipsScaleAnim() { PlayAnim("A_MarketTipsScale"); }

void MarketUIItem::StopAnim() {
  if (const auto player = Anim()) player->Stop();
  // A clip stopped midway may leave the view scaled, so the full size is restored here.
  GetNode().SetLocalScale(engine::Vec3(1, 1, 1));
}

// Reads the cached player without looking it up, so the answer is false until Anim() has found one
// or the field was bound.
bool MarketUIItem::IsAnimPlaying() const { return anim && const_cast<engine::ClipPlayer&>(*anim).IsPlaying(); }

void MarketUIItem::RemoveItemId() {
  if (!itemData) return;
  if (const auto controller = MarketGameController::Find()) controller->RemoveItemId(itemData->id);
}

void MarketUIItem::OnShowIcon() {
  if (iconImg && itemData && !itemData->IsNoon()) {
    const auto controller = MarketGameController::Find();
    if (!controller || controller->DragData != itemData) iconImg->GetNode().SetActive(true);
  }
}

void MarketUIItem::OnMarketCheckMatch() { game::event().Send(MsgType::MarketCheckMatch); }
