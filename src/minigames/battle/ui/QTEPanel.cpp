/*
 * Runs a tapping contest against a clock and reports one outcome to the battle world. OnShow
 * resets the state and starts the countdown; taps then raise the slider while Update drains it,
 * and RefreshTalk follows the level with a matching line. A full bar, the countdown's end and a
 * skip all meet in OnExit, which sends a QTEEvent and hides the panel. The slider's value is
 * itself the progress, so no second copy is kept.
 */
#include "minigames/battle/ui/QTEPanel.h"

#include <algorithm>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/BattleRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/services/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/math/MathTool.h"
#include "framework/ui/display/CountingTexts.h"
#include "minigames/battle/BattleData.h"
#include "minigames/battle/BattleWorld.h"
#include "ui/hud/TalkHudItems.h"

void QTEPanel::Describe(engine::Type<QTEPanel>& type) {
  using Self = QTEPanel;
  type.Base<BaseUI>()
      .Required("sliderProgress", &Self::sliderProgress)
      .Field("progressText", &Self::progressText)
      .Required("countDown", &Self::countDown)
      .Required("ChatHudItem", &Self::chat)
      .Required("myName", &Self::myName)
      .Required("myScore", &Self::myScore)
      .Required("enemyName", &Self::enemyName)
      .Required("enemyScore", &Self::enemyScore)
      .Required("scoreSlider", &Self::scoreSlider)
      .Field("time", &Self::time)
      .Field("onceAddProgress", &Self::onceAddProgress)
      .Field("onceReduceProgress", &Self::onceReduceProgress)
      .Action("OnTapAddProgress", &Self::OnTapAddProgress)
      .Action("SkipBattle", &Self::SkipBattle);
}

// Rows are tried in table order and the first fit wins: with ranges 0 to 30 and 30 to 60, a value
// of 30 gets the first row. A row with fewer than two bounds is passed over.
engine::Ptr<const Korvel::QteTalkConfig> QTEPanel::FindTalk(const Korvel::RowList<Korvel::QteTalkConfig>& rows,
                                                            float percent) {
  for (const auto& row : rows) {
    if (row->progress.Count() < 2) continue;
    if (Core::MathTool::Between(percent, static_cast<float>(row->progress[0]), static_cast<float>(row->progress[1])))
      return row;
  }
  return nullptr;
}

void QTEPanel::OnShow(const std::any&) {
  isOver = false;
  curProgressStage = -1;
  talkList = Korvel::ConfigMgr::GetAll<Korvel::QteTalkConfig>();
  model = &GetModel<QTEModel>();
  countDown->Play(time, 0, {}, {this, [this] { OnTimeOut(); }});
  SetProgress(0);
  chat->SetContent({}, 0);
  myName->SetText(GameData::Instance().GetRestaurantTitle());
  const ECS::Battle::BattleData* data =
      model->world && model->world->context() ? &model->world->context()->data : nullptr;
  const auto row = data ? data->streetCfg : nullptr;
  enemyName->SetText(row ? Korvel::LocalizationManager::GetString(row->name) : std::string());
  const float my = data ? data->myScore : 0;
  const float enemy = data ? data->enemyScore : 0;
  // The totals of the pairs, as the scoreboard and the result add them up.
  myScore->SetText(engine::Format("{0}", data ? ECS::Battle::BattleData::ShownTotal(data->Ours) : 0));
  enemyScore->SetText(engine::Format("{0}", data ? ECS::Battle::BattleData::ShownTotal(data->Enemies) : 0));
  // Our share of both scores: 300 against 500 gives 0.375. With no points on either side the bar
  // stands in the middle instead of dividing by zero.
  scoreSlider->SetValueWithoutNotify(my + enemy > 0 ? my / (my + enemy) : 0.5f);
  RefreshTalk();
}

float QTEPanel::Progress() const { return sliderProgress->Value(); }

// Clamping here lets callers pass raw sums, below 0 from the drain or above 1 from a tap. The
// label rounds to the nearest per cent, so 0.456 reads 46%.
void QTEPanel::SetProgress(float value) {
  const float shown = std::clamp(value, 0.0f, 1.0f);
  sliderProgress->SetValueWithoutNotify(shown);
  // An empty bar still says what it waits for: a count from 0 % up to the full bar that wins.
  if (progressText) progressText->SetText(engine::Format("{0}%", static_cast<int>(shown * 100 + 0.5f)));
}

void QTEPanel::Update() {
  if (isOver) return;
  if (Progress() > 0) SetProgress(Progress() - onceReduceProgress * engine::Time::DeltaTime());
  RefreshTalk();
}

void QTEPanel::RefreshTalk() {
  const auto row = FindTalk(talkList, Progress() * 100);
  const int stage = row ? row->progress[0] : -1;
  // A stage is known by its row's lower bound. Without this check Update would pick a new random
  // line every frame.
  if (stage == curProgressStage) return;
  curProgressStage = stage;
  // Leaving every range keeps the last words up.
  if (row && !row->talk.empty()) {
    chat->SetContent(Korvel::LocalizationManager::GetString(engine::Random::Pick(row->talk)), 0);
  }
}

void QTEPanel::OnTapAddProgress() {
  if (isOver) return;
  // Unclamped, so that twenty taps of 0.05 do fill the bar.
  const float value = Progress() + onceAddProgress;
  SetProgress(value);
  // Repeated float steps can land a hair under 1, so the test leaves a small tolerance.
  if (value >= 1 - 1e-5f) {
    countDown->Stop();
    OnExit(true);
  }
}

void QTEPanel::SkipBattle() {
  if (isOver) return;
  countDown->Stop();
  OnExit(false);
}

void QTEPanel::OnExit(bool success) {
  if (isOver) return;
  // Set before the event goes out, so that a handler or a late countdown callback that comes back
  // here is turned away.
  isOver = true;
  if (model && model->world && !model->world->isDestroyed() && model->world->evt) {
    auto* outcome = ECS::IEvent::Pop<ECS::Battle::QTEEvent>();
    outcome->success = success;
    model->world->evt->Send(outcome);
  }
  Hide();
}
