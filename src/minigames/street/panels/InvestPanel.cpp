/*
 * Shows the street's investment cells, lets the player pick one and takes gold to raise it. A tap
 * on a list entry sends MonopolyInvestSelected, which the panel answers by drawing that row in its
 * detail card; the card's level button takes the gold and calls MonopolyManager. On
 * MonopolyInvestLevel the panel reads the rows again and redraws the list, the card and the street
 * level. A row describes one cell at one level, so a raised cell is a different row at the same
 * list index.
 */
#include "minigames/street/panels/InvestPanel.h"

#include <charconv>
#include <cmath>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/StreetTypes.h"
#include "ui/growth/store/PriceTag.h"
#include "ui/widgets/PropItemUI.h"

using Korvel::LocalizationManager;

namespace {

constexpr int kGoldItem = 1;
constexpr int kNotEnoughText = 9000;
// "Next level: " and what it gives.
constexpr int kNextLevelText = 2200040;

int FirstOf(const engine::List<int>& values) { return values.empty() ? 0 : values.front(); }

// The first of a row's display strings read as a number; 0 when there is none or it is not one.
double FirstNumber(const engine::List<std::string>& strings) {
  if (strings.empty()) return 0;
  double value = 0;
  const std::string& text = strings.front();
  // from_chars reads as far as the number goes and ignores the rest, so "12%" gives 12. It accepts
  // no leading space or plus sign, and on failure value keeps its 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Reading stops at the first character that is not part of a whole number: "1.5" gives 1, where
// FirstNumber gives 1.5.
int FirstInteger(const engine::List<std::string>& strings) {
  if (strings.empty()) return 0;
  int value = 0;
  const std::string& text = strings.front();
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Entry `cellId` - 1 of a per-cell list of the street level; 0 outside it.
int OfCell(const engine::List<int>& perCell, int cellId) {
  // Cell ids count from 1 and the list from 0, so cell 3 reads entry 2.
  return perCell.HasIndex(cellId - 1) ? perCell[cellId - 1] : 0;
}

// Fills the localized text with the row's desc2 strings in order. A placeholder without a string
// stays visible in the text.
std::string Description(const Korvel::CellLevelConfig& cfg) {
  engine::List<engine::FormatArg> args;
  for (const std::string& text : cfg.desc2) args.push_back(text);
  return engine::FormatList(LocalizationManager::GetString(cfg.desc), args, engine::MissingArgument::StaysAsWritten);
}

}  // namespace

// --- InvestCell ---

void InvestCell::Describe(engine::Type<InvestCell>& type) {
  type.Required("gridNameText", &InvestCell::gridNameText)
      .Field("desText", &InvestCell::desText)
      .Field("nextText", &InvestCell::nextText)
      .Required("levelText", &InvestCell::levelText)
      .Field("costNumText", &InvestCell::costNumText)
      .Field("icon", &InvestCell::icon)
      .Field("maxGroup", &InvestCell::maxGroup)
      .Field("noMaxGroup", &InvestCell::noMaxGroup)
      .Field("selectImg", &InvestCell::selectImg)
      .Field("price", &InvestCell::price)
      .Action("OnSelect", &InvestCell::OnSelect)
      .Action("OnLevel", &InvestCell::OnLevel);
}

// With a null row the cell keeps its old look, but both of its buttons stop working, as they test
// _cfg.
void InvestCell::UpdateData(Row cfg, int index, bool selected) {
  _cfg = std::move(cfg);
  _index = index;
  if (!_cfg) return;
  gridNameText->SetText(LocalizationManager::GetString(_cfg->name));
  levelText->SetText(engine::Format("Lv:{0}", _cfg->level));
  if (costNumText) costNumText->SetText(engine::Format("{0}", _cfg->cost));
  if (price) price->Show({kGoldItem, _cfg->cost});
  EngineEx::SetSprite(icon, _cfg->icon);
  if (desText) desText->SetText(Description(*_cfg));
  if (nextText) {
    // The next level is a row of its own, found by the same sub_id and level + 1. At the last
    // level there is none, and the line is hidden.
    const auto next = MonopolyManager::Instance().GetCellByLevelConfig(_cfg->sub_id, _cfg->level + 1);
    nextText->GetNode().SetActive(next != nullptr);
    if (next) nextText->SetText(engine::Format(LocalizationManager::GetString(kNextLevelText), Description(*next)));
  }
  // OnLevel relies on this stored value, so it reflects the cap as of the last UpdateData.
  _isMax = MonopolyManager::Instance().IsInvsetMax(*_cfg);
  if (maxGroup) maxGroup->SetActive(_isMax);
  if (noMaxGroup) noMaxGroup->SetActive(!_isMax);
  if (selectImg) selectImg->SetActive(selected);
}

void InvestCell::OnSelect() {
  if (_cfg) game::event().Send(MsgType::MonopolyInvestSelected, _cfg, _index);
}

void InvestCell::OnLevel() {
  if (!_cfg || _isMax) return;
  const int cost = _cfg->cost;
  // Gold equal to the cost is enough. When it is short, nothing is taken and the player gets a
  // message and the tips panel for gold.
  if (GameData::Instance().GetGold() < cost) {
    PropsManager& props = PropsManager::Instance();
    Toast::Show(engine::Format(LocalizationManager::GetString(kNotEnoughText), props.GetItemName(kGoldItem)));
    props.OnOpenTipsPanel(kGoldItem, cost, ItemSource::ItemNotEnough, /*isShowWay=*/false, Korvel::PanelLayer::kMain);
    return;
  }
  GameData::Instance().AddGold(-cost);
  // Booked by the row of the level that was paid for, which the cell has left once it rose.
  GameData::Instance().BookPurchase(engine::Format("investment {0}", _cfg->id), cost);
  // sub_id names the cell whatever its level, while id, used for the booking, names this one
  // level.
  MonopolyManager::Instance().OnUpLevel(_cfg->sub_id);
}

// --- InvestAttrCell ---

void InvestAttrCell::Describe(engine::Type<InvestAttrCell>& type) {
  type.Required("desText", &InvestAttrCell::desText);
}

// Adds the street level's bonus for the cell, a, to the row's own value; which field holds that
// value and how it is scaled depend on the type. Without a street level row, or with no entry for
// the cell, a is 0.
float InvestAttrCell::ShownValue(const Korvel::CellLevelConfig& cfg) {
  const auto level = MonopolyManager::Instance().StreetLevelCfg();
  const int a = level ? OfCell(level->attr, cfg.sub_id) : 0;
  switch (static_cast<InvestType>(cfg.type)) {
    // The cast comes before the division, so fractions survive: a = 50 and param2 starting with
    // 1500 give 15.5, not 15.
    case InvestType::FinalRewardIncrease: return static_cast<float>(a + FirstOf(cfg.param2)) / 100;
    // Only the bonus is divided; the number in desc2 is added as it stands. With a = 90 and desc2
    // starting with "8" the result is 1.5 + 8 = 9.5.
    case InvestType::BranchIdleCapTimeIncrease:
      return static_cast<float>(a) / 60 + static_cast<float>(FirstInteger(cfg.desc2));
    case InvestType::StaffSkillEffectEnhance: return static_cast<float>(a + FirstOf(cfg.param1)) / 100;
    // Divided by 1000 rather than 100: a = 200 and param1 starting with 4000 give 4.2.
    case InvestType::DiceRecoveryTimeShortening: return static_cast<float>(a + FirstOf(cfg.param1)) / 1000;
    default: return static_cast<float>(FirstNumber(cfg.desc2) + a);
  }
}

void InvestAttrCell::UpdateData(const Korvel::CellLevelConfig& cfg) {
  const float value = ShownValue(cfg);
  // A die's wait reads in whole seconds: a fifth of one is nothing to a player.
  if (static_cast<InvestType>(cfg.type) == InvestType::DiceRecoveryTimeShortening) {
    // lround goes to the nearest whole number, so 4.2 shows 4 and 4.6 shows 5, where a bare cast
    // would cut 4.6 down to 4.
    return desText->SetText(
        engine::Format(LocalizationManager::GetString(cfg.desc), static_cast<int>(std::lround(value))));
  }
  desText->SetText(engine::Format(LocalizationManager::GetString(cfg.desc), value));
}

// --- StreetLevelCell ---

void StreetLevelCell::Describe(engine::Type<StreetLevelCell>& type) {
  type.Required("levelText", &StreetLevelCell::levelText)
      .Required("slider", &StreetLevelCell::slider)
      .Field("sliderText", &StreetLevelCell::sliderText)
      .Required("listView", &StreetLevelCell::listView)
      .Required("showLvBtn", &StreetLevelCell::showLvBtn)
      .Field("noShowLvBtn", &StreetLevelCell::noShowLvBtn)
      .Action("OnStreetUpLevel", &StreetLevelCell::OnStreetUpLevel);
}

// The range matches Progress, which returns a percentage.
void StreetLevelCell::Awake() {
  slider->SetMinValue(0);
  slider->SetMaxValue(100);
}

// curStreetLevel enters as the levels still to be done: with 20 asked and 5 left, (20 - 5) * 100 /
// 20 = 75. Multiplying first matters in whole numbers, as 15 / 20 alone would be 0. A maximum of 0
// gives 0 instead of a division by zero.
int StreetLevelCell::Progress(int curMaxLevel, int curStreetLevel) {
  return curMaxLevel == 0 ? 0 : (curMaxLevel - curStreetLevel) * 100 / curMaxLevel;
}

void StreetLevelCell::UpdateData() {
  MonopolyManager& street = MonopolyManager::Instance();
  levelText->SetText(std::to_string(street.StreetLevel()));
  const int progress = Progress(street.CurMaxLevel(), street.CurStreetLevel());
  slider->SetValue(static_cast<float>(progress));
  if (sliderText) sliderText->SetText(engine::Format("{0}%", progress));

  _listDatas.clear();
  const auto level = street.StreetLevelCfg();
  const auto& rows = street.CellLevelConfigs();
  for (int i = 0; i < rows.Count(); ++i) {
    // Row i and entry i of celllevel are taken as the same cell, so both lists must keep the same
    // order. Cells with an entry of 0 get no line: {3, 0, 2} shows the first and the third.
    if (rows[i] && level && level->celllevel.HasIndex(i) && level->celllevel[i] > 0) _listDatas.push_back(rows[i]);
  }
  listView->Init(_listDatas.Count(), {this, &StreetLevelCell::FillAttr});

  // Full investments are not enough: there must also be a config row for the next street level, so
  // the button is hidden at the last one.
  const bool canRise =
      street.IsAllStreetMax() && GameDataHelp::Instance().GetStreetLevelConfigById(street.StreetLevel() + 1);
  showLvBtn->SetActive(canRise);
  if (noShowLvBtn) noShowLvBtn->SetActive(!canRise);
}

void StreetLevelCell::FillAttr(const engine::ListCell& cell) {
  const auto view = cell.Get<InvestAttrCell>();
  if (view && _listDatas.HasIndex(cell.index)) view->UpdateData(*_listDatas[cell.index]);
}

void StreetLevelCell::OnStreetUpLevel() { MonopolyManager::Instance().StreetUpLevel(); }

// --- InvestPanel ---

void InvestPanel::Describe(engine::Type<InvestPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Required("listView", &InvestPanel::listView)
      .Required("cell", &InvestPanel::cell)
      .Required("streetLevelCell", &InvestPanel::streetLevelCell)
      .Field("rewardItem", &InvestPanel::rewardItem);
}

void InvestPanel::Awake() {}

void InvestPanel::OnEnable() {
  game::event().Add(this, MsgType::MonopolyInvestLevel, {this, &InvestPanel::Refresh});
  game::event().Add(this, MsgType::MonopolyInvestSelected, {this, &InvestPanel::OnSelected});
}

void InvestPanel::OnDisable() { game::event().RemoveAll(this); }

// Each showing starts with the first cell chosen. Init gives the list its row count and fill
// callback before Refresh redraws it.
void InvestPanel::OnShow(const std::any&) {
  _listDatas = MonopolyManager::Instance().CellLevelConfigs();
  _index = 0;
  _cfg = _listDatas.empty() ? nullptr : _listDatas.front();
  listView->Init(_listDatas.Count(), {this, &InvestPanel::FillCell});
  Refresh();
}

void InvestPanel::Refresh() {
  // Must come before the list is redrawn, because FillCell takes its rows from _listDatas.
  _listDatas = MonopolyManager::Instance().CellLevelConfigs();
  // The chosen cell stays chosen at its new level.
  if (_listDatas.HasIndex(_index)) _cfg = _listDatas[_index];
  listView->Refresh();
  // The detail card is drawn without the selection mark, which belongs to the list entries.
  if (!_listDatas.empty() && _cfg) cell->UpdateData(_cfg, _index, false);
  streetLevelCell->UpdateData();
  if (!rewardItem) return;
  const auto level = MonopolyManager::Instance().StreetLevelCfg();
  // The reward is shown from its first two entries, so a shorter list hides the item instead of
  // being read past its end.
  const bool hasReward = level && level->reward.Count() >= 2;
  rewardItem->GetNode().SetActive(hasReward);
  if (hasReward) rewardItem->Show(level->reward[0], level->reward[1]);
}

void InvestPanel::OnSelected(InvestCell::Row cfg, int index) {
  _cfg = std::move(cfg);
  // Set before the list is redrawn, since FillCell compares each entry with _index to place the
  // mark.
  _index = index;
  if (_cfg) cell->UpdateData(_cfg, _index, false);
  listView->Refresh();
}

void InvestPanel::FillCell(const engine::ListCell& shown) {
  const auto view = shown.Get<InvestCell>();
  // The mark follows the index and not the row, so it stays on the cell when a new level replaces
  // its row.
  if (view && _listDatas.HasIndex(shown.index))
    view->UpdateData(_listDatas[shown.index], shown.index, shown.index == _index);
}
