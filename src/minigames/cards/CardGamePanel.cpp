/*
 * Plays a game of finding pairs against a clock and pays out what the pairs earned. InitGame deals
 * the dishes; a tapped card calls back into CheckCard, which either credits the pair into _itemMap
 * or starts the routine that folds both cards. Finish freezes a decided table for a moment, then
 * GameEnd grants the earnings, hides the panel and tells the board. The flags canInteract,
 * isPause, finishing and isGameEnd decide which of these steps may still run, so the order in
 * which they are set matters.
 */
#include "minigames/cards/CardGamePanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"

namespace {

// How long taps wait after a missed pair has folded, so that the fold is seen whole.
constexpr float kFoldSettle = 0.2f;
// How long a decided game stays on the table: the last pair and the final count are seen before the board moves on.
constexpr float kEndBeat = 2.0f;
constexpr int kAllPairsText = 2220097;  // "All pairs found!"
constexpr int kTimeUpText = 2140004;    // "Time's up!"
constexpr int kLeaveText = 2220004;     // "Collect and leave"
constexpr int kCollectText = 2220045;   // "Collect"

}  // namespace

// --- A card ---

void CardGameItem::Describe(engine::Type<CardGameItem>& type) {
  type.Base<Component>()
      .Required("backTrans", &CardGameItem::backTrans)
      .Required("frontTrans", &CardGameItem::frontTrans)
      .Required("iconImage", &CardGameItem::iconImage)
      .Required("nameText", &CardGameItem::nameText)
      .Required("anim", &CardGameItem::anim)
      .Action("OnOpen", &CardGameItem::OnOpen);
}

// The clip is stopped first, so that a fold still running from an earlier game does not play on
// over the sides set here.
void CardGameItem::Init() {
  anim->Stop();
  frontTrans->SetActive(false);
  backTrans->SetActive(true);
  cardData = {};
  panel = {};
}

void CardGameItem::UpdateData(const CardData& data, engine::Ref<CardGamePanel> owner) {
  // Stored before the lookup, so a dish without a food row still takes part in the matching; its
  // icon and name are then left untouched.
  cardData = data;
  panel = owner;
  const auto food = GameDataHelp::Instance().GetFoodConfigById(data.foodId);
  if (!food) return;
  EngineEx::SetSprite(iconImage, food->icon);
  nameText->SetText(Korvel::LocalizationManager::GetString(food->name));
}

void CardGameItem::OnOpen() {
  if (!panel || !panel->CanInteract() || IsOpen()) return;
  backTrans->SetActive(false);
  frontTrans->SetActive(true);
  panel->CheckCard();
}

// Starts the clip and nothing more. IsOpen reads frontTrans, so the card counts as open until that
// node goes inactive.
void CardGameItem::OnFold() { anim->Restart(CardGamePanel::kCloseClip); }

bool CardGameItem::IsOpen() const { return frontTrans->IsActiveSelf(); }

// --- The game ---

void CardGamePanel::Describe(engine::Type<CardGamePanel>& type) {
  type.Base<BaseUI>()
      .Field("gameTime", &CardGamePanel::gameTime)
      .Field("hideWait", &CardGamePanel::hideWait)
      .Required("cards", &CardGamePanel::cards)
      .Required("scoreText", &CardGamePanel::scoreText)
      .Required("goldScoreText", &CardGamePanel::goldScoreText)
      .Required("timeText", &CardGamePanel::timeText)
      .Required("timeSlider", &CardGamePanel::timeSlider)
      .Field("hintLine", &CardGamePanel::hintLine)
      .Field("endText", &CardGamePanel::endText)
      .Field("exitText", &CardGamePanel::exitText)
      .Action("OnExit", &CardGamePanel::OnExit)
      .Action("OnHidePanel", &CardGamePanel::OnHidePanel);
}

// The comparison is strict and follows table order. With times 120, 60 and 0, a pair found at 90
// seconds gets the row of 60, and one found at exactly 60 gets the row of 0. Null means the pair
// pays nothing.
engine::Ptr<const Korvel::CardConfig> CardGamePanel::RowFor(
    const engine::List<engine::Ptr<const Korvel::CardConfig>>& rows, float timeLeft) {
  for (const auto& row : rows) {
    if (static_cast<float>(row->time) < timeLeft) return row;
  }
  return nullptr;
}

engine::List<int> CardGamePanel::DrawDishes(const engine::List<int>& foodIds, int pairs) {
  engine::List<int> drawn;
  // Without dishes the refill below would stay empty and the loop would have nothing to pick from.
  if (foodIds.empty()) return drawn;
  engine::List<int> left;
  while (drawn.Count() < pairs) {
    // A short menu starts over with every dish once each has been dealt.
    if (left.empty()) left = foodIds;
    const int pick = engine::Random::Range(0, left.Count());
    drawn.push_back(left[pick]);
    left.RemoveAt(pick);
  }
  return drawn;
}

void CardGamePanel::OnEnable() { game::update().Add(this); }

void CardGamePanel::OnDisable() { game::update().Remove(this); }

void CardGamePanel::OnShow(const std::any& /*arg*/) {
  InitGame();
  RefreshScores();
  // Drops the earnings of a game that was left unpaid, which would otherwise be granted with this
  // one's.
  _itemMap.clear();
}

void CardGamePanel::InitGame() {
  // A routine left from the last game could otherwise fold cards or end the game in the middle of
  // the new one.
  folding.Stop();
  ending.Stop();
  gameT = gameTime;
  isGameEnd = false;
  finishing = false;
  isPause = false;
  canInteract = true;
  score = 0;
  goldScore = 0;
  // Init wipes a card's dish, so it has to run before Deal hands out the new ones.
  for (const auto& card : cards) card->Init();
  Deal();
  checkCards = cards;
  checkGroup[0] = checkGroup[1] = {};
  cardConfigs = GameDataHelp::Instance().GetAllCardConfig();
  timeSlider->SetMinValue(0);
  timeSlider->SetMaxValue(gameTime);
  timeSlider->SetValue(gameT);
  if (hintLine) hintLine->SetActive(true);
  if (endText) endText->GetNode().SetActive(false);
  if (exitText) exitText->SetText(Korvel::LocalizationManager::GetString(kLeaveText));
}

void CardGamePanel::Deal() {
  engine::List<int> foodIds;
  for (const auto& food : GameDataHelp::Instance().GetAllFoodConfig()) foodIds.push_back(food->id);
  engine::List<CardData> contents;
  for (const int foodId : DrawDishes(foodIds, cards.Count() / 2)) {
    contents.push_back({.foodId = foodId});
    contents.push_back({.foodId = foodId});
  }
  // Each dish goes in twice, and each copy lands on a random card taken out of this working copy,
  // so no card is dealt to twice and the panel's own list stays whole.
  engine::List<engine::Ref<CardGameItem>> empty = cards;
  for (int i = contents.Count() - 1; i >= 0 && !empty.empty(); --i) {
    const int pick = engine::Random::Range(0, empty.Count());
    empty[pick]->UpdateData(contents[i], engine::Ref<CardGamePanel>(this));
    empty.RemoveAt(pick);
  }
}

void CardGamePanel::OnUpdate() {
  if (!isGameEnd && !isPause) {
    if (gameT > 0) gameT -= engine::Time::DeltaTime();
    // The last step can take the clock below zero, hence the clamp in the text below. Finish sets
    // isPause, so this branch is not entered again.
    if (gameT <= 0) Finish(kTimeUpText);
  }
  timeText->SetText(std::to_string(static_cast<int>(std::max(gameT, 0.0f))));
  timeSlider->SetValue(gameT);
}

void CardGamePanel::CheckCard() {
  checkGroup[0] = checkGroup[1] = {};
  int found = 0;
  // Pairs already found have left checkCards, so their open faces are not counted here.
  for (const auto& card : checkCards) {
    if (found == 2) break;
    if (card->IsOpen()) checkGroup[found++] = card;
  }
  if (found < 2) return;
  if (checkGroup[0]->Data().foodId != checkGroup[1]->Data().foodId) {
    // Taps stay blocked until FoldMismatch is through, so a third card cannot be turned while two
    // wait to fold.
    canInteract = false;
    folding = engine::StartRoutine(FoldMismatch(), engine::Ref<CardGamePanel>(this));
    return;
  }
  // The pair is paid by the clock at this moment, and before Finish is reached, so the last pair
  // counts too.
  if (const auto row = RowFor(cardConfigs, gameT)) Credit(*row);
  checkCards.Remove(checkGroup[0]);
  checkCards.Remove(checkGroup[1]);
  RefreshScores();
  if (checkCards.empty()) Finish(kAllPairsText);
}

engine::Routine CardGamePanel::FoldMismatch() {
  co_await engine::WaitSeconds(hideWait);
  for (const auto& card : engine::List(checkCards)) {
    if (card->IsOpen()) card->OnFold();
  }
  co_await engine::WaitSeconds(kFoldSettle);
  canInteract = true;
}

void CardGamePanel::Credit(const Korvel::CardConfig& row) {
  const int rate = MonopolyManager::Instance().RewardRate();
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  const auto mapCfg = map ? map->MapCfg() : nullptr;
  // Rewards lie flat as item id and amount, two entries each; an odd entry at the end is ignored.
  for (int i = 0; i + 1 < row.reward.Count(); i += 2) {
    const int itemId = row.reward[i];
    int amount = row.reward[i + 1] * rate;
    if (itemId == PropsManager::ItemId::StreetPoints) {
      // Street points are also multiplied by the map's own factor: 5 in the table at a rate of 2
      // and an eventgold of 3 makes 30. Without an open map the factor is 1.
      amount *= mapCfg ? mapCfg->eventgold : 1;
      goldScore += amount;
    } else if (itemId == PropsManager::ItemId::MainTaskItem) {
      score += amount;
    }
    _itemMap[itemId] += amount;
  }
}

void CardGamePanel::RefreshScores() {
  scoreText->SetText(std::to_string(score));
  goldScoreText->SetText(std::to_string(goldScore));
}

void CardGamePanel::Finish(int textId) {
  if (isGameEnd || finishing) return;
  finishing = true;
  isPause = true;
  canInteract = false;
  // A missed pair still waiting to fold stays face up.
  folding.Stop();
  if (hintLine) hintLine->SetActive(false);
  if (endText) {
    endText->SetText(Korvel::LocalizationManager::GetString(textId));
    endText->GetNode().SetActive(true);
  }
  if (exitText) exitText->SetText(Korvel::LocalizationManager::GetString(kCollectText));
  ending = engine::StartRoutine(EndAfterBeat(), engine::Ref<CardGamePanel>(this));
}

engine::Routine CardGamePanel::EndAfterBeat() {
  co_await engine::WaitSeconds(kEndBeat);
  GameEnd();
}

void CardGamePanel::GameEnd() {
  if (isGameEnd) return;
  // Set before Hide, so that OnHide finds the game already ended and neither pays nor reports a
  // second time.
  isGameEnd = true;
  // When the exit or close control comes during the closing beat, this drops the routine that
  // would end the game later.
  ending.Stop();
  Grant();
  Hide();
  TellTheBoard();
}

void CardGamePanel::Grant() {
  // What was earned is granted once: the game is over before the first grant, so nothing can end it again.
  const engine::OrderedMap<int, int> earned = std::exchange(_itemMap, {});
  for (const auto& [itemId, amount] : earned) PropsManager::Instance().AddProps(itemId, amount);
}

void CardGamePanel::TellTheBoard() {
  // True reports a game that was paid out; OnHide sends false for one abandoned before it was
  // decided.
  game::event().Send(MsgType::MonopolyEventEnd, true);
  MonopolyMapMgr::Instance().OnEventGridEnd();
}

void CardGamePanel::OnExit() {
  isPause = true;
  GameEnd();
}

void CardGamePanel::OnHidePanel() {
  // A game already won or out of time has been played: closing it collects, as the exit does.
  if (finishing) return GameEnd();
  Hide();
}

void CardGamePanel::OnHide() {
  // However the game goes before its end (the close control, or the board closing over it), it ends unpaid and the
  // board hears so, or it would wait on the game for good. A game already decided was played out: it pays.
  const bool wasPlaying = !isGameEnd;
  isGameEnd = true;
  isPause = true;
  canInteract = false;
  folding.Stop();
  ending.Stop();
  game::update().Remove(this);
  if (!wasPlaying) return;
  if (finishing) {
    Grant();
    TellTheBoard();
  } else {
    game::event().Send(MsgType::MonopolyEventEnd, false);
  }
}
