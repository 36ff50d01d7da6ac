/*
 * Runs the interface over a battle: the speed button, the head-to-head scoreboard, the marks on
 * roles and judges, and the pop-ups for bills and scores. The battle reaches it through events,
 * which the HUD and the pop-ups take up in OnEnable and drop in OnDisable. The HUD answers by
 * setting the world's time scale and by sending RoleBattleEnd once my side's score has rolled,
 * which the pair waits for. The HUD finds the world in its model and the pop-ups reach its timers
 * through BattleWorld::Instance, so both paths allow for a world that is missing or destroyed.
 */
#include "minigames/battle/ui/BattlePanel.h"

#include <cmath>

#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/ui/states/UIState.h"
#include "framework/util/scene/CameraEx.h"
#include "minigames/battle/BattleData.h"
#include "minigames/battle/BattleTypes.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleVSPanel.h"

namespace {

constexpr float kPopUpHold = 1;
constexpr float kPopUpFlight = 0.5f;

// The battle's own timers, so that the pop-ups keep its pace.
Core::Timer::TimerManager* BattleTimers() {
  // Null without a world or after it is destroyed, and callers then skip the work. Ask again at
  // each use rather than keep the pointer.
  ECS::Battle::BattleWorld* world = ECS::Battle::BattleWorld::Instance();
  return world && !world->isDestroyed() ? &world->timer : nullptr;
}

// Screen positions come from the stage's camera; the interface lies in a space of its own, seen by its own camera.
void MoveToScreen(engine::Node& node, engine::Vec3 screenPos) {
  // Only x and y are converted; the node keeps its own z. With no interface camera the screen
  // position is used as it is.
  const auto camera = CameraEx::UIMain();
  const engine::Vec3 onInterface = camera ? camera->ScreenToWorldPoint(screenPos) : screenPos;
  node.SetPosition(engine::Vec3(onInterface.x, onInterface.y, node.Position().z));
}

}  // namespace

// --- A result mark ---

void RoleStateUI::Describe(engine::Type<RoleStateUI>& type) {
  type.Required("win", &RoleStateUI::win).Required("fail", &RoleStateUI::fail).Required("draw", &RoleStateUI::draw);
}

// For 1 to 3 exactly one mark is on; any other value leaves the node active with none showing.
// Setting all three each time clears the old result of a reused mark.
void RoleStateUI::SetResult(int result) {
  GetNode().SetActive(true);
  win->SetActive(result == 1);
  fail->SetActive(result == 2);
  draw->SetActive(result == 3);
}

// --- The HUD ---

void BattlePanel::Describe(engine::Type<BattlePanel>& type) {
  using Self = BattlePanel;
  type.Base<BaseUI>()
      .Field("speed", &Self::speed)
      .Required("speedText", &Self::speedText)
      .Field("duel", &Self::duel)
      .Field("myName", &Self::myName)
      .Field("myScore", &Self::myScore)
      .Field("enemyName", &Self::enemyName)
      .Field("enemyScore", &Self::enemyScore)
      .Field("scoreSlider", &Self::scoreSlider)
      .Field("judgeNode", &Self::judgeNode)
      .Field("roleStateNode", &Self::roleStateNode)
      .Field("myRollNumber", &Self::myRollNumber)
      .Field("enemyRollNumber", &Self::enemyRollNumber)
      .Action("OnTapSpeed", &Self::OnTapSpeed)
      .Action("ExitBattle", &Self::ExitBattle);
}

// The steps double: state 3 gives 4 and state 4 gives 8. Callers take 0 as no speed and leave the
// label and the world's pace alone.
float BattlePanel::TimeScaleOf(int s) {
  switch (s) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 8;
    default: return 0;
  }
}

void BattlePanel::Awake() {
  BaseUI::Awake();
  if (judgeNode) judgeNode->ClearPopItems();
  // The face the template shows is the speed to start from.
  const int shown = speed ? speed->stateIndex() : -1;
  // A missing button gives -1, which fails this test and leaves the default state of 1.
  if (shown >= 1 && shown <= 4) state = shown;
}

void BattlePanel::OnShow(const std::any&) {
  // Comes before SetState, since OnSpeedChange does nothing without a model and the chosen speed
  // would not reach the world.
  model = &GetModel<BattlePanelModel>();
  if (roleStateNode) ClearMarks(roles, *roleStateNode);
  if (judgeNode) ClearMarks(judges, *judgeNode);
  // Applies the current speed again, as the model may now hold a world that has not had it.
  SetState(state);
  myCurScore = 0;
  enemyCurScore = 0;
  // The scoreboard is the head-to-head battle's, which has its teams from the start.
  const auto* data = model->world && model->world->context() ? &model->world->context()->data : nullptr;
  const bool headToHead = data && !data->Ours.empty();
  if (duel) duel->SetActive(headToHead);
  if (!headToHead) return;
  if (myName) myName->SetText(GameData::Instance().GetRestaurantTitle());
  if (enemyName && data->streetCfg) enemyName->SetText(Korvel::LocalizationManager::GetString(data->streetCfg->name));
  if (myRollNumber) myRollNumber->SetValue(0);
  if (enemyRollNumber) enemyRollNumber->SetValue(0);
  if (scoreSlider) scoreSlider->SetValueWithoutNotify(0.5f);
}

void BattlePanel::OnEnable() {
  BaseUI::OnEnable();
  namespace EventId = Core::Event::EventId;
  game::event().Add(this, EventId::RoleBattleResult, {this, [this](int id, BattleResult result, engine::Vec3 at) {
                                                        OnRoleResult(id, static_cast<int>(result), at);
                                                      }});
  game::event().Add(this, EventId::BattleJudgeResult, {this, [this](int id, JudgeResult result, engine::Vec3 at) {
                                                         OnJudgeResult(id, static_cast<int>(result), at);
                                                       }});
  // Both totals are updated before either roll, because my share on the slider needs the rival's
  // total too. Only my roll reports the end of the pair.
  game::event().Add(this, EventId::BattleRoundScoreChange, {this, [this](float my, float enemy) {
                                                              OnScoreChanged(my, enemy);
                                                              RollMyScore();
                                                              RollEnemyScore();
                                                            }});
}

void BattlePanel::OnDisable() {
  game::event().RemoveAll(this);
  if (Core::Timer::TimerManager* timers = BattleTimers()) timers->Cancel(this);
  BaseUI::OnDisable();
}

void BattlePanel::SendRoleBattleEnd() {
  if (model && model->world && !model->world->isDestroyed()) model->world->evt->Send<ECS::Battle::RoleBattleEnd>();
}

void BattlePanel::SetState(int s) {
  state = s;
  // The face takes a mask with one bit for each state, so state 3 is sent as 8.
  if (speed) speed->SetState(1 << s);
  const float scale = TimeScaleOf(s);
  if (scale > 0) speedText->SetText(engine::Format("x{0}", static_cast<int>(scale)));
  OnSpeedChange(s);
}

void BattlePanel::OnSpeedChange(int s) {
  if (!model || !model->world) return;
  const float scale = TimeScaleOf(s);
  if (scale > 0) model->world->SetTimeScale(scale);
}

// Goes 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 is 1.
void BattlePanel::OnTapSpeed() { SetState(state % 4 + 1); }

void BattlePanel::ExitBattle() {
  // The VS panel is bound to the world: it goes first.
  Korvel::UIManager::Instance().Hide<BattleVSPanel>();
  // A result panel may already have ended the battle, so the world is destroyed here only if it
  // still stands.
  if (model && model->world && !model->world->isDestroyed()) model->world->Destroy();
  Hide();
}

void BattlePanel::ClearMarks(std::unordered_map<int, engine::Ref<RoleStateUI>>& marks, Core::PoolCloneComponent& pool) {
  for (auto& [id, mark] : marks) {
    if (mark) pool.Push(mark);
  }
  marks.clear();
}

// Each id keeps one mark, taken from the pool on first use and reused for later results. An id of
// 0 or less is the signal to clear all the marks of this map.
void BattlePanel::ShowMark(std::unordered_map<int, engine::Ref<RoleStateUI>>& marks,
                           engine::Ref<Core::PoolCloneComponent> pool, int id, int result, engine::Vec3 screenPos) {
  if (!pool) return;
  if (id <= 0) return ClearMarks(marks, *pool);
  // The lookup adds an empty entry for a new id. If the pool gives nothing, the entry stays empty
  // and the next call tries again; ClearMarks skips such entries.
  engine::Ref<RoleStateUI>& mark = marks[id];
  if (!mark) mark = pool->Pop<RoleStateUI>();
  if (!mark) return;
  mark->SetResult(result);
  // A position of almost zero length counts as none given, and the mark stays where it is. The
  // limit is on the squared length, so 1e-10 stands for a length of 0.00001.
  const float d2 = screenPos.x * screenPos.x + screenPos.y * screenPos.y + screenPos.z * screenPos.z;
  if (d2 >= 1e-10f) MoveToScreen(mark->GetNode(), screenPos);
}

void BattlePanel::OnRoleResult(int id, int result, engine::Vec3 screenPos) {
  ShowMark(roles, roleStateNode, id, result, screenPos);
}

void BattlePanel::OnJudgeResult(int id, int result, engine::Vec3 screenPos) {
  ShowMark(judges, judgeNode, id, result, screenPos);
}

void BattlePanel::OnScoreChanged(float my, float enemy) {
  // Each pair adds what its row on the result shows, so that the board's totals are the result's.
  myCurScore += static_cast<float>(ECS::Battle::BattleData::Shown(my));
  enemyCurScore += static_cast<float>(ECS::Battle::BattleData::Shown(enemy));
}

void BattlePanel::RollMyScore() {
  // The pair waits for the roll: without one to show, it is over at once.
  if (!myRollNumber) return SendRoleBattleEnd();
  const float total = myCurScore + enemyCurScore;
  // My part of all points so far: 30 against 10 gives 0.75. With no points the division is avoided
  // and the slider aims at the middle.
  const float share = total > 0 ? myCurScore / total : 0.5f;
  // The callback at the end of this roll releases the pair; without it the flow would not hear
  // that the score has been shown.
  myRollNumber->Play(static_cast<int>(myCurScore), {this, &BattlePanel::SendRoleBattleEnd});
  if (scoreSlider) {
    if (Core::Timer::TimerManager* timers = BattleTimers()) {
      const float from = scoreSlider->Value();
      timers->Add<float>(this, from, share, myRollNumber->duration,
                         {this, [this](float, float value) { scoreSlider->SetValueWithoutNotify(value); }});
    }
  }
}

void BattlePanel::RollEnemyScore() {
  // Has no callback, as a second one would report the same pair's end twice.
  if (enemyRollNumber) enemyRollNumber->Play(static_cast<int>(enemyCurScore));
}

// --- A bill over a cashier ---

void BillHudUI::Describe(engine::Type<BillHudUI>& type) {
  using Self = BillHudUI;
  type.Required("root", &Self::root)
      .Required("text", &Self::text)
      .Required("right", &Self::right)
      .Required("error", &Self::error)
      .Field("isOur", &Self::isOur);
}

void BillHudUI::Awake() {
  UIBind::Awake();
  root->SetActive(false);
}

void BillHudUI::OnEnable() {
  UIBind::OnEnable();
  game::event().Add(this, Core::Event::EventId::BattleBill, {this, &BillHudUI::OnBill});
  game::event().Add(this, Core::Event::EventId::BattleBillUpdatePos, {this, &BillHudUI::OnUpdatePos});
}

void BillHudUI::OnDisable() {
  game::event().RemoveAll(this);
  if (Core::Timer::TimerManager* timers = BattleTimers()) timers->Cancel(this);
  // Cancelling the timers above also drops the step that would have hidden root, so it is hidden
  // here.
  root->SetActive(false);
  UIBind::OnDisable();
}

void BillHudUI::OnUpdatePos(engine::Vec3 screenPos, bool ours) {
  if (ours == isOur) MoveToScreen(GetNode(), screenPos);
}

void BillHudUI::OnBill(int amount, bool isTotal, bool isRight, bool ours) {
  if (ours != isOur) return;
  root->SetActive(true);
  if (const auto clip = root->GetComponent<engine::ClipPlayer>()) clip->Restart();
  // Both marks are off while single bills come in; the total switches on exactly one.
  right->SetActive(isTotal && isRight);
  error->SetActive(isTotal && !isRight);
  // A single bill sets no timer to hide it, so that the next bill or the total can replace it in
  // place.
  if (!isTotal) {
    text->SetText(engine::Format("+{0}", amount));
    return;
  }
  text->SetText(engine::Format("总价 = {0}", amount));
  if (Core::Timer::TimerManager* timers = BattleTimers()) {
    timers->Delay(this, kPopUpHold, {this, [this] { root->SetActive(false); }});
  }
}

// --- A score that flies to its side ---

void ScoreFlyUI::Describe(engine::Type<ScoreFlyUI>& type) {
  using Self = ScoreFlyUI;
  // endPos is a position in the local space of the node's parent, since the flight sets the local
  // position.
  type.Required("root", &Self::root)
      .Required("text", &Self::text)
      .Field("isOur", &Self::isOur)
      .Field("endPos", &Self::endPos)
      .Field("onMoveEnd", &Self::onMoveEnd);
}

void ScoreFlyUI::Awake() {
  UIBind::Awake();
  root->SetActive(false);
}

void ScoreFlyUI::OnEnable() {
  UIBind::OnEnable();
  game::event().Add(this, Core::Event::EventId::BattleRoleScoreChange, {this, &ScoreFlyUI::OnScore});
}

void ScoreFlyUI::OnDisable() {
  game::event().RemoveAll(this);
  if (Core::Timer::TimerManager* timers = BattleTimers()) timers->Cancel(this);
  root->SetActive(false);
  UIBind::OnDisable();
}

void ScoreFlyUI::OnScore(engine::Vec3 screenPos, bool ours, int amount) {
  if (ours != isOur) return;
  MoveToScreen(GetNode(), screenPos);
  text->SetText(engine::Format("+{0}", amount));
  root->SetActive(true);
  if (const auto clip = root->GetComponent<engine::ClipPlayer>()) clip->Restart();
  Core::Timer::TimerManager* timers = BattleTimers();
  if (!timers) return;
  // A new score takes over from one still waiting or flying; otherwise the old timers would go on
  // moving the node and hide it early.
  timers->Cancel(this);
  timers->Delay(this, kPopUpHold, {this, [this] {
                                     Core::Timer::TimerManager* later = BattleTimers();
                                     if (!later) return;
                                     // Read when the hold ends, and in local space to match
                                     // endPos, though MoveToScreen placed the node in world space.
                                     const engine::Vec3 from = GetNode().LocalPosition();
                                     later
                                         ->Add<float>(this, 0.0f, 1.0f, kPopUpFlight,
                                                      {this,
                                                       [this, from](float, float t) {
                                                         // At t = 0.5 a flight from x 100 to x 300 is at 200.
                                                         // OutCubic makes it start fast and settle slowly.
                                                         const engine::Vec2 at =
                                                             engine::Vec2(from) + (endPos - engine::Vec2(from)) * t;
                                                         GetNode().SetLocalPosition(engine::Vec3(at, from.z));
                                                       }})
                                         ->SetEase(engine::Ease::OutCubic)
                                         ->SetOnStepEnd({this, [this] {
                                                           onMoveEnd.Invoke();
                                                           root->SetActive(false);
                                                         }});
                                   }});
}
