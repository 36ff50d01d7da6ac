/*
 * Lists the held street cards, lets the player pick one and makes it the active card. A tap runs
 * from the cell's OnSelected through its callback to OnSelectedCard, which updates the pick and
 * the other cells, after which the cell flips its own mark. OnUseCard leads to OnOkAction,
 * directly or through a confirmation, and only there is the card spent. `_index` and
 * `_selectedCardData` describe the same pick, so they must be set and cleared together.
 */
#include "minigames/street/board/MonopolyCardPanel.h"

#include <string>

#include "data/config/GameDataHelp.h"
#include "data/localization/LocalizationManager.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/panels/TipsPanel.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/board/MonopolyCardMgr.h"

namespace {

constexpr int kReplaceTitle = 9038;
constexpr int kReplaceDesc = 9039;
constexpr int kCardPanelLayer = 11;

}  // namespace

// --- MonopolyCardCellUI ---

void MonopolyCardCellUI::Describe(engine::Type<MonopolyCardCellUI>& type) {
  type.Base<Component>()
      .Field("_imgIcon", &MonopolyCardCellUI::_imgIcon)
      .Field("_imgIcon1", &MonopolyCardCellUI::_imgIcon1)
      .Field("selectedNode", &MonopolyCardCellUI::selectedNode)
      .Field("noneNode", &MonopolyCardCellUI::noneNode)
      .Field("noCardNode", &MonopolyCardCellUI::noCardNode)
      .Field("countText", &MonopolyCardCellUI::countText)
      .Action("OnSelected", &MonopolyCardCellUI::OnSelected);
}

// Replaces the cell's whole state, the chosen mark included. Null data makes it an empty place,
// which shows only `noCardNode` and ignores taps.
void MonopolyCardCellUI::SetData(engine::Shared<PropsData> data, std::function<void(int)> callback, int index) {
  _data = std::move(data);
  _backCall = std::move(callback);
  _index = index;
  _isShowChose = false;
  RefreshUI();
}

// Sets the mark without calling back, so the panel can clear other cells without setting off
// another selection.
void MonopolyCardCellUI::SetChosen(bool chosen) {
  _isShowChose = chosen;
  RefreshUI();
}

void MonopolyCardCellUI::RefreshUI() {
  const bool hasCard = _data != nullptr;
  if (noCardNode) noCardNode->SetActive(!hasCard);
  if (selectedNode) selectedNode->SetActive(hasCard && _isShowChose);
  if (noneNode) noneNode->SetActive(hasCard && !_isShowChose);
  if (countText) countText->GetNode().SetActive(hasCard);
  if (!hasCard) return;
  if (countText) countText->SetText(std::to_string(_data->num));
  ImageEx::SetSprite(_imgIcon, _data->id);
  ImageEx::SetSprite(_imgIcon1, _data->id);
}

void MonopolyCardCellUI::OnSelected() {
  if (!_data) return;
  // The callback comes before the flip. The panel skips the cell with this index when it clears
  // marks, so the flip below goes with the panel's own toggle: a first tap picks the card, a
  // second drops it.
  if (_backCall) _backCall(_index);
  _isShowChose = !_isShowChose;
  RefreshUI();
}

// --- MonopolyCardPanel ---

void MonopolyCardPanelUIBind::Describe(engine::Type<MonopolyCardPanelUIBind>& type) {
  type.Base<UIBind>()
      .Required("_txtName", &MonopolyCardPanelUIBind::_txtName)
      .Required("_txtDes", &MonopolyCardPanelUIBind::_txtDes)
      .Required("cardView", &MonopolyCardPanelUIBind::cardView)
      .Field("hint", &MonopolyCardPanelUIBind::hint)
      .Field("useBtn", &MonopolyCardPanelUIBind::useBtn);
}

void MonopolyCardPanel::Describe(engine::Type<MonopolyCardPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Action("OnUseCard", &MonopolyCardPanel::OnUseCard)
      .Action("OnOkAction", &MonopolyCardPanel::OnOkAction);
}

void MonopolyCardPanel::Awake() { _ui = GetComponent<MonopolyCardPanelUIBind>(); }

void MonopolyCardPanel::OnShow(const std::any&) {
  // The pick is dropped before the list is refilled, so that no card from an earlier opening can
  // be used. ShowPicked comes last because it reads the pick.
  _index = -1;
  _selectedCardData = nullptr;
  _ui->_txtName->SetText("");
  _ui->_txtDes->SetText("");
  OnRefreshCardList();
  ShowPicked();
}

void MonopolyCardPanel::ShowPicked() {
  const bool picked = _selectedCardData != nullptr;
  if (_ui->hint) _ui->hint->SetActive(!picked);
  _ui->_txtName->GetNode().SetActive(picked);
  _ui->_txtDes->GetNode().SetActive(picked);
  if (_ui->useBtn) _ui->useBtn->SetInteractable(picked);
}

void MonopolyCardPanel::OnRefreshCardList() {
  // The panel keeps its own list because the manager's is refilled by the next GetCardList call,
  // while the cells go on looking cards up by index.
  _cardList = MonopolyCardMgr::Instance().GetCardList();
  _cardCount = _cardList.Count();
  // There is a cell for each kind of card, not for each held one: with 6 kinds and 2 entries held,
  // cells 0 and 1 get cards and cells 2 to 5 are empty places.
  _ui->cardView->Init(MonopolyCardMgr::Instance().GetCardTypeCount(), {this, &MonopolyCardPanel::FillCell});
}

void MonopolyCardPanel::FillCell(const engine::ListCell& cell) { OnItemRenderer(cell.index, cell.node); }

void MonopolyCardPanel::OnItemRenderer(int index, engine::Ref<engine::Node> node) {
  const auto cell = node ? node->GetComponentInChildren<MonopolyCardCellUI>(true) : nullptr;
  if (!cell) return;
  // A cell comes up with its chosen mark off; only a tap on it sets the mark.
  cell->SetData(
      index < _cardCount ? _cardList[index] : nullptr, [this](int chosen) { OnSelectedCard(chosen); }, index);
}

void MonopolyCardPanel::OnSelectedCard(int index) {
  for (const engine::ListCell& shown : _ui->cardView->ShownCells()) {
    const auto cell = shown.Get<MonopolyCardCellUI>();
    if (!cell || cell->Index() == index) continue;
    cell->SetChosen(false);
  }
  // Tapping the picked card again drops the pick, which brings the hint back and disables the use
  // button.
  if (index == _index) {
    _ui->_txtName->SetText("");
    _ui->_txtDes->SetText("");
    _index = -1;
    _selectedCardData = nullptr;
    ShowPicked();
    return;
  }
  if (_cardList.empty()) return;
  // The list is not empty here, so the clamped index is at least 0 for any index from 0 up. With 2
  // entries, index 5 would read entry 1; a cell's tap stays in range, since cells without a card
  // do not call back.
  _selectedCardData = _cardList[std::min(index, _cardCount - 1)];
  _index = index;
  const auto row = GameDataHelp::Instance().GetItemConfigById(_selectedCardData->id);
  _ui->_txtDes->SetText(row ? Korvel::LocalizationManager::GetString(row->info) : std::string());
  _ui->_txtName->SetText(row ? Korvel::LocalizationManager::GetString(row->name) : std::string());
  ShowPicked();
}

void MonopolyCardPanel::OnUseCard() {
  if (!_selectedCardData) return;
  MonopolyCardMgr& cards = MonopolyCardMgr::Instance();
  // With no card active there is nothing to replace, so the question is skipped.
  if (!cards.IsUseCard()) return OnOkAction();
  PropsManager& props = PropsManager::Instance();
  const std::string desc =
      engine::Format(Korvel::LocalizationManager::GetString(kReplaceDesc), props.GetItemName(_selectedCardData->id),
                     props.GetItemName(cards.UseCardItemId()));
  Core::UI::GetModel<TipsModel>().Set(Korvel::LocalizationManager::GetString(kReplaceTitle), desc,
                                      {this, &MonopolyCardPanel::OnOkAction}, {}, kCardPanelLayer);
}

void MonopolyCardPanel::OnOkAction() {
  if (!_selectedCardData) return;
  // The card is spent first and its id then becomes the active one. An id that was active before
  // is overwritten, and nothing here gives that card back, which is why OnUseCard asks first.
  const int itemId = _selectedCardData->id;
  MonopolyCardMgr::SpendOne(itemId);
  MonopolyCardMgr::Instance().SetUseCardItemId(itemId);
  Hide();
}
