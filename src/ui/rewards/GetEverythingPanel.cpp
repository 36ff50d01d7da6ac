#include "ui/rewards/GetEverythingPanel.h"

#include <algorithm>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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
  numText->SetText(data.numText.empty() ? std::to_string(data.num) : data.numText);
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
      .Field("titleText", &Self::titleText)
      .Field("itemHeight", &Self::itemHeight)
      .Required("content", &Self::content)
      .Field("frame", &Self::frame)
      .Field("frameBorder", &Self::frameBorder)
      .Action("OnShowAllItem", &Self::OnShowAllItem)
      .Action("OnHidePanel", &Self::OnHidePanel);
}

void GetEverythingPanel::ShowPanel(Rewards rewards, engine::Callback callback, int layer, bool exclusive) {
  Korvel::UIManager::Instance().Show<GetEverythingPanel>(
      {.layer = layer, .exclusive = exclusive, .param = Request{std::move(rewards), std::move(callback)}});
}

void GetEverythingPanel::ShowPanel(const RewardItemData& reward, engine::Callback callback, int layer) {
  ShowPanel(Rewards{reward}, std::move(callback), layer);
}

void GetEverythingPanel::Awake() {
  itemPool.CreatePool(template_);
  if (titleText) plainTitle = titleText->TextId();
}

void GetEverythingPanel::SetTitle(int textId) {
  if (titleText && textId > 0) titleText->SetTextId(textId);
}

void GetEverythingPanel::OnShow(const std::any& arg) {
  const Request request = arg.has_value() ? std::any_cast<Request>(arg) : Request();
  _itemDatas = request.rewards;
  _callback = request.callback;
  _isShowAll = false;
  _isClosePanel = false;
  _wasCovered = false;
  if (titleText && plainTitle > 0) titleText->SetTextId(plainTitle);
  SetContentHeight(kInitialHeight);
  if (frame && !framePlace) {
    framePlace = frame->AnchoredPosition();
    frameHeight = frame->SizeDelta().y;
  }
  FitFrame(_itemDatas ? _itemDatas->Count() : kLinesInView);
  // Every card, whatever it holds and whatever tap brought it, keeps its foot, and so its Collect, where the tallest
  // card has them: a smaller card is shorter at the top. A hand that has learned where the button is finds it there,
  // and never where another card showed an item.
  if (frame) {
    const float shorter = *frameHeight - frame->SizeDelta().y;
    frame->SetAnchoredPosition({framePlace->x, framePlace->y - shorter / 2});
  }
  // Over a window, such as the food stories or the task list, the window keeps its whole look, banner and close
  // included, dimmed under the card: the player sees where they are and what they come back to.

  // Free routines, since a panel on a higher layer may switch this one off before they end.
  engine::StopRoutines(*this);
  engine::StartRoutine(AllowClosingLater(), this);
  engine::StartRoutine(ShowLines(), this);
}

// Shown under another card, such as the new face of a recruit, it comes forward with its own small pop once that card
// closes, so that the player sees a second card rather than take it for the screen behind.
void GetEverythingPanel::OnFocus() {
  if (!std::exchange(_wasCovered, false) || !frame) return;
  if (const auto pop = frame->GetNode().GetComponent<UITweenScale>()) pop->Play();
}

void GetEverythingPanel::OnLostFocus() { _wasCovered = true; }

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

void GetEverythingPanel::SetContentHeight(int height) {
  content->SetSizeDelta({content->SizeDelta().x, static_cast<float>(height)});
}
