/*
 * Fills the talent screen, which sorts talents into three groups and draws a cell for each.
 * Showing the panel runs the auto-activation check and then redraws; a TalentUpLevel event redraws
 * without that check. Each redraw has the groups fetch their lists from TalentMgr again and hand
 * every talent to a cell, which keeps it so that a tap can pass it to TalentDetailPanel.
 */
#include "ui/growth/talents/TalentPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/GrowthRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "ui/growth/talents/TalentDetailPanel.h"
#include "ui/growth/talents/TalentTexts.h"

using namespace TalentTexts;

namespace {

// Joined straight onto the map's name, so any space between the two has to come from the texts
// themselves.
constexpr int kUnlocksThisText = 1306;

}  // namespace

// --- A talent ---

void TalentCell::Describe(engine::Type<TalentCell>& type) {
  using Self = TalentCell;
  type.Required("nameText", &Self::nameText)
      .Required("lvText", &Self::lvText)
      .Required("sliderText", &Self::sliderText)
      .Required("lockText", &Self::lockText)
      .Required("stateText", &Self::stateText)
      .Required("icon", &Self::icon)
      .Required("qualityImg", &Self::qualityImg)
      .Required("up", &Self::up)
      .Required("slider", &Self::slider)
      .Action("OnClick", &Self::OnClick);
}

// Needs a talent that has a config row. It can run again on the same cell, so every node that one
// branch hides is set again on the others.
void TalentCell::SetData(engine::Shared<TalentData> talent) {
  _data = std::move(talent);
  const Korvel::TalentConfig& row = *_data->TalentConfig();
  GetNode().SetName("talent" + std::to_string(_data->TalentId()));
  EngineEx::SetSprite(qualityImg, row.qualityico);
  nameText->SetText(Text(row.name));
  lvText->SetText(LevelLine(_data->Lv()));
  EngineEx::SetSprite(icon, row.icon);

  const int owned = PropsManager::Instance().GetPropsCount(row.cardid);
  const int needed = _data->NeedCardNum();
  slider->GetNode().SetActive(true);
  // The maximum stays at 1 or more, so a need of 0 still gives the slider a range. The value is
  // capped but the text is not: 7 cards owned of 5 needed fill the bar at 5 and read "7/5".
  slider->SetMaxValue(static_cast<float>(std::max(needed, 1)));
  slider->SetValue(static_cast<float>(std::min(owned, std::max(needed, 1))));
  sliderText->SetText(fmt::format("{0}/{1}", owned, needed));
  up->SetActive(owned >= needed);
  // Below level 1 exactly one of the two texts shows: the lock line until the talent is unlocked,
  // the state text after that.
  if (_data->Lv() <= 0) {
    const bool isOpen = TalentMgr::Instance().IsUnlock(_data->TalentId());
    lockText->GetNode().SetActive(!isOpen);
    stateText->GetNode().SetActive(isOpen);
    if (!isOpen) {
      const auto map = GameDataHelp::Instance().GetMapConfigById(row.unlock);
      lockText->SetText((map ? Text(map->name) : std::string()) + Text(kUnlocksThisText));
    }
  } else {
    lockText->GetNode().SetActive(false);
    stateText->GetNode().SetActive(false);
  }
  // A need of 0 on an owned talent means no further level to pay for. This has to follow the lines
  // above, where 0 needed counts as enough cards and turns `up` on.
  if (_data->Lv() > 0 && needed == 0) {
    slider->GetNode().SetActive(false);
    up->SetActive(false);
  }
}

void TalentCell::OnClick() {
  if (!_data) return;
  Korvel::UIManager::Instance().Show<TalentDetailPanel>({.param = _data});
}

// --- A group ---

void TalentGroupItem::Describe(engine::Type<TalentGroupItem>& type) {
  type.Required("nameText", &TalentGroupItem::nameText)
      .Field("type", &TalentGroupItem::type)
      .Required("checkList", &TalentGroupItem::checkList);
}

void TalentGroupItem::OnUpdate() {
  const TalentMgr& talents = TalentMgr::Instance();
  _listDatas = talents.GetTalentList(type);
  const bool hasAny = !_listDatas.empty();
  // An empty group hides itself whole; the panel calls it directly, so it can come back on a later
  // redraw.
  GetNode().SetActive(hasAny);
  if (!hasAny) return;
  nameText->SetText(fmt::format("{0}/{1}", _listDatas.Count(), talents.MaxCount()));
  // The cast is unchecked: the list's cells must be TalentCells.
  checkList->Show2(_listDatas, [](const engine::Shared<TalentData>& talent, int, CheckListItem& cell) {
    static_cast<TalentCell&>(cell).SetData(talent);
  });
  checkList->SetHeight();
}

// --- The panel ---

void TalentPanel::Describe(engine::Type<TalentPanel>& type) {
  using Self = TalentPanel;
  type.Base<BaseUI>()
      .Required("getTalentGroupItem", &Self::getTalentGroupItem)
      .Required("noGetTalentGroupItem", &Self::noGetTalentGroupItem)
      .Required("noLockTalentGroupItem", &Self::noLockTalentGroupItem);
}

// Listens only while enabled; OnDisable drops the handler again.
void TalentPanel::OnEnable() { game::event().Add(this, MsgType::TalentUpLevel, {this, &TalentPanel::RefreshUI}); }

void TalentPanel::OnDisable() { game::event().RemoveAll(this); }

void TalentPanel::OnShow(const std::any&) {
  // Comes before the redraw, so that a talent activated here is already listed in its new group.
  TalentMgr::Instance().CheckAutoActivation();
  RefreshUI();
}

void TalentPanel::RefreshUI() {
  getTalentGroupItem->OnUpdate();
  noGetTalentGroupItem->OnUpdate();
  noLockTalentGroupItem->OnUpdate();
}
