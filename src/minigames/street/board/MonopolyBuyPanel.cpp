/*
 * Shows one board square for sale and takes its price from the player. OnShow keeps the square it
 * is given and BuyGrid works on that same one, so a purchase needs the panel to have been opened
 * with a square. The price is paid in the coin of the map that is open when the button is tapped.
 */
#include "minigames/street/board/MonopolyBuyPanel.h"

#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "ui/widgets/PropItemUI.h"

void MonopolyBuyPanel::Describe(engine::Type<MonopolyBuyPanel>& type) {
  type.Base<BaseUI>()
      .Required("gridIcon", &MonopolyBuyPanel::gridIcon)
      .Required("desText", &MonopolyBuyPanel::desText)
      .Required("sliderText", &MonopolyBuyPanel::sliderText)
      .Required("slider", &MonopolyBuyPanel::slider)
      .Required("buyItem", &MonopolyBuyPanel::buyItem)
      .Action("BuyGrid", &MonopolyBuyPanel::BuyGrid);
}

void MonopolyBuyPanel::OnShow(const std::any& param) {
  _data = std::any_cast<engine::Shared<MonopolyGridData>>(param);
  // An empty square leaves the picture and texts as they were, and BuyGrid then returns at once.
  if (!_data) return;
  RefreshSlider();
  const auto cfg = _data->GridCfg();
  if (!cfg) return;
  EngineEx::SetSprite(gridIcon, cfg->icon);
  if (cfg->param1.Count() >= 2) {
    buyItem->Show(cfg->param1[0], cfg->param1[1]);
    if (cfg->desc > 0) {
      desText->SetText(engine::Format(Korvel::LocalizationManager::GetString(cfg->desc), cfg->param1[1]));
    }
  }
}

void MonopolyBuyPanel::RefreshSlider() {
  // The range is fixed at 0 to 1, so the text beside the slider reads "0/1" before a purchase.
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  slider->SetValue(static_cast<float>(_data->CurBuyCount()));
  sliderText->SetText(engine::Format("{0}/{1}", _data->CurBuyCount(), 1));
}

void MonopolyBuyPanel::BuyGrid() {
  if (!_data || _data->BelongType() == MonopolyBelongType::Player) return;
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  const auto mapCfg = map ? map->MapCfg() : nullptr;
  const auto cfg = _data->GridCfg();
  if (!mapCfg || !cfg) return;
  const int price = cfg->param1.Count() > 0 ? cfg->param1[0] : 0;
  PropsManager& props = PropsManager::Instance();
  // The check comes before the payment: if it fails, no coin is taken and the panel stays open.
  // With a price of 200, the next line adds -200.
  if (!props.CheckRewardNum(mapCfg->coin, price, /*isShowTips=*/true)) return;
  props.AddProps(mapCfg->coin, -price);
  if (_data->CurBuyCount() > 0) MonopolyMapMgr::Instance().OnGridOwnershipChange(_data);
  RefreshSlider();
  Hide();
}
