/*
 * Shows street buffs as a list of icons with countdowns and as a detail panel. The list copies the
 * buffs from StreetBuffMgr when it starts and on each MonopolyBuffChange, while its per-frame
 * update only rewrites the time labels. A cell shares its buff record with the detail panel it
 * opens, so both count down from the same data.
 */
#include "minigames/street/panels/StreetBuffViews.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "minigames/street/StreetBuffMgr.h"

using Korvel::LocalizationManager;

namespace {

// Divides a config row's lifetime, held in milliseconds, into the seconds the formatter gets:
// 90000 becomes 90.
constexpr int kBuffMillisecondsPerSecond = 1000;

// The clamp makes a buff that has just run out read as zero, not as a negative time.
std::string TimeLeft(const StreetBuffData& buff) {
  return TimeTool::FormatTimeStr(std::max(static_cast<int>(buff._time), 0), /*showMilSec=*/false);
}

}  // namespace

// --- StreetBuffIconCell ---

void StreetBuffIconCell::Describe(engine::Type<StreetBuffIconCell>& type) {
  type.Required("iconImage", &StreetBuffIconCell::iconImage)
      .Required("timeText", &StreetBuffIconCell::timeText)
      .Action("OnBuff", &StreetBuffIconCell::OnBuff);
}

// A null buff leaves the icon and the text as they were.
void StreetBuffIconCell::UpdateData(engine::Shared<StreetBuffData> buff) {
  data = std::move(buff);
  const auto cfg = data ? GameDataHelp::Instance().GetStreetBuffConfigById(data->_cfgId) : nullptr;
  if (cfg) EngineEx::SetSprite(iconImage, cfg->icon);
  RefreshTime();
}

void StreetBuffIconCell::RefreshTime() {
  if (data) timeText->SetText(TimeLeft(*data));
}

void StreetBuffIconCell::OnBuff() {
  if (!data) return;
  Korvel::UIManager::Instance().Show<BuffDetailPanel>(
      {.layer = Korvel::PanelLayer::kMain,
       .param = BuffDetailPanel::Param{.buffData = data, .source = BuffSource::Detail}});
}

// --- StreetBuffListView ---

void StreetBuffListView::Describe(engine::Type<StreetBuffListView>& type) {
  type.Required("listView", &StreetBuffListView::listView);
}

// The event reports only later changes, so the first fill happens here.
void StreetBuffListView::Start() { UpdateData(); }

void StreetBuffListView::OnEnable() {
  game::event().Add(this, MsgType::MonopolyBuffChange, {this, &StreetBuffListView::UpdateData});
}

void StreetBuffListView::OnDisable() { game::event().RemoveAll(this); }

void StreetBuffListView::UpdateData() {
  listDatas.clear();
  StreetBuffMgr::Instance().GetBuffList(listDatas);
  // An empty list takes no room from the bubbles over the restaurant.
  listView->GetNode().SetActive(!listDatas.empty());
  listView->Init(listDatas.Count(), {this, &StreetBuffListView::FillCell});
}

// Keeps each cell for the per-frame refresh. The list may be filled again with cells already
// known, hence the check for duplicates before adding.
void StreetBuffListView::FillCell(const engine::ListCell& shown) {
  const auto cell = shown.Get<StreetBuffIconCell>();
  if (!cell || !listDatas.HasIndex(shown.index)) return;
  if (!cells.Contains(cell)) cells.push_back(cell);
  cell->UpdateData(listDatas[shown.index]);
}

// Cells of a shortened list stay in `cells`, so hidden ones are skipped.
void StreetBuffListView::Update() {
  for (const auto& cell : cells) {
    if (cell && cell->GetNode().IsActiveInHierarchy()) cell->RefreshTime();
  }
}

// --- BuffDetailPanel ---

void BuffDetailPanel::Describe(engine::Type<BuffDetailPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Required("nameText", &BuffDetailPanel::nameText)
      .Required("descText", &BuffDetailPanel::descText)
      .Required("iconImage", &BuffDetailPanel::iconImage)
      .Required("timeText", &BuffDetailPanel::timeText);
}

// The pointer form of any_cast yields null for a parameter of another type, and the panel then
// keeps its contents instead of throwing.
void BuffDetailPanel::OnShow(const std::any& param) {
  const auto* shown = std::any_cast<Param>(&param);
  if (!shown) return;
  _type = shown->source;
  // From here on, a non-null buffData is what marks a running countdown; an Item source drops the
  // record and goes by buffId.
  buffData = _type == BuffSource::Detail ? shown->buffData : nullptr;
  const int buffId = buffData ? buffData->_cfgId : shown->buffId;
  _cfg = GameDataHelp::Instance().GetStreetBuffConfigById(buffId);
  if (!_cfg) return;
  nameText->SetText(LocalizationManager::GetString(_cfg->name));
  descText->SetText(LocalizationManager::GetString(_cfg->des));
  EngineEx::SetSprite(iconImage, _cfg->icon);
  if (buffData) {
    OnUpdate();
    // Only a granted buff needs frame updates, as a prize's lifetime stands still.
    game::update().Add(this);
  } else {
    timeText->SetText(TimeTool::FormatTimeStr(_cfg->time / kBuffMillisecondsPerSecond, /*showMilSec=*/false));
  }
}

void BuffDetailPanel::OnUpdate() {
  if (buffData) timeText->SetText(TimeLeft(*buffData));
}

// Ends the frame updates and lets go of the shared record, so a closed panel doesn't keep it
// alive.
void BuffDetailPanel::OnHide() {
  game::update().Remove(this);
  buffData = nullptr;
}
