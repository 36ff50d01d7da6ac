/*
 * Keeps a tally of the open map's rewards beside the board and flies new items into it. Refresh
 * redraws the tally from the map's reward list, and the item and reward events lead to it while
 * the box is enabled. A gain that may fly also sends icons to the box from the place on the board
 * that paid it. The two free functions find that place in the widget's UI space, and the boss
 * ladder uses the first as well.
 */
#include "minigames/street/board/MonopolyBoxHudItem.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/UtilTool.h"
#include "game/progress/items/PropsManager.h"
#include "game/world/effects/NameFollowObject.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/board/MonopolyCardMgr.h"
#include "minigames/street/board/MonopolyItem.h"
#include "ui/rewards/FlyCell.h"
#include "ui/widgets/CheckList.h"

// Gives nothing when no square is paying or a camera is missing, and leaves the fallback to the
// caller. The square is a board position, so it is converted through the map's camera.
std::optional<engine::Vec3> PayingSquareFor(const engine::Node& widget) {
  const auto square = MonopolyItem::PayingFrom();
  const auto board = square ? MonopolyManager::Instance().MonopolyCamera() : nullptr;
  if (!board || !board->MapCamera()) return std::nullopt;
  return UtilTool::ConvertUI(*board->MapCamera(), widget, *square);
}

engine::Vec3 BoardFlyStart(const engine::Node& widget) {
  if (const auto square = PayingSquareFor(widget)) return *square;
  const auto board = MonopolyManager::Instance().MonopolyCamera();
  const auto view = engine::Camera::Main();
  // With no camera to convert through, the flight starts at the widget itself.
  if (!board || !view) return widget.Position();
  return UtilTool::ConvertUI(*view, widget, board->GetNode().Position());
}

void MonopolyBoxHudItem::Describe(engine::Type<MonopolyBoxHudItem>& type) {
  type.Base<BaseHudItem>()
      .Field("frame", &MonopolyBoxHudItem::frame)
      .Required("checkList", &MonopolyBoxHudItem::checkList)
      .Required("itemFlyCell", &MonopolyBoxHudItem::itemFlyCell)
      .Field("flyTarget", &MonopolyBoxHudItem::flyTarget)
      .Action("OnTip", &MonopolyBoxHudItem::OnTip);
}

namespace {

constexpr int kTallyText = 481130;
constexpr int kPerRow = 5;

}  // namespace

// Spreads the items evenly over as few rows of five as hold them. Seven need (7 + 4) / 5 = 2 rows
// and so (7 + 1) / 2 = 4 columns: 4 and 3 rather than 5 and 2. An empty tally still gets one
// column.
int MonopolyBoxHudItem::ColumnsFor(int count) {
  if (count <= kPerRow) return std::max(count, 1);
  const int rows = (count + kPerRow - 1) / kPerRow;
  return (count + rows - 1) / rows;
}

void MonopolyBoxHudItem::OnTip() { Toast::Show(kTallyText); }

void MonopolyBoxHudItem::OnEnable() {
  BaseHudItem::OnEnable();
  game::event().Add(this, MsgType::MonopolyItemChange, {this, &MonopolyBoxHudItem::OnItemChange});
  game::event().Add(this, MsgType::MonopolyRewardGet, {this, &MonopolyBoxHudItem::Refresh});
  game::event().Add(this, MsgType::ItemNumChange, {this, &MonopolyBoxHudItem::OnHeldChange});
  // Catches up with changes that came while the box was disabled and not subscribed.
  Refresh();
}

void MonopolyBoxHudItem::OnDisable() {
  game::event().RemoveAll(this);
  BaseHudItem::OnDisable();
}

void MonopolyBoxHudItem::Refresh() {
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  // Without an open map the tally is empty, which clears the cells and hides the frame.
  const engine::List<int> tally = map ? map->GetRewardList() : engine::List<int>{};
  if (const auto grid = checkList->GetComponent<engine::Grid>()) {
    // The list holds two entries for each item, hence the half. The columns are set before the
    // cells are drawn.
    const int columns = ColumnsFor(tally.Count() / 2);
    if (grid->columns != columns) {
      grid->columns = columns;
      grid->MarkDirty();
    }
  }
  checkList->Show2(tally);
  if (frame) frame->SetActive(!tally.empty());
}

void MonopolyBoxHudItem::SetCam(engine::Ref<engine::Camera> camera) {
  if (const auto follower = GetComponent<NameFollowObject>()) {
    follower->SetMain(camera);
    // Moves the box at once, so it does not stay where the former camera had it.
    follower->UpdatePos();
  }
}

void MonopolyBoxHudItem::OnHeldChange(int itemId) {
  // Only what is played on the board leaves the tally; the gold that the restaurant earns meanwhile does not.
  const auto item = GameDataHelp::Instance().GetItemConfigById(itemId);
  if (itemId == StreetItem::ControlDice || (item && item->itemType == MonopolyCardMgr::kStreetCardType)) Refresh();
}

// The items listed here change the tally without a flight; an id not named flies.
bool MonopolyBoxHudItem::FliesIn(int itemId) {
  using Id = PropsManager::ItemId;
  switch (itemId) {
    case Id::ActivityTaskItem:
    case Id::MainTaskItem:
    case Id::Cash:
    case Id::StreetPoints:
    case Id::Prestige:
    case Id::GourmetCookie: return false;
    default: return true;
  }
}

void MonopolyBoxHudItem::OnItemChange(int itemId, int amount) {
  if (itemId == PropsManager::ItemId::ActivityTaskItem || itemId == PropsManager::ItemId::MainTaskItem) return;
  const auto item = FliesIn(itemId) ? GameDataHelp::Instance().GetItemConfigById(itemId) : nullptr;
  // A loss, or an item without a config row, has no icon to fly and only redraws the tally.
  if (!item || amount <= 0) return Refresh();
  // The box shows from its first reward on, before the icons head for its chest.
  Refresh();
  // Relies on the refresh above, which may just have shown the frame. If the frame is still hidden
  // or there is no target, the icons head for the fly cell's own node.
  engine::Node& target = flyTarget && frame && frame->IsActiveInHierarchy() ? *flyTarget : itemFlyCell->GetNode();
  itemFlyCell->Play(target, BoardFlyStart(GetNode()), item->res, amount);
}
