/*
 * Turns pointer events into moves on the market board. PickAt checks that a good may be lifted,
 * remembers its cell and hands the picture to MarketDragItem; MoveTo makes that follow; DropOn
 * asks the game controller for a landing cell, changes the board there and starts the glide. The
 * board changes when the good is let go, not when it lands, and DragData names the good in hand or
 * in flight until the landing callback clears it. One drag runs at a time, guarded by isOnDown.
 */
#include "minigames/market/MarketDragController.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/MarketRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/scene/CameraEx.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketDragItem.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGameGlobal.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketUICell.h"
#include "minigames/market/MarketUIItem.h"
#include "online/ads/ADMgr.h"

#include <fmt/format.h>

namespace {

constexpr int kNoPowerText = 9000;
constexpr int kShelfFullText = 2150016;
constexpr int kShelfLockedText = 2150017;
constexpr float kRefuseShakeTime = 0.4f;

}  // namespace

void MarketDragController::Describe(engine::Type<MarketDragController>& type) {
  type.Base<Component>()
      .Required("gridBuilder", &MarketDragController::gridBuilder)
      .Required("dragLayer", &MarketDragController::dragLayer)
      .Required("dragItem", &MarketDragController::dragItem);
}

void MarketDragController::OnDisable() {
  // Leaving the screen with a good in hand puts it back.
  if (isOnDown && dragCell) {
    // DragEnd has to come before EndDrag, which lets go of dragCell.
    dragCell->DragEnd();
    EndDrag();
  }
  Settle();
  // The controller may be gone already when the screen closes, hence Find and the null check here
  // and in the landing callbacks.
  if (const auto controller = MarketGameController::Find()) controller->DragData = nullptr;
}

engine::Vec2 MarketDragController::ToDragLayer(engine::Vec2 screen) const {
  return engine::Vec2(CameraEx::ScreenToLocalPos(dragLayer, screen));
}

// Takes the world position of the cell's front through the inverse of the drag layer's matrix, so
// the result can be compared with ToDragLayer and used as a start or end of the glide.
engine::Vec2 MarketDragController::CellInDragLayer(const MarketUICell& cell) const {
  const engine::Ref<engine::Node> front = &cell.Front()->GetNode();
  return dragLayer->GetNode().LocalToWorld().Inverse().Point(engine::Vec2(front->LocalToWorld().origin));
}

bool MarketDragController::HasPower() const {
  return PropsManager::Instance().GetPropsCount(MarketGameGlobal::Instance().ShopItemId) >= 1;
}

void MarketDragController::RefusePick() const {
  PropsManager& props = PropsManager::Instance();
  const int power = MarketGameGlobal::Instance().ShopItemId;
  Toast::Show(
      fmt::format(fmt::runtime(Korvel::LocalizationManager::GetString(kNoPowerText)), props.GetItemName(power)));
  props.OnOpenTipsPanel(power, props.GetPropsCount(power), ItemSource::ItemNotEnough);
  ADMgr::Instance().OnOpenAdPanel(ADId::Power);
}

bool MarketDragController::IsLanding() const { return dragItem && dragItem->IsFlying(); }

void MarketDragController::Settle() {
  if (dragItem) dragItem->Settle();
}

void MarketDragController::OnPointerDown(const engine::PointerEvent& event) {
  if (!event.hit) return;
  PickAt(event.position, event.hit->GetComponentInParent<MarketUICell>(true));
}

bool MarketDragController::PickAt(engine::Vec2 point, engine::Ref<MarketUICell> cell) {
  MarketGameController& controller = MarketGameController::Instance();
  // A second press while a good is in hand is ignored; otherwise dragCell would be overwritten and
  // the first cell would not get its DragEnd.
  if (isOnDown || !controller.IsMove) return false;
  // A good still gliding lands first, so the board is as the player sees it.
  Settle();
  game::event().Send(MsgType::MarketRestGroupTipsAnim);
  if (!cell) return false;
  // Power is asked for before the cell's content, so without any a press on a blank cell is
  // refused in the same way.
  if (!HasPower()) {
    RefusePick();
    return false;
  }
  const auto data = cell->CellData();
  if (!data) return false;
  const auto front = data->GetLastOneItem();
  if (!front || front->IsNoon()) return false;
  // The goods of a shelf that is being cleared are on their way out.
  if (controller.IsShelfClosing(MarketGameController::ShelfIdOf(data->pos))) return false;

  dragCell = cell;
  isOnDown = true;
  cell->DragBegin();
  controller.DragData = front;
  // Undoes PosOf: pos 14 gives column 5, row 1. The 9 has to agree with the controller's colCount.
  originalCell = CellCoordinate(data->pos % 9, data->pos / 9);
  const auto row = GameDataHelp::Instance().GetCommodityConfigById(front->id);
  dragItem->Begin(row ? row->icon : std::string(), CellInDragLayer(*cell));
  dragItem->Follow(ToDragLayer(point));
  Core::PlayUISound(controller.clickSoundPath);
  return true;
}

void MarketDragController::OnDrag(const engine::PointerEvent& event) { MoveTo(event.position); }

void MarketDragController::MoveTo(engine::Vec2 point) {
  if (isOnDown) dragItem->Follow(ToDragLayer(point));
}

void MarketDragController::OnPointerUp(const engine::PointerEvent& event) { DropAt(event.position); }

void MarketDragController::DropAt(engine::Vec2 point) {
  if (!isOnDown) return;
  const MarketCellPos at = gridBuilder->ScreenPointToCellPos(point);
  DropOn(CellCoordinate(at.x, at.y));
}

void MarketDragController::DropOn(CellCoordinate target) {
  if (!isOnDown) return;
  MarketGameController& controller = MarketGameController::Instance();
  game::event().Send(MsgType::MarketRestGroupTipsAnim);
  // Shelves are three cells wide, three to a row, and numbered from 1: cell (4, 2) is on shelf 2 *
  // 3 + 1 + 1 = 8. Off the board gives -1, because plain division would round a small negative x
  // to 0.
  const int shelfId = target.x < 0 || target.y < 0 ? -1 : target.y * 3 + target.x / 3 + 1;
  const CellCoordinate origin = originalCell;
  CellCoordinate landing = controller.DropTarget(origin, target, gridBuilder->IsMarketGridUIGroupUnlock(shelfId));
  const bool accepted = landing != CellCoordinate::Invailid;
  bool allowed = accepted;
  if (accepted && controller.isMoveCost) {
    // With isMoveCost set, a move within the shelf, such as column 3 to 5, costs nothing, while
    // column 2 to 3 crosses to the next shelf and takes one power. Holding at least one is asked
    // for in both cases.
    const bool otherShelf = landing.x / 3 != origin.x / 3 || landing.y != origin.y;
    allowed = HasPower();
    if (allowed && otherShelf) PropsManager::Instance().AddProps(MarketGameGlobal::Instance().ShopItemId, -1);
  }
  // EndDrag clears dragCell, and the rest of the drop still needs the cell the good came from.
  const engine::Ref<MarketUICell> from = dragCell;
  EndDrag();
  if (allowed) {
    // Both cells are changed before either view is refreshed, so that the two draw the same state
    // of the board.
    controller.MoveLastDataToCell(origin, landing);
    const auto to = gridBuilder->CellAt(MarketGameController::PosOf(landing));
    from->Refresh();
    if (!to) {
      controller.DragData = nullptr;
      return;
    }
    // The good is the target's front now; it stays out of sight there until the glide ends.
    controller.DragData = to->CellData() ? to->CellData()->GetLastOneItem() : nullptr;
    to->Refresh();
    dragItem->Land(CellInDragLayer(*to), [to] {
      if (const auto c = MarketGameController::Find()) c->DragData = nullptr;
      to->Refresh();
      to->Front()->GetNode().SetActive(true);
      to->PlayIconAnim();
    });
    return;
  }
  // A shelf that turns the good away says why; a good put back where it came from, or off the board, just goes home.
  const int refusal = accepted ? 0 : RefusalText(origin, target, shelfId);
  if (refusal) Toast::Show(refusal);
  // The board was not touched on this path, so DragEnd on the cell is enough to bring the good
  // back. Cell and refusal are captured by value because the callback can run after this method
  // has returned.
  dragItem->Land(CellInDragLayer(*from), [from, refusal] {
    if (const auto c = MarketGameController::Find()) c->DragData = nullptr;
    from->DragEnd();
    from->PlayIconAnim();
    if (refusal) engine::Tweens::ShakeRotation(from->Front()->GetNode(), kRefuseShakeTime, {.strength = 14});
  });
}

int MarketDragController::RefusalText(CellCoordinate origin, CellCoordinate target, int shelfId) const {
  if (shelfId < 0 || target == origin) return 0;
  return gridBuilder->IsMarketGridUIGroupUnlock(shelfId) ? kShelfFullText : kShelfLockedText;
}

void MarketDragController::EndDrag() {
  dragCell = nullptr;
  originalCell = CellCoordinate(-1, -1);
  isOnDown = false;
}
