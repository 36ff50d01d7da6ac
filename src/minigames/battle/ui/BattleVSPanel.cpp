/*
 * Plays the head-to-head of a battle round: two bars race to the scores, the title tells the
 * outcome and a result follows. BattleVSPanel is a chain of delayed steps, from UpdateView through
 * StartEnter, StartPlaySlider, OnSliderFull, OnSliderEnd and OnWaitEnd to OnEnd, which reports to
 * the battle world. BattleVSSlider animates one side, in one stretch or, when that side has a
 * special role, in two. Timers run on the world's timer under their owner's key, so the panel and
 * each bar can cancel their own.
 */
#include "minigames/battle/ui/BattleVSPanel.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/save/GameData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/ui/states/UIState.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffManager.h"
#include "game/world/effects/EffectHelp.h"
#include "minigames/battle/BattleDataConfig.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/Roles.h"
#include "minigames/battle/ui/BattleTexts.h"

using namespace BattleTexts;

namespace {

// The kind asked of GetRoleByType; a side that has such a role gets the second stretch of its bar.
constexpr int kStarQuality = 3;

// The battle face of a staff row: the owned member's skin, else the row's default look.
std::string BattlePortraitOf(int staffCfgId) {
  // An owned member without a skin falls through to the tables below.
  if (const auto owned = StaffManager::Instance().GetStaffData(staffCfgId)) {
    if (const auto skin = owned->SkinConfig()) return skin->battleRole;
  }
  GameDataHelp& tables = GameDataHelp::Instance();
  const auto row = tables.GetStaffConfigById(staffCfgId);
  // The default look follows the first entry at each link: staff row, person, skin. A broken link
  // gives an empty string, which ShowBattleInfo takes as no picture to set.
  if (!row || row->res_id.empty()) return {};
  const auto person = tables.GetPersonConfigById(row->res_id[0]);
  if (!person || person->skin.empty()) return {};
  const auto skin = tables.GetSkinConfigById(person->skin[0]);
  return skin ? skin->battleRole : std::string{};
}

// Null when the world, its round list or its round index is missing. The steps look the round up
// anew after each delay instead of keeping the pointer.
ECS::Battle::RoundInfo* CurrentRound(const engine::Ref<ECS::Battle::BattleWorld>& world) {
  if (!world) return nullptr;
  const auto list = world->data.Get<ECS::Battle::BattleRoundListData>();
  const auto index = world->data.Get<ECS::Battle::BattleRoundIndexData>();
  if (!list || !index) return nullptr;
  return list->GetRoundInfo(index->roundIndex);
}

}  // namespace

std::string BattleVSPortrait(int staffCfgId) { return BattlePortraitOf(staffCfgId); }

// --- One side's bar ---

void BattleVSSlider::Describe(engine::Type<BattleVSSlider>& type) {
  using Self = BattleVSSlider;
  type.Required("objCooking", &Self::objCooking)
      .Required("objEfficiency", &Self::objEfficiency)
      .Required("objExperience", &Self::objExperience)
      .Required("sliderSlider", &Self::sliderSlider)
      .Required("speSlider", &Self::speSlider)
      .Required("txtName", &Self::txtName)
      .Field("txtScore", &Self::txtScore)
      .Field("txtShort", &Self::txtShort)
      .Required("objRoleMask", &Self::objRoleMask)
      .Required("imgRole", &Self::imgRole)
      .Field("effectPath", &Self::effectPath);
}

// Where the bar stops and how its time is split. A winner fills the track at an even pace; a loser
// starts slowly and stops short. Without a special role a loser ends at 0.8 in one stretch. With
// one, the main bar takes 70% of the time to reach 0.4, and the second bar goes on to 0.9.
VSBarPlan BattleVSSlider::Plan(bool win, bool hasSpecial) {
  const engine::Ease ease = win ? engine::Ease::Linear : engine::Ease::InQuad;
  if (!hasSpecial) {
    return {.firstTo = win ? 1.0f : 0.8f, .firstShare = 1, .special = false, .secondTo = 0, .ease = ease};
  }
  return {
      .firstTo = win ? 0.5f : 0.4f, .firstShare = 0.7f, .special = true, .secondTo = win ? 1.0f : 0.9f, .ease = ease};
}

int BattleVSSlider::ShownScore(float score, float progress) {
  // At the end the score is converted without the multiplication, so the final number is exactly
  // the one ShortBy works with. Halfway, a score of 200 shows as 100.
  if (progress >= 1) return engine::ToInt(score);
  return engine::ToInt(score * std::max(progress, 0.0f));
}

// Turns the ratio within one stretch into progress over the whole run, so the number keeps
// counting across the handover. With a first share of 0.7, halfway through the second stretch is
// 0.7 + 0.5 * 0.3 = 0.85.
float BattleVSSlider::Progress(const VSBarPlan& plan, float ratio, bool secondStep) {
  ratio = std::clamp(ratio, 0.0f, 1.0f);
  if (!secondStep) return ratio * plan.firstShare;
  return plan.firstShare + ratio * (1 - plan.firstShare);
}

float BattleVSSlider::BarAt(const VSBarPlan& plan, float progress) {
  progress = std::clamp(progress, 0.0f, 1.0f);
  if (!plan.special || progress <= plan.firstShare) {
    const float share = plan.firstShare > 0 ? std::min(progress / plan.firstShare, 1.0f) : 1.0f;
    return plan.firstTo * engine::Eased(plan.ease, share);
  }
  const float share = (progress - plan.firstShare) / (1 - plan.firstShare);
  return plan.firstTo + (plan.secondTo - plan.firstTo) * engine::Eased(plan.ease, share);
}

std::string BattleVSSlider::ShortBy(float score, float otherScore) {
  // Both scores are converted before subtracting, so the margin matches the two numbers on screen:
  // 120 against 150 gives 30. A side that is level or ahead gets an empty string.
  const int behind = engine::ToInt(otherScore) - engine::ToInt(score);
  return behind > 0 ? "-" + UtilTool::GetGoldStr(behind) : std::string{};
}

void BattleVSSlider::ResetSlider() {
  // Running tweens must go first, or their next tick would write over the zeros set here.
  StopSlider();
  objRoleMask->SetActive(false);
  speSlider->GetNode().SetActive(false);
  speSlider->SetValueWithoutNotify(0);
  sliderSlider->SetValueWithoutNotify(0);
  ShowScore(0, 0);
}

// Stores the scores but displays zero; ShowFill counts up from there. It has to run before
// ShowSlider and FinishSlider, which both read the stored score.
void BattleVSSlider::ShowScore(float score, float otherScore) {
  score_ = score;
  otherScore_ = otherScore;
  if (txtScore) txtScore->SetText(UtilTool::GetGoldStr(0));
  if (txtShort) txtShort->GetNode().SetActive(false);
}

void BattleVSSlider::ShowFill(engine::Slider& bar, float value, float progress) {
  bar.SetValueWithoutNotify(value);
  if (txtScore) txtScore->SetText(UtilTool::GetGoldStr(ShownScore(score_, progress)));
}

void BattleVSSlider::ShowBattleInfo(bool my, int style, const std::string& name, const std::string& portrait,
                                    bool hasSpecial) {
  isMy = my;
  hasSpecial_ = hasSpecial;
  // The portrait stays hidden until the second stretch begins, even though its sprite is set now.
  objRoleMask->SetActive(false);
  txtName->SetText(name);
  objCooking->SetActive(style == 0);
  objEfficiency->SetActive(style == 1);
  objExperience->SetActive(style == 2);
  if (hasSpecial && !portrait.empty()) EngineEx::SetSprite(imgRole, portrait);
}

// Starts the first stretch and remembers the outcome for FinishSlider. With a time of 2 and a
// special role, this stretch lasts 1.4 and the second 0.6. Without a world the bar stays at zero
// until FinishSlider places it.
void BattleVSSlider::ShowSlider(bool win, float time, float scale) {
  StopSlider();
  timeScale = scale;
  win_ = win;
  const VSBarPlan plan = Plan(win, hasSpecial_);
  ShowFill(*sliderSlider, 0, 0);
  const auto world = ECS::Battle::BattleWorld::Instance();
  if (!world) return;
  world->timer
      .Add<float>(this, 0.0f, plan.firstTo, time * plan.firstShare,
                  {this,
                   [this, plan](float ratio, float value) {
                     ShowFill(*sliderSlider, value, Progress(plan, ratio, /*secondStep=*/false));
                   }})
      ->SetEase(plan.ease)
      ->SetOnStepEnd({this, [this, win, time] {
                        // The second stretch hangs on the end of the first, so cancelling the
                        // first also keeps the second from starting.
                        if (hasSpecial_) DoRemainSlider(win, time);
                      }});
}

void BattleVSSlider::DoRemainSlider(bool win, float time) {
  // Reached only for a side with a special role, hence the fixed true.
  const VSBarPlan plan = Plan(win, true);
  objRoleMask->SetActive(true);
  const float from = sliderSlider->Value();
  // Where the main bar's fill ends; the effect stands over every panel.
  const auto corners = sliderSlider->GetNode().GetComponent<engine::RectTransform>()->WorldCorners();
  // Corner 0 to 3 runs along the track and 0 to 1 across it. A fill of 0.5 thus puts the effect in
  // the middle of the track, at half its height.
  const engine::Vec3 at = corners[0] + (corners[3] - corners[0]) * from + (corners[1] - corners[0]) * 0.5f;
  EffectHelp::Instance().PlayEffect(effectPath, at,
                                    Korvel::UIManager::Instance().GetLayer(Korvel::PanelLayer::kTop)->GetNode(), 1);
  speSlider->GetNode().SetActive(true);
  // The second bar starts at the first one's fill, so it takes over without a jump.
  speSlider->SetValueWithoutNotify(from);
  if (const auto world = ECS::Battle::BattleWorld::Instance()) {
    world->timer
        .Add<float>(this, from, plan.secondTo, time * (1 - plan.firstShare),
                    {this,
                     [this, plan](float ratio, float value) {
                       ShowFill(*speSlider, value, Progress(plan, ratio, /*secondStep=*/true));
                     }})
        ->SetEase(plan.ease);
  }
}

// Puts the bar in its final state however far the tweens got. They are stopped first so that none
// writes a value afterwards.
void BattleVSSlider::FinishSlider() {
  StopSlider();
  const VSBarPlan plan = Plan(win_, hasSpecial_);
  sliderSlider->SetValueWithoutNotify(plan.firstTo);
  if (plan.special) {
    objRoleMask->SetActive(true);
    speSlider->GetNode().SetActive(true);
  }
  // Progress 1 makes the text show the full score.
  ShowFill(plan.special ? *speSlider : *sliderSlider, plan.End(), 1);
  // The gap before the finish carries the margin, over the end of the track that the bar left empty.
  if (!txtShort) return;
  const std::string shortBy = win_ ? std::string{} : ShortBy(score_, otherScore_);
  txtShort->SetText(shortBy);
  txtShort->GetNode().SetActive(!shortBy.empty());
}

void BattleVSSlider::StopSlider() {
  // Both stretches are registered under this slider, so one call ends either; the panel's own
  // delays have another key and go on.
  if (const auto world = ECS::Battle::BattleWorld::Instance()) world->timer.Cancel(this);
}

// --- The panel ---

void BattleVSPanel::Describe(engine::Type<BattleVSPanel>& type) {
  using Self = BattleVSPanel;
  type.Base<BaseUI>()
      .Required("objPanel", &Self::objPanel)
      .Required("imgPanel", &Self::imgPanel)
      .Required("my", &Self::my)
      .Required("enemy", &Self::enemy)
      .Required("objResult", &Self::objResult)
      .Required("objWin", &Self::objWin)
      .Required("objLose", &Self::objLose)
      .Required("txtName", &Self::txtName)
      .Required("txtWin", &Self::txtWin)
      .Required("txtLose", &Self::txtLose)
      .Required("startAnim", &Self::startAnim)
      .Field("state", &Self::state)
      .Field("winColor", &Self::winColor)
      .Field("failColor", &Self::failColor)
      .Field("waitTime", &Self::waitTime)
      .Field("sliderShowDelay", &Self::sliderShowDelay)
      .Action("OnTapSkip", &Self::OnTapSkip);
}

void BattleVSPanel::Awake() {
  BaseUI::Awake();
  // Kept because OnSliderFull tints the title; StartEnter puts this colour back for the next
  // round.
  titleColor_ = txtName->GetColor();
  if (const auto config = ECS::Battle::BattleDataConfig::Find()) {
    sliderTime = config->sliderTime;
    sliderShowDelay = config->sliderShowDelay;
  }
}

engine::Ref<ECS::Battle::BattleWorld> BattleVSPanel::World() const {
  // Empty until OnShow has set the model. Delay and CancelTimers then skip the world's timer.
  return _model ? _model->world : engine::Ref<ECS::Battle::BattleWorld>{};
}

void BattleVSPanel::OnShow(const std::any&) {
  _model = &GetModel<BattleVSPanelModel>();
  // The stage of this battle may tune the bars.
  if (const auto config = ECS::Battle::BattleDataConfig::Find()) {
    sliderTime = config->sliderTime;
    sliderShowDelay = config->sliderShowDelay;
  }
  // The first round is shown directly; later ones come through the ShowBattleVsInfo event
  // registered below.
  UpdateView();
  game::event().Add(this, Core::Event::EventId::ShowBattleVsInfo, {this, &BattleVSPanel::UpdateView});
  game::event().Add(this, Core::Event::EventId::HideBattleVsInfo, {this, &BattleVSPanel::OnHideInfo});
}

void BattleVSPanel::OnHide() {
  // Callbacks into this panel must not outlive its showing, so both the queued steps and the event
  // handlers are dropped.
  CancelTimers();
  game::event().RemoveAll(this);
}

void BattleVSPanel::CancelTimers() {
  if (const auto world = World()) world->timer.Cancel(this);
  my->StopSlider();
  enemy->StopSlider();
}

void BattleVSPanel::Delay(float seconds, engine::Callback step) {
  if (const auto world = World()) world->timer.Delay(this, seconds, std::move(step));
}

void BattleVSPanel::UpdateView() {
  // Sampling at time 0 returns the clip's targets to their opening pose, since stopping alone need
  // not rewind them.
  startAnim->Stop();
  startAnim->Sample({}, 0);
  if (state) state->SetState(EUI::EUIState::s1);
  imgPanel->SetEnabled(true);
  objPanel->SetActive(true);
  objResult->SetActive(false);
  objWin->SetActive(false);
  objLose->SetActive(false);
  my->GetNode().SetActive(false);
  enemy->GetNode().SetActive(false);
  my->ResetSlider();
  enemy->ResetSlider();
  const ECS::Battle::RoundInfo* round = CurrentRound(World());
  // Round 1, or no round yet, waits a fixed second; later rounds wait sliderShowDelay.
  const bool first = !round || round->round <= 1;
  Delay(first ? 1.0f : sliderShowDelay, {this, &BattleVSPanel::StartEnter});
}

void BattleVSPanel::StartEnter() {
  const ECS::Battle::RoundInfo* round = CurrentRound(World());
  // Without a round the chain ends here, as it does in the next two steps, and nothing further is
  // queued.
  if (!round) return;
  const int style = static_cast<int>(round->style);
  my->GetNode().SetActive(true);
  enemy->GetNode().SetActive(true);
  const auto header = [&](BattleVSSlider& slider, bool isMy) {
    // Finding the role decides whether this side's bar runs in two stretches; its id only picks
    // the portrait.
    const auto special = round->GetRoleByType(kStarQuality, isMy);
    const int id = special ? special->data.id : 0;
    std::string name;
    if (isMy) {
      name = GameData::Instance().GetRestaurantTitle();
    } else if (const auto& cfg = World()->context()->data.streetCfg) {
      name = Text(cfg->name);
    }
    slider.ShowBattleInfo(isMy, style, name, id > 0 ? BattlePortraitOf(id) : std::string{}, special != nullptr);
    // Own score first, the other side's second. With 120 against 150, the player's bar gets (120,
    // 150) and the rival's (150, 120).
    slider.ShowScore(isMy ? round->myScore : round->enemyScore, isMy ? round->enemyScore : round->myScore);
  };
  header(*my, true);
  header(*enemy, false);
  txtName->SetText(engine::Format(Text(kRoundTitle), round->round));
  txtName->SetColor(titleColor_);
  startAnim->Play();
  // Must come before the Delay, which it would otherwise cancel. It also drops steps still queued
  // for this panel, so a single chain goes on.
  CancelTimers();
  // The bars start when the opening clip has run its length.
  Delay(startAnim->Length(), {this, &BattleVSPanel::StartPlaySlider});
}

void BattleVSPanel::StartPlaySlider() {
  const ECS::Battle::RoundInfo* round = CurrentRound(World());
  if (!round) return;
  const float scale = World()->timeScale();
  my->ShowSlider(round->IsWin(true), sliderTime, scale);
  enemy->ShowSlider(round->IsWin(false), sliderTime, scale);
  // The round is decided on the title only once both numbers stand at the scores it was decided by.
  Delay(sliderTime, {this, &BattleVSPanel::OnSliderFull});
}

void BattleVSPanel::OnSliderFull() {
  const ECS::Battle::RoundInfo* round = CurrentRound(World());
  if (!round) return;
  my->FinishSlider();
  enemy->FinishSlider();
  // The title's outcome comes from the round itself, not from how far the bars got.
  const bool won = round->isWin();
  txtName->SetColor(won ? winColor : failColor);
  txtName->SetText(engine::Format(Text(kRoundTitle), round->round) + Text(won ? kRoundWon : kRoundLost));
  Delay(waitTime2, {this, &BattleVSPanel::OnSliderEnd});
}

void BattleVSPanel::OnSliderEnd() {
  my->GetNode().SetActive(false);
  enemy->GetNode().SetActive(false);
  startAnim->Stop();
  startAnim->Sample({}, 0);
  // Clears the bars and the backdrop before the result appears. A waitTime of zero or less goes
  // straight on without a timer.
  imgPanel->SetEnabled(false);
  if (waitTime > 0) {
    CancelTimers();
    Delay(waitTime, {this, &BattleVSPanel::OnWaitEnd});
  } else {
    OnWaitEnd();
  }
}

void BattleVSPanel::OnWaitEnd() {
  const ECS::Battle::RoundInfo* round = CurrentRound(World());
  // Unlike the earlier steps, this one goes on without a round: it shows the losing side and keeps
  // the old texts, so the chain still reaches OnEnd.
  const bool won = round && round->isWin();
  if (round) {
    const std::string title = engine::Format(Text(kRoundTitle), round->round);
    // Both texts are filled, but only the node that fits the outcome is switched on.
    txtWin->SetText(title + Text(kRoundWon));
    txtLose->SetText(title + Text(kRoundLost));
  }
  objResult->SetActive(true);
  objWin->SetActive(won);
  objLose->SetActive(!won);
  if (state) state->SetState(EUI::EUIState::s2);
  CancelTimers();
  Delay(1, {this, &BattleVSPanel::OnEnd});
}

void BattleVSPanel::OnEnd() {
  // Tells the world that the showing is over; this is the chain's last step.
  if (const auto world = World()) world->evt->Send<ECS::Battle::BattleVSOver>();
}

// Rewinds the opening clip and passes the skip on to the world. The queued steps are not cancelled
// here; CancelTimers does that.
void BattleVSPanel::OnTapSkip() {
  startAnim->Stop();
  startAnim->Sample({}, 0);
  if (const auto world = World()) world->evt->Send<ECS::BattleSkip>();
}

void BattleVSPanel::OnRoundEnd() { objResult->SetActive(false); }

// Hides the content while the panel keeps listening, so the next ShowBattleVsInfo can bring it
// back through UpdateView.
void BattleVSPanel::OnHideInfo() {
  CancelTimers();
  objPanel->SetActive(false);
}
