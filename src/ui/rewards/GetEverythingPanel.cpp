#include "ui/rewards/GetEverythingPanel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/motion/UITween.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"

namespace {

constexpr int kInitialHeight = 776;
constexpr int kLinesPerRow = 3;
constexpr int kLinesInView = 6;
// The frame's width for a row of one or two lines: room for the ribbon and the button, no empty cream beside them.
constexpr float kLineWidth = 270;
constexpr float kLineGap = 16;
constexpr float kFrameSides = 128;
constexpr float kNarrowestFrame = 620;
// How far inside its button's edge a finger beside it is brought, and the room the frame keeps from the screen's edges
// (more above, for the ribbon that stands out of it), in screen pixels.
constexpr float kFingerInside = 60;
constexpr float kEdgeRoom = 24;
constexpr float kRibbonRoom = 90;

// A clamp that leaves a card too big for the room where it is.
float Within(float value, float low, float high) { return low > high ? 0.0f : std::clamp(value, low, high); }

// Empty for a node that does not show, such as one of a window that a window of a higher layer hides.
engine::Rect OnScreen(const engine::Node& node) {
  const auto rect = node.GetRect();
  if (!rect || !node.IsActiveInHierarchy()) return {};
  const engine::Rect shown = engine::UiSpace::ToScreen(rect->WorldRect());
  return shown.Width() > 0 && shown.Height() > 0 ? shown : engine::Rect{};
}

// Where a card that goes to the finger may stand, in screen pixels: within the frame of the panel under it, so that it
// never hangs off that panel's side, and below the top bar's counters and that panel's close button, which it would
// hide. Its ribbon stands out above the card.
struct Room {
  float left = 0, right = 0, top = 0;
  std::vector<engine::Rect> above;  // what the card keeps below, where it comes over it

  float TopOver(float from, float to) const {
    float most = top;
    for (const engine::Rect& keep : above) {
      if (keep.max.x > from && keep.min.x < to) most = std::min(most, keep.min.y - kEdgeRoom - kRibbonRoom);
    }
    return most;
  }
};

// The shallowest node of that name: a window's own frame rather than the frame of an item in its lists.
engine::Node* Shallowest(engine::Node& root, std::string_view name) {
  std::vector<engine::Node*> level{&root};
  while (!level.empty()) {
    std::vector<engine::Node*> next;
    for (engine::Node* node : level) {
      for (engine::Node* child : node->ChildNodes()) {
        if (child->Name() == name) return child;
        next.push_back(child);
      }
    }
    level = std::move(next);
  }
  return nullptr;
}

Room RoomAround(const Korvel::BaseUI& card, engine::Vec2 screen) {
  Room room{kEdgeRoom, screen.x - kEdgeRoom, screen.y - kRibbonRoom, {}};
  for (const Korvel::UIInfo& info : Korvel::UIManager::Instance().ShowingList()) {
    // The windows, which dim what lies behind them; the home screen and the world's bubbles have no frame of theirs.
    if (!info.ui || info.ui.Get() == &card || !info.mask || !info.ui->GetNode().IsActiveInHierarchy()) continue;
    engine::Node* frame = Shallowest(info.ui->GetNode(), "frame");
    const engine::Rect shown = frame ? OnScreen(*frame) : engine::Rect{};
    if (shown.IsEmpty()) continue;
    room.left = std::max(kEdgeRoom, shown.min.x);
    room.right = std::min(screen.x - kEdgeRoom, shown.max.x);
    if (const engine::Ref<engine::Node> close = frame->FindDeep("close")) {
      if (const engine::Rect button = OnScreen(*close); !button.IsEmpty()) room.above.push_back(button);
    }
  }
  if (const auto home = Korvel::UIManager::Instance().FindUI("HomePanel")) {
    const engine::Ref<engine::Node> bar = home->GetNode().FindDeep("top");
    if (const engine::Rect counters = bar ? OnScreen(*bar) : engine::Rect{}; !counters.IsEmpty()) {
      room.above.push_back(counters);
    }
  }
  return room;
}

struct Request {
  std::optional<GetEverythingPanel::Rewards> rewards;
  engine::Callback callback;
};

}  // namespace

void GetEverythingItem::Describe(engine::Type<GetEverythingItem>& type) {
  using Self = GetEverythingItem;
  type.Required("iconImage", &Self::iconImage)
      .Required("qualityImage", &Self::qualityImage)
      .Required("nameText", &Self::nameText)
      .Required("numText", &Self::numText)
      .Action("OnOpenItemDetailPanel", &Self::OnOpenItemDetailPanel);
}

void GetEverythingItem::UpdateData(const ItemData& data) {
  _data = data;
  EngineEx::SetSprite(iconImage, data.iconPath);
  EngineEx::SetSprite(qualityImage, data.qualityUrl);
  nameText->SetText(data.name);
  numText->SetText(std::to_string(data.num));
}

void GetEverythingItem::OnOpenItemDetailPanel() {
  // A dish line holds a dish id, which may also be the id of some unrelated item.
  if (_data.isDish) return;
  PropsManager::Instance().OnOpenTipsPanel(_data.itemId, _data.num, ItemSource::Other);
}

void GetEverythingPanel::Describe(engine::Type<GetEverythingPanel>& type) {
  using Self = GetEverythingPanel;
  type.Base<BaseUI>()
      .Required("template", &Self::template_)
      .Field("showDelay", &Self::showDelay)
      .Field("showInterval", &Self::showInterval)
      .Field("btnShowDelay", &Self::btnShowDelay)
      .Field("closePanelDelay", &Self::closePanelDelay)
      .Required("getBtn", &Self::getBtn)
      .Field("itemHeight", &Self::itemHeight)
      .Required("content", &Self::content)
      .Field("frame", &Self::frame)
      .Field("frameBorder", &Self::frameBorder)
      .Action("OnShowAllItem", &Self::OnShowAllItem)
      .Action("OnHidePanel", &Self::OnHidePanel);
}

void GetEverythingPanel::ShowPanel(Rewards rewards, engine::Callback callback, int layer) {
  Korvel::UIManager::Instance().Show<GetEverythingPanel>(
      {.layer = layer, .param = Request{std::move(rewards), std::move(callback)}});
}

void GetEverythingPanel::ShowPanel(const RewardItemData& reward, engine::Callback callback, int layer) {
  ShowPanel(Rewards{reward}, std::move(callback), layer);
}

void GetEverythingPanel::Awake() { itemPool.CreatePool(template_); }

void GetEverythingPanel::OnShow(const std::any& arg) {
  const Request request = arg.has_value() ? std::any_cast<Request>(arg) : Request();
  _itemDatas = request.rewards;
  _callback = request.callback;
  _isShowAll = false;
  _isClosePanel = false;
  _wasCovered = false;
  _coveredUnseen = false;
  _shownFrame = engine::Time::FrameCount();
  SetContentHeight(kInitialHeight);
  FitFrame(_itemDatas ? _itemDatas->Count() : kLinesInView);
  // A card that comes at a tap, such as the claim of a reward, has its button ready under the finger.
  if (frame) frame->SetAnchoredPosition(*(framePlace ? framePlace : (framePlace = frame->AnchoredPosition())));
  MeetTheFinger(/*mayRise=*/false);

  // Free routines, since a panel on a higher layer may switch this one off before they end.
  engine::StopRoutines(*this);
  engine::StartRoutine(AllowClosingLater(), this);
  engine::StartRoutine(ShowLines(), this);
}

// Shown under another card, such as the new face of a recruit, it comes forward with its own small pop once that card
// closes, so that the player sees a second card rather than take it for the screen behind.
void GetEverythingPanel::OnFocus() {
  if (!std::exchange(_wasCovered, false) || !frame) return;
  // The tap that closes a card which came with this one finds the button in the same place for the next.
  if (std::exchange(_coveredUnseen, false)) MeetTheFinger(/*mayRise=*/true);
  if (const auto pop = frame->GetNode().GetComponent<UITweenScale>()) pop->Play();
}

void GetEverythingPanel::OnLostFocus() {
  _wasCovered = true;
  if (engine::Time::FrameCount() == _shownFrame) _coveredUnseen = true;
}

void GetEverythingPanel::OnHidePanel() {
  if (!_isClosePanel) return;
  const engine::Callback callback = std::exchange(_callback, {});
  Hide();
  if (callback) callback();
  PropsManager::Instance().ShowItemListPanel();
}

engine::Routine GetEverythingPanel::AllowClosingLater() {
  co_await engine::WaitSeconds(closePanelDelay);
  _isClosePanel = true;
}

engine::Routine GetEverythingPanel::ShowLines() {
  for (const auto& line : items) {
    itemPool.Recycle(line);
    line->GetNode().SetActive(false);
  }
  items.clear();
  // Without a list there is nothing to wait for.
  getBtn->GetNode().SetActive(!_itemDatas);
  if (!_itemDatas) co_return;
  co_await engine::WaitSeconds(showDelay);

  const int count = _itemDatas->Count();
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !_isShowAll) co_await engine::WaitSeconds(showInterval);
    AddLine(i);
  }
  co_await engine::WaitSeconds(btnShowDelay);

  getBtn->GetNode().SetActive(true);
  if (count > kLinesInView) SetContentHeight(itemHeight * (count / kLinesPerRow + 1));
}

void GetEverythingPanel::AddLine(int index) {
  const auto line = itemPool.Spawn();
  line->GetNode().SetSiblingIndex(index);
  line->UpdateData((*_itemDatas)[index]);
  line->GetNode().SetActive(true);
  items.push_back(line);
}

void GetEverythingPanel::FitFrame(int count) {
  if (!frame) return;
  const int rows = std::clamp((count + kLinesPerRow - 1) / kLinesPerRow, 1, kLinesInView / kLinesPerRow);
  const float view = count > kLinesInView ? static_cast<float>(kInitialHeight) : static_cast<float>(itemHeight * rows);
  frame->SetLength(1, frameBorder + view);
  if (!frameWidth) frameWidth = frame->SizeDelta().x;
  const int columns = std::clamp(count, 1, kLinesPerRow);
  const float lines = columns * kLineWidth + (columns - 1) * kLineGap + kFrameSides;
  frame->SetLength(0, std::clamp(lines, kNarrowestFrame, *frameWidth));
}

// Only at the tap itself: a card that comes by itself, or after a key, stays where the template puts it.
void GetEverythingPanel::MeetTheFinger(bool mayRise) {
  if (!frame || !getBtn || !engine::Input::PointerWentUp()) return;
  const engine::Node* parent = frame->GetNode().ParentNode();
  if (!parent) return;
  // In screen pixels, as laid out, without the pop that may be scaling the frame just now.
  const engine::Vec2 pivot = engine::UiSpace::ToScreen(engine::Vec2(frame->GetNode().Position()));
  const float scale = frame->GetNode().LocalScale().x > 0 ? frame->GetNode().LocalScale().x : 1.0f;
  const auto unscaled = [&](engine::Vec2 point) { return pivot + (point - pivot) / scale; };
  const engine::Rect shownButton = engine::UiSpace::ToScreen(getBtn->GetRect().WorldRect());
  const engine::Rect shownFrame = engine::UiSpace::ToScreen(frame->WorldRect());
  const engine::Rect button{unscaled(shownButton.min), unscaled(shownButton.max)};
  const engine::Rect card{unscaled(shownFrame.min), unscaled(shownFrame.max)};

  const engine::Vec2 finger = engine::Input::PointerPosition();
  // Risen to a tap above its button, the card would stand over the title of the panel that the tap was on and stays
  // behind it, such as an offer's, and off the middle: it stays where it stands, and only comes down to a tap below.
  // The tap that closed a card over it was on a card that has gone.
  if (!mayRise && finger.y > button.max.y) return;
  engine::Vec2 shift{0, finger.y - button.Center().y};
  if (!mayRise) shift.y = std::min(0.0f, shift.y);
  const float inLeft = button.min.x + kFingerInside, inRight = button.max.x - kFingerInside;
  if (inLeft < inRight) shift.x = finger.x - std::clamp(finger.x, inLeft, inRight);
  const engine::Vec2 screen = engine::Screen::Size();
  const Room room = RoomAround(*this, screen);
  shift.x = Within(shift.x, room.left - card.min.x, room.right - card.max.x);
  shift.y =
      Within(shift.y, kEdgeRoom - card.min.y, room.TopOver(card.min.x + shift.x, card.max.x + shift.x) - card.max.y);

  const auto local = [&](engine::Vec2 point) {
    return engine::Vec2(parent->InverseTransformPoint(engine::Vec3(engine::UiSpace::ToWorld(point), 0)));
  };
  frame->SetAnchoredPosition(frame->AnchoredPosition() + local(pivot + shift) - local(pivot));
}

void GetEverythingPanel::SetContentHeight(int height) {
  content->SetSizeDelta({content->SizeDelta().x, static_cast<float>(height)});
}
