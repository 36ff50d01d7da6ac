/*
 * Draws a week of daily gifts and pays out the one that is due. The panel sorts the configured
 * gifts into two weeks on Awake, picks a week by the saved sign-in counts when it is shown, and
 * hands each cell its row. A cell works out its own look and reports a tap through the delegate
 * that Awake gives it. The panel then checks the tap, pays, marks the day in GameData and redraws
 * that cell. Update keeps the countdown running and redraws the week when the day turns.
 */
#include "ui/mail/SignPanel.h"

#include <algorithm>

#include "data/config/ConfigHelpers.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/DateTime.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/assets/Assets.h"
#include "framework/assets/SceneObjectLoader.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/TimeTool.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"

namespace {

using EUI::ERewardUIState;
using Row = engine::Ptr<const Korvel::SignConfig>;

// Values of a config row's `type`, the key under which Awake files the rows.
constexpr int kFirstWeek = 1, kLaterWeeks = 2;
constexpr int kLaterTitle = 2400, kFirstWeekTitle = 2402;
// The `quality` of a row whose day gets the highlighted background.
constexpr int kHighlighted = 1;
constexpr int kDayText = 2270011;
constexpr int kNextGiftText = 2270014;  // "Next gift in {0}"

// Until the game's next day, when the next gift waits. The game's day turns in its own zone, not the player's.
int SecondsToNewDay() {
  // At 22:30 the coming midnight lies 5400 seconds ahead. The cast drops the fraction of a second,
  // and the floor of 0 keeps a negative time off the label.
  const engine::DateTime now = GameTime::Now();
  return std::max(0, static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds()));
}

bool IsChinese() {
  const Korvel::Language language = Korvel::LocalizationManager::Instance().Current();
  return language == Korvel::Language::ZH_CN || language == Korvel::Language::ZH_TW;
}

// The background of a day that is not taken yet.
EUI::EUIState Background(bool highlighted, bool ready) {
  if (highlighted) return ready ? EUI::EUIState::s2 : EUI::EUIState::s1;
  return ready ? EUI::EUIState::s4 : EUI::EUIState::s3;
}

}  // namespace

void SignPanelItemNew::Describe(engine::Type<SignPanelItemNew>& type) {
  type.Base<UIBind>()
      .Required("icon", &SignPanelItemNew::icon)
      .Required("num", &SignPanelItemNew::num)
      .Required("txtName", &SignPanelItemNew::txtName)
      .Required("dayText", &SignPanelItemNew::dayText)
      .Required("state", &SignPanelItemNew::state)
      .Required("bgImageState", &SignPanelItemNew::bgImageState)
      .Required("btnObtain", &SignPanelItemNew::btnObtain)
      .Required("rolePos", &SignPanelItemNew::rolePos)
      .Action("OnObtain", &SignPanelItemNew::OnObtain)
      .Action("OnOpenItemDetailPanel", &SignPanelItemNew::OnOpenItemDetailPanel);
}

// With three days signed, nextDay is 4: while today is open, day 4 is CanObtain and days 5 to 7
// are NotObtain. Once today is signed, no unsigned day can be ready.
ERewardUIState SignPanelItemNew::StateOf(bool isSigned, int day, int nextDay, bool canSign) {
  if (isSigned) return ERewardUIState::Obtained;
  return canSign && nextDay >= day ? ERewardUIState::CanObtain : ERewardUIState::NotObtain;
}

void SignPanelItemNew::UpdateData(Row row, bool signed_, int day_, int nextDay) {
  signConfig = row;
  isSigned = signed_;
  day = day_;
  // `item` holds the id, then the count; a null row or a short list falls back to 0 for what is
  // absent.
  itemId = row && row->item.Count() > 0 ? row->item[0] : 0;
  itemNum = row && row->item.Count() > 1 ? row->item[1] : 0;
  cfg = GameDataHelp::Instance().GetItemConfigById(itemId);
  obtainState = StateOf(isSigned, day, nextDay, SignPanel::CanSign());

  ConfigEx::SetItemName(*txtName, itemId);
  dayText->SetText(engine::Format(Korvel::LocalizationManager::GetString(kDayText), day));
  num->SetText(std::to_string(itemNum));
  state->SetState(obtainState);
  // A taken day leaves the background in whatever state it had last.
  if (obtainState != ERewardUIState::Obtained) {
    bgImageState->SetState(
        static_cast<int>(Background(row && row->quality == kHighlighted, obtainState == ERewardUIState::CanObtain)));
  }
  // The name and count set above come from the item itself. The second call may overwrite them, so
  // it has to run after them.
  if (cfg && cfg->itemType == static_cast<int>(PropsManager::ItemType::Staff)) {
    ShowFigure();
    ShowWhatAnOwnedStaffBrings();
  } else {
    // The cell may have shown a staff member for its previous row, so the figure goes and the icon
    // is switched back on.
    RemoveFigure();
    icon->GetNode().SetActive(true);
    ConfigEx::SetItemIcon(*icon, itemId);
  }
}

// The staff member's full figure, in place of the icon.
void SignPanelItemNew::ShowFigure() {
  icon->GetNode().SetActive(false);
  // Without this, each redraw would add one more figure under rolePos.
  RemoveFigure();
  // The chain runs from the item's first award, a staff id, through the staff row's first res_id
  // to a person row, whose res2 is instantiated. A missing link ends it with no figure. cfg is not
  // checked here, since UpdateData calls this only when it is set.
  const auto staff = cfg->award.empty() ? nullptr : GameDataHelp::Instance().GetStaffConfigById(cfg->award[0]);
  const auto person =
      staff && !staff->res_id.empty() ? GameDataHelp::Instance().GetPersonConfigById(staff->res_id[0]) : nullptr;
  if (person && !person->res2.empty()) figure = Assets::Instantiate(person->res2, rolePos);
}

// A staff member already in the team comes as their badges, as every staff prize does then: the day says so under the
// figure, with the badges' name and count, rather than promise somebody the player has.
void SignPanelItemNew::ShowWhatAnOwnedStaffBrings() {
  const int staffId = cfg->award.empty() ? 0 : cfg->award[0];
  // Someone not yet in the team keeps the name and count that UpdateData has set.
  if (!StaffManager::Instance().IsUnlock(staffId)) return;
  const auto staff = GameDataHelp::Instance().GetStaffConfigById(staffId);
  if (!staff || staff->fragment.Count() < 2) return;
  // The second award entry multiplies the count and is taken as 1 when absent. With 10 badges in
  // the fragment entry, an itemNum of 1 and an award count of 2, the label reads 20.
  const int each = cfg->award.Count() > 1 ? cfg->award[1] : 1;
  ConfigEx::SetItemName(*txtName, staff->fragment[0]);
  num->SetText(std::to_string(staff->fragment[1] * itemNum * each));
}

void SignPanelItemNew::RemoveFigure() {
  if (figure) Assets::DestroyAndClear(figure);
}

// Only a day that is ready can be taken; the panel checks it again.
void SignPanelItemNew::OnObtain() {
  if (obtainState == ERewardUIState::CanObtain && signAction) signAction(day);
}

void SignPanelItemNew::OnOpenItemDetailPanel() {
  PropsManager::Instance().OnOpenTipsPanel(itemId, itemNum, ItemSource::Other, /*isShowWay=*/true, /*uiLayer=*/11);
}

void SignPanel::Describe(engine::Type<SignPanel>& type) {
  type.Base<BaseUI>()
      .Required("less7DayList", &SignPanel::less7DayList)
      .Required("over7DayList", &SignPanel::over7DayList)
      .Required("less7DayObj", &SignPanel::less7DayObj)
      .Required("over7DayObj", &SignPanel::over7DayObj)
      .Required("title", &SignPanel::title)
      .Required("role", &SignPanel::role)
      .Field("nextText", &SignPanel::nextText)
      .Action("ClosePanel", &SignPanel::ClosePanel);
}

bool SignPanel::CanSign() { return !GameData::Instance().GetIsSignDaily(); }

void SignPanel::Awake() {
  for (const auto& row : GameDataHelp::Instance().GetAllSignConfig()) signConfigMap[row->type].push_back(row);
  const auto week = [&](int type) {
    engine::List<Row> rows;
    const auto found = signConfigMap.Find(type);
    // Fewer than seven rows repeat from the start: three rows fill the days as 1, 2, 3, 1, 2, 3,
    // 1. With no rows of the type the week stays empty.
    for (int i = 0; found && !found->empty() && i < kDays; ++i) rows.push_back((*found)[i % found->Count()]);
    return rows;
  };
  signConfigs1 = week(kFirstWeek);
  signConfigs2 = week(kLaterWeeks);
  for (const auto& cells : {less7DayList, over7DayList}) {
    for (const auto& cell : cells) cell->SetSignAction({this, &SignPanel::OnSign});
  }
  role->Unload();
}

void SignPanel::OnShow(const std::any&) {
  // A week that is signed to its end starts again once a new day's gift waits.
  if (GameData::Instance().GetSignDayCount() >= kDays && CanSign()) GameData::Instance().ResetSignDayCount();
  // Read after the reset above, so that the cells are drawn with the counts of the new week.
  signTotalDay = GameData::Instance().GetSignTotalDay();
  signDayCount = GameData::Instance().GetSignDayCount();
  // After the seventh sign-in the total is 7 but CanSign is false, so the first week stays up with
  // its days taken. On the next day CanSign is true at the same total, and the later week takes
  // over.
  const bool later = signTotalDay > kDays || (signTotalDay == kDays && CanSign());
  list = later ? over7DayList : less7DayList;
  signConfigs = later ? signConfigs2 : signConfigs1;
  over7DayObj->SetActive(later);
  less7DayObj->SetActive(!later);
  title->SetText(Korvel::LocalizationManager::GetString(later ? kLaterTitle : kFirstWeekTitle));
  if (!signConfigs.empty()) role->Load(signConfigs[0]->show);
  ShowCount(signConfigs.Count());
  Update();
}

// signedToday is what the cells were drawn with, CanSign what holds now. OnShow brings the two
// into line through ShowCount before it calls Update again, so the calls do not go round in
// circles.
void SignPanel::Update() {
  // The day that turns while the panel is open brings its gift at once.
  if (signedToday && CanSign()) return OnShow({});
  if (!nextText) return;
  const bool waiting = !CanSign();
  // Switches the label's parent, so that whatever surrounds the text comes and goes with it.
  if (const auto holder = nextText->GetNode().Parent()) holder->SetActive(waiting);
  if (waiting) {
    nextText->SetText(engine::Format(Korvel::LocalizationManager::GetString(kNextGiftText),
                                     TimeTool::FormatTimeStr2(SecondsToNewDay(), IsChinese())));
  }
}

void SignPanel::ShowCount(int count) {
  signedToday = !CanSign();
  // Cells beyond the rows are hidden, and rows beyond the cells are left out.
  const int shown = std::min(count, list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    list[i]->GetNode().SetActive(i < shown);
    // With two days signed, cells 0 and 1 are drawn as taken, and cell 2 is day 3, which equals
    // nextDay.
    if (i < shown) list[i]->UpdateData(signConfigs[i], i < signDayCount, i + 1, signDayCount + 1);
  }
}

void SignPanel::OnSign(int day) {
  const int index = day - 1;
  // One gift a day, and only the next one: a tap can neither pay a later day nor several at once.
  if (!CanSign() || day != signDayCount + 1 || index >= signConfigs.Count() || index >= list.Count()) return;
  const Row row = signConfigs[index];
  const int itemId = row->item.Count() > 0 ? row->item[0] : 0;
  const int itemNum = row->item.Count() > 1 ? row->item[1] : 0;
  PropsManager::Instance().AddProps(itemId, itemNum);
  GameData& data = GameData::Instance();
  // Sets the flag that CanSign reads, which closes today to a second tap.
  data.SetIsSignDaily();
  data.AddSignTotalDay();
  data.AddSignDayCount();
  signDayCount = data.GetSignDayCount();
  PropsManager::Instance().ShowGetEverythingPanel(itemId, itemNum);
  game::event().Send(MsgType::Sign);
  // The other cells need no redraw: the following day stays NotObtain while today is signed.
  list[index]->UpdateData(row, true, day, signDayCount + 1);
  signedToday = true;
  Update();
}
