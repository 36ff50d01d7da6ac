/*
 * Runs the question dialogue of a merchant visit or a street run and draws its parts: visitor,
 * options, result block and reward lines. EventPanel takes a shared run in OnShow and fills the
 * option cells, whose clicks come back to OnOption. There the run resolves the answer, and the
 * result block then reads from that same run what was paid. Its button leads to
 * EventPanel::OnDone, which moves on to the next question, the final panel or the street's end
 * message. The run holds the progress; the panels keep just the current choice and its outcome.
 */
#include "minigames/cards/EventPanel.h"

#include <algorithm>
#include <cstdint>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "minigames/cards/EventFinalPanel.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/pvp/StreetPvpViews.h"

using Korvel::LocalizationManager;

namespace {

constexpr int kChanceText = 1604;
constexpr int kBonusText = 2096268;  // "{0} bonus": whose work adds the green chance
constexpr int kTotalText = 2096270;  // "Your chance: {0}%": the base and the bonus added up
constexpr int kMerchantKind = 2096002;
constexpr int kStreetKind = 2096269;
constexpr int kFavourLevelText = 2096001;
constexpr int kHappyAll = TravellingMerchant::kMaxHappy;
// The two outcomes double as indexes into an option's result and happy lists, so their values must
// match the order of those lists.
constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kStreetItem = 19;  // the street's count of events passed
// Who a reward triple of a street run goes to.
constexpr int kPlayerKind = 1;
constexpr int kRivalKind = 2;

std::string Ratio(int part, int whole) { return engine::Format("{0}/{1}", part, whole); }

// A negative number brings its own minus from to_string, so just the plus is added here: 5 gives
// "+5", -3 gives "-3" and 0 gives "+0".
std::string Signed(int value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

// The arrows are optional fields in both panels that use them, hence the null test here and in
// HideArrow.
void ShowArrow(engine::Ref<engine::Node> arrow) {
  if (arrow) arrow->SetActive(true);
}

void HideArrow(const engine::Ref<engine::Node>& arrow) {
  if (arrow) arrow->SetActive(false);
}

}  // namespace

// --- The visitor ---

void EventVisitorView::Describe(engine::Type<EventVisitorView>& type) {
  type.Base<Component>()
      .Required("iconImage", &EventVisitorView::iconImage)
      .Required("nameText", &EventVisitorView::nameText)
      .Required("likeText", &EventVisitorView::likeText)
      .Required("hateText", &EventVisitorView::hateText)
      .Required("feelText", &EventVisitorView::feelText)
      .Required("feelSlider", &EventVisitorView::feelSlider)
      .Required("favoLvText", &EventVisitorView::favoLvText)
      .Required("favoExpText", &EventVisitorView::favoExpText)
      .Required("favoExpSlider", &EventVisitorView::favoExpSlider);
}

// Returns the caption and writes the bar's share to `fill`. With 30 favour at a level that needs
// 120, the caption is "30/120" and the fill 0.25. A level with no row, or with no positive need,
// would leave nothing to divide by, so it shows a full bar with the favour on both sides, such as
// "50/50".
std::string EventVisitorView::FavourText(int favoLv, int favoExp, float& fill) {
  const auto level = GameDataHelp::Instance().GetCustomerLevelConfigByLv(favoLv);
  // The top level is the one with no row after it. Level 0, which Refresh also passes for a guest
  // without a record, does not count as top even if level 1 has no row.
  const bool isTop = favoLv > 0 && !GameDataHelp::Instance().GetCustomerLevelConfigByLv(favoLv + 1);
  if (isTop || !level || level->exp <= 0) {
    fill = 1;
    return Ratio(favoExp, favoExp);
  }
  fill = engine::Clamp01(static_cast<float>(favoExp) / static_cast<float>(level->exp));
  return Ratio(favoExp, level->exp);
}

// Fills the whole view from the run. Where a config row is missing, the matching labels or picture
// keep what they showed before.
void EventVisitorView::Refresh(const TravellingMerchant& run) {
  if (const auto person = run.PersonConfig()) nameText->SetText(LocalizationManager::GetString(person->name));
  if (const auto skin = run.SkinConfig()) EngineEx::SetSprite(iconImage, skin->icon);
  if (const auto row = run.EventCustomerConfig()) {
    likeText->SetText(LocalizationManager::GetString(row->like));
    hateText->SetText(LocalizationManager::GetString(row->hate));
  }
  RefreshFeel(run);
  // A merchant without a customer row, or whose customer has no unlocked record, gives null here
  // and is shown at level 0 with 0 favour.
  const auto guest =
      run.CustomerConfig() ? GameData::Instance().GetUnlockCustomerData(run.CustomerConfig()->id) : nullptr;
  const int favoLv = guest ? guest->FavoLv() : 0;
  favoLvText->SetText(engine::Format(LocalizationManager::GetString(kFavourLevelText), favoLv));
  float fill = 0;
  favoExpText->SetText(FavourText(favoLv, guest ? guest->FavoExp() : 0, fill));
  favoExpSlider->SetValue(fill);
}

// Split from Refresh so that an answer can update the happiness alone, without looking up the
// visitor's rows again.
void EventVisitorView::RefreshFeel(const TravellingMerchant& run) {
  feelText->SetText(Ratio(run.HappyPoint(), kHappyAll));
  // The cast has to come before the division: two whole numbers would give 0 for a value below the
  // maximum.
  feelSlider->SetValue(static_cast<float>(run.HappyPoint()) / kHappyAll);
}

// --- An option ---

void EventOptionCell::Describe(engine::Type<EventOptionCell>& type) {
  // The two labels bound with Field may be absent from a layout, so RefreshUI tests them before
  // use; the Required ones are used untested.
  type.Base<Component>()
      .Required("titleText", &EventOptionCell::titleText)
      .Required("baseProbText", &EventOptionCell::baseProbText)
      .Required("probNode", &EventOptionCell::probNode)
      .Required("probIconImage", &EventOptionCell::probIconImage)
      .Required("probText", &EventOptionCell::probText)
      .Field("probNameText", &EventOptionCell::probNameText)
      .Field("totalText", &EventOptionCell::totalText)
      .Action("OnClick", &EventOptionCell::OnClick);
}

// Splits the chance into whole per cent and hundredths: 2500 gives "25", 2550 gives "25.5" and
// 2505 gives "25.05". The sign is added by hand when the whole part is 0, since -50 divides to a
// plain 0 and would lose its minus; it reads "-0.5".
std::string EventOptionCell::PercentText(int chance) {
  const int whole = chance / 100;
  const int hundredths = std::abs(chance % 100);
  if (hundredths == 0) return std::to_string(whole);
  std::string text = (chance < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." +
                     (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
  // One zero at most can be left to drop, because hundredths of 0 have already returned above.
  if (text.back() == '0') text.pop_back();
  return text;
}

int EventOptionCell::WholeChance(int base, int extra) {
  // The draw is one of 0 to 9999 and the answer comes off when the draw does not pass the chance.
  const int64_t chance = int64_t{base} + extra;
  // Draws from 0 up to and including the chance win, hence the added 1: a chance of 0 still has
  // one winning draw, and -1 has none. The sum is taken in 64 bits so that two large ints cannot
  // overflow.
  const int64_t wins = std::clamp<int64_t>(chance + 1, 0, TravellingMerchant::kChanceScale);
  const int64_t whole = (wins * 100 + TravellingMerchant::kChanceScale / 2) / TravellingMerchant::kChanceScale;
  // Rounding alone could claim certainty: 9999 winning draws round to 100 and a single one to 0.
  // The clamp turns these into 99 and 1, while 2501 winning draws give 25 as usual.
  if (wins > 0 && wins < TravellingMerchant::kChanceScale) return static_cast<int>(std::clamp<int64_t>(whole, 1, 99));
  return static_cast<int>(whole);
}

// Option, bonus and callback are stored together before drawing, so a cell that has an option also
// has the callback that OnClick calls.
void EventOptionCell::UpdateData(EventOption option, int extra, OnChoose callback) {
  optionConfig = option;
  extraProb = extra;
  onClick = std::move(callback);
  RefreshUI();
}

void EventOptionCell::RefreshUI() {
  if (!optionConfig) return;
  titleText->SetText(LocalizationManager::GetString(optionConfig->name));
  baseProbText->SetText(optionConfig->show_probability == 1 ? LocalizationManager::GetString(kChanceText) +
                                                                  PercentText(optionConfig->basic_probability) + "%"
                                                            : std::string());
  // A non-empty list means that a job can add to the chance. The part stays visible when the bonus
  // is 0 and then reads "+0%".
  const bool hasBonus = !optionConfig->extra_probability.empty();
  probNode->SetActive(hasBonus);
  // Only where both parts are on show: an answer that hides its base chance keeps it hidden.
  if (totalText) {
    const bool showTotal = hasBonus && optionConfig->show_probability == 1;
    totalText->GetNode().SetActive(showTotal);
    if (showTotal) {
      totalText->SetText(engine::Format(LocalizationManager::GetString(kTotalText),
                                        WholeChance(optionConfig->basic_probability, extraProb)));
    }
  }
  // Past this point the list has at least one entry, which makes the read of its first element
  // below valid.
  if (!hasBonus) return;
  probText->SetText("+" + PercentText(extraProb) + "%");
  const auto job = GameDataHelp::Instance().GetJobConfigById(optionConfig->extra_probability[0]);
  if (job) EngineEx::SetSprite(probIconImage, job->ico);
  if (probNameText) {
    probNameText->SetText(
        job ? engine::Format(LocalizationManager::GetString(kBonusText), LocalizationManager::GetString(job->job_name))
            : std::string());
  }
}

void EventOptionCell::OnClick() {
  if (optionConfig) onClick(optionConfig);
}

// --- A reward line ---

void EventResultRewardCell::Describe(engine::Type<EventResultRewardCell>& type) {
  type.Base<Component>()
      .Required("iconImage", &EventResultRewardCell::iconImage)
      .Required("numText", &EventResultRewardCell::numText);
}

void EventResultRewardCell::UpdateData(int kind, int id, int amount) {
  itemType = kind;
  itemId = id;
  num = amount;
  RefreshUI();
}

void EventResultRewardCell::RefreshUI() {
  // The picture is looked up by the item's id, unlike the job and visitor pictures, which take an
  // icon from a config row.
  ImageEx::SetSprite(iconImage, itemId);
  numText->SetText(Signed(num));
}

// A spawned cell may be one that Clear hid earlier, still at its old place among its siblings.
// Showing it and moving it to the end keeps the lines in the order they are added.
void EventRewardCells::Add(int kind, int itemId, int amount) {
  const auto cell = pool.Spawn();
  cell->GetNode().SetActive(true);
  cell->GetNode().SetAsLastSibling();
  cell->UpdateData(kind, itemId, amount);
}

void EventRewardCells::Clear() {
  // The loop walks its own list built from the used cells, because recycling changes which cells
  // the pool counts as used.
  for (const auto& cell : engine::List(pool.Used())) {
    if (cell) cell->GetNode().SetActive(false);
    pool.Recycle(cell);
  }
}

// --- The result block ---

void EventResultPanel::Describe(engine::Type<EventResultPanel>& type) {
  type.Base<Component>()
      .Required("panelNode", &EventResultPanel::panelNode)
      .Required("resultText", &EventResultPanel::resultText)
      .Required("happyFrame", &EventResultPanel::happyFrame)
      .Required("happyText", &EventResultPanel::happyText)
      .Required("cellTemplate", &EventResultPanel::cellTemplate)
      .Field("playerArrow", &EventResultPanel::playerArrow)
      .Field("enemyArrow", &EventResultPanel::enemyArrow)
      .Field("playerLoss", &EventResultPanel::playerLoss)
      .Field("enemyLoss", &EventResultPanel::enemyLoss)
      .Action("OnDone", &EventResultPanel::OnDone);
}

void EventResultPanel::Awake() { cells.Create(cellTemplate); }

// Expects a run that has already resolved the answer, since RefreshUI reads the payment from it.
// The fields are set before the refresh, and `done` is kept for the button.
void EventResultPanel::ShowPanel(EventOption option, MerchantRun run, int result, engine::Callback done) {
  optionConfig = option;
  merchant = std::move(run);
  resultValue = result;
  onDone = std::move(done);
  panelNode->SetActive(true);
  RefreshUI();
}

void EventResultPanel::HidePanel() {
  ClearCells();
  panelNode->SetActive(false);
}

void EventResultPanel::ClearCells() { cells.Clear(); }

void EventResultPanel::RefreshUI() {
  if (!optionConfig || !merchant) return;
  if (optionConfig->result.HasIndex(resultValue)) {
    resultText->SetText(LocalizationManager::GetString(optionConfig->result[resultValue]));
  }
  const bool isStreet = merchant->Type() == TravellingMerchant::EventType::Street;
  happyFrame->SetActive(!isStreet);
  // The block is reused from one answer to the next, so arrows left from the last one go out
  // before the new payment lights its own.
  for (const auto& arrow : {playerArrow, enemyArrow, playerLoss, enemyLoss}) HideArrow(arrow);
  if (!isStreet && optionConfig->happy.HasIndex(resultValue))
    happyText->SetText(Signed(optionConfig->happy[resultValue]));

  ClearCells();
  // What the answer paid, as it was paid: a punishment takes no more than the bag held, and one that took nothing is
  // not shown.
  const engine::List<int>& paid = merchant->LastAnswerPaid();
  // The list holds triples of kind, item id and amount, and an incomplete tail is skipped. On a
  // street run {1, 7, 20, 2, 7, -10} lights the player's gain and the rival's loss and adds the
  // lines "+20" and "-10".
  for (int i = 0; i + 2 < paid.Count(); i += 3) {
    const bool taken = paid[i + 2] < 0;
    if (isStreet && paid[i + 2] != 0) {
      if (paid[i] == kRivalKind) ShowArrow(taken ? enemyLoss : enemyArrow);
      if (paid[i] == kPlayerKind) ShowArrow(taken ? playerLoss : playerArrow);
    }
    if (paid[i + 2] != 0) cells.Add(paid[i], paid[i + 1], paid[i + 2]);
  }
}

void EventResultPanel::OnDone() { onDone(); }

// --- The question panel ---

void EventPanel::Describe(engine::Type<EventPanel>& type) {
  type.Base<BaseUI>()
      .Required("titleText", &EventPanel::titleText)
      .Field("kindText", &EventPanel::kindText)
      .Required("eventProgressText", &EventPanel::eventProgressText)
      .Required("infoText", &EventPanel::infoText)
      .Required("optionCells", &EventPanel::optionCells)
      .Required("chooseNode", &EventPanel::chooseNode)
      .Required("resultPanel", &EventPanel::resultPanel)
      .Required("mainNode", &EventPanel::mainNode)
      .Required("streetNode", &EventPanel::streetNode)
      .Field("playerNumberText", &EventPanel::playerNumberText)
      .Field("enemyNumberText", &EventPanel::enemyNumberText)
      .Field("enemyIcon", &EventPanel::enemyIcon)
      .Field("playerDir", &EventPanel::playerDir)
      .Field("enemyDir", &EventPanel::enemyDir)
      .Field("playerDown", &EventPanel::playerDown)
      .Field("enemyDown", &EventPanel::enemyDown)
      .Action("OnClose", &EventPanel::OnClose)
      .Action("OnHidePanel", &EventPanel::OnHidePanel);
}

// The argument must hold exactly a MerchantRun, or any_cast throws. Clearing the selection and
// showing the choices again is what lets OnOption accept an answer, and UpdateProbList runs before
// RefreshUI asks for the bonuses.
void EventPanel::OnShow(const std::any& arg) {
  merchant = std::any_cast<MerchantRun>(arg);
  selectedOptionConfig = nullptr;
  resultValue = kSuccess;
  chooseNode->SetActive(true);
  resultPanel->HidePanel();
  merchant->UpdateProbList();
  RefreshUI();
}

void EventPanel::OnHide() { game::event().Send(MsgType::EventPanelHide); }

void EventPanel::RefreshUI() {
  const bool isStreet = merchant->Type() == TravellingMerchant::EventType::Street;
  mainNode->GetNode().SetActive(!isStreet);
  streetNode->SetActive(isStreet);
  if (kindText) kindText->SetText(LocalizationManager::GetString(isStreet ? kStreetKind : kMerchantKind));
  if (isStreet) {
    ShowPlayerUI();
  } else {
    mainNode->Refresh(*merchant);
  }
  const auto event = merchant->CurrentEventConfig();
  // With no current event the title, progress and option cells stay as they were; the run's own
  // part above has been refreshed by then.
  if (!event) return;
  titleText->SetText(LocalizationManager::GetString(event->name));
  // The index counts from 0 and the display from 1: index 2 of 5 questions reads "3/5".
  eventProgressText->SetText(Ratio(merchant->CurrEventIdx() + 1, merchant->TotalEventNum()));
  infoText->SetText(LocalizationManager::GetString(event->des));
  // The layout fixes the number of cells. Those beyond the event's options, or whose option id has
  // no row, are hidden, and options beyond the last cell are not shown.
  for (int i = 0; i < optionCells.Count(); ++i) {
    const auto option =
        event->option.HasIndex(i) ? GameDataHelp::Instance().GetEventQuestionConfigById(event->option[i]) : nullptr;
    optionCells[i]->GetNode().SetActive(option != nullptr);
    if (option)
      optionCells[i]->UpdateData(option, merchant->GetExtraProbFromMap(*option), {this, &EventPanel::OnOption});
  }
}

void EventPanel::RefreshFeelUI() { mainNode->RefreshFeel(*merchant); }

// Called without an option when a question opens, which updates the counts and leaves the arrows
// dark, and with the chosen one after the answer.
void EventPanel::ShowPlayerUI(EventOption option) {
  for (const auto& arrow : {playerDir, enemyDir, playerDown, enemyDown}) HideArrow(arrow);
  // The arrows stand beside the race's counts: without a race there is nothing for them to point at.
  const auto task = MonopolyTaskMgr::Instance().GetPvpTaskData();
  if (!task) return;
  if (option) {
    // The first of what the answer really paid or took says who it was for, and whether it gave or took: an answer
    // whose punishment found nothing to take changed nobody's side and shows no arrow.
    const engine::List<int>& paid = merchant->LastAnswerPaid();
    for (int i = 0; i + 2 < paid.Count(); i += 3) {
      if (paid[i + 2] == 0) continue;
      const bool forPlayer = paid[i] == kPlayerKind;
      const bool taken = paid[i + 2] < 0;
      // A kind other than the player's counts as the rival's here. One arrow is enough, so the
      // loop stops at the first amount that is not 0, whereas the result block marks each side
      // that gained or lost.
      ShowArrow(forPlayer ? (taken ? playerDown : playerDir) : (taken ? enemyDown : enemyDir));
      break;
    }
  }
  // The rival's balloons as the race panel counts them: brought up to the hours that have passed.
  MonopolyTaskMgr::AddEnemyDataVal(*task);
  if (playerNumberText) playerNumberText->SetText(std::to_string(task->_pvpRewardNum));
  if (const auto rival = MonopolyTaskMgr::Enemy(*task)) {
    if (enemyNumberText) enemyNumberText->SetText(std::to_string(rival->_enemyRewardNum));
    if (const auto row = MonopolyTaskMgr::PvpConfig(*rival)) EngineEx::SetSprite(enemyIcon, StreetPvpPortrait(*row));
  }
}

void EventPanel::OnOption(EventOption option) {
  // One answer for each question: a second tap before the result shows does nothing.
  if (!option || selectedOptionConfig || !chooseNode->IsActiveSelf()) return;
  selectedOptionConfig = option;
  // FinishCurrentEvent returns true for a failed answer, hence the order of the two outcomes. It
  // must run before the result block, the arrows and the happiness are drawn, as they read what it
  // changed in the run.
  resultValue = merchant->FinishCurrentEvent(*option) ? kFailure : kSuccess;
  chooseNode->SetActive(false);
  resultPanel->ShowPanel(option, merchant, resultValue, {this, &EventPanel::OnDone});
  // The result's line passes over the question's scene, above the block, whose rewards and Go on it would hide.
  if (option->result.HasIndex(resultValue)) Toast::ShowAbove(option->result[resultValue], resultPanel->Block());
  if (merchant->Type() == TravellingMerchant::EventType::Street) {
    ShowPlayerUI(option);
  } else {
    RefreshFeelUI();
  }
}

void EventPanel::OnDone() {
  // Holding a shared copy keeps the run alive and unchanged for the steps below, even if showing a
  // panel again gives the member another one.
  const MerchantRun run = merchant;
  resultPanel->HidePanel();
  Hide();
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  const auto shop = TravellingMerchantShop::Find();
  // Questions left: the shop takes over if it holds this very run, otherwise the panel shows
  // itself again with the same run. None left: a street run reports its end with true and counts
  // one event passed, and a restaurant run goes to the final panel.
  if (!run->EventAllClear() && shop && shop->Merchant() == run) {
    // Through the shop, which holds the merchant's stay while his questions show.
    shop->OnEventPanel();
  } else if (!run->EventAllClear()) {
    panels.Show<EventPanel>({.param = run});
  } else if (run->Type() == TravellingMerchant::EventType::Street) {
    game::event().Send(MsgType::MonopolyEventEnd, true);
    game::event().Send(MsgType::MonopolyItemChange, kStreetItem, 1);
  } else {
    panels.Show<EventFinalPanel>({.param = run});
  }
}

// Leaves without going on to the next question. A street run reports its end with false, where
// OnDone sends true, and a restaurant run with questions left just closes.
void EventPanel::OnClose() {
  const MerchantRun run = merchant;
  Hide();
  if (!run) return;
  if (run->EventAllClear() && run->Type() == TravellingMerchant::EventType::MainLine) {
    Korvel::UIManager::Instance().Show<EventFinalPanel>({.param = run});
  } else if (run->Type() == TravellingMerchant::EventType::Street) {
    game::event().Send(MsgType::MonopolyEventEnd, false);
  }
}

// Unlike OnClose, a finished restaurant run gets no final panel here; a street run still sends its
// end message, so whoever waits for it hears of the closing.
void EventPanel::OnHidePanel() {
  const MerchantRun run = merchant;
  Hide();
  if (run && run->Type() == TravellingMerchant::EventType::Street) game::event().Send(MsgType::MonopolyEventEnd, false);
}
