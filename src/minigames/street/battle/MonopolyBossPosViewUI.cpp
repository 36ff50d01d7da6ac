/*
 * Shows the street's score as a bar with a marker for each boss, and offers the fight once the
 * score reaches the next threshold. Init stores the boss list and the bar's scale; OnRefreshUI
 * then works out _isBattle from the open map and sets the button, the board's gate and the markers
 * by it. While the view is enabled, events drive it: a gain starts a flight and a slider tween,
 * and the flight's end refreshes the ladder, whereas a loss shows at once. When a score change
 * makes a boss due, the player is asked to fight, and _tipsPending holds that question while the
 * board is busy.
 */
#include "minigames/street/battle/MonopolyBossPosViewUI.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/TipsPanel.h"
#include "framework/util/UtilTool.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/battle/ui/BattleTexts.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "minigames/street/board/MonopolyBoxHudItem.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/board/MonopolyMap.h"
#include "ui/widgets/PropItemUI.h"

using namespace BattleTexts;

namespace {

constexpr int kStreetScoreItem = 15;
constexpr engine::Color kLossColor = engine::Color::FromRgb(0xE0282F);
constexpr float kLossRise = 36;  // design pixels
constexpr float kLossSeconds = 1.4f;

// An index outside the list reads as 0. With {100, 7, 250, 8}, index 2 gives the score 250 and
// index 4 gives 0.
int PairAt(const engine::List<int>& list, int index) { return index >= 0 && index < list.Count() ? list[index] : 0; }

}  // namespace

// --- A boss marker ---

void MonopolyBossPosUI::Describe(engine::Type<MonopolyBossPosUI>& type) {
  using Self = MonopolyBossPosUI;
  type.Required("imgComplete", &Self::imgComplete)
      .Required("imgActive", &Self::imgActive)
      .Required("imgNoActive", &Self::imgNoActive)
      .Required("imgWaiteActive", &Self::imgWaiteActive)
      .Field("scoreText", &Self::scoreText);
}

// Both indexes count list positions, two for each boss. With bossIndex 2 and a battle due, pair 0
// is Complete and pair 2 Active. Pair 4 with threshold 400 is NoActive at score 260, and
// WaiteActive at 450: its score is reached, but the boss before it comes first.
MonopolyBossPosUI::Look MonopolyBossPosUI::LookOf(int pairIndex, bool isBattle, int bossIndex, int score,
                                                  int threshold) {
  if (isBattle && pairIndex == bossIndex) return Look::Active;
  if (pairIndex < bossIndex) return Look::Complete;
  return score < threshold ? Look::NoActive : Look::WaiteActive;
}

void MonopolyBossPosUI::OnShow(int pairIndex, bool isBattle) {
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  if (!map || !map->MapCfg()) return;
  // pairIndex has to be even, since the odd positions hold battle ids instead of scores.
  const int threshold = PairAt(map->MapCfg()->boss_battle, pairIndex);
  if (scoreText) scoreText->SetText(UtilTool::GetGoldStr(threshold));
  Show(LookOf(pairIndex, isBattle, map->BossIndex(), map->Score(), threshold));
}

void MonopolyBossPosUI::Show(Look look) {
  imgNoActive->SetGrey(true);
  imgComplete->GetNode().SetActive(look == Look::Complete);
  imgActive->GetNode().SetActive(look == Look::Active);
  imgNoActive->GetNode().SetActive(look == Look::NoActive);
  imgWaiteActive->GetNode().SetActive(look == Look::WaiteActive);
}

// --- The ladder ---

void MonopolyBossPosViewUI::Describe(engine::Type<MonopolyBossPosViewUI>& type) {
  using Self = MonopolyBossPosViewUI;
  type.Base<ObjectPosViewUI>()
      .Required("battleBtn", &Self::battleBtn)
      .Field("dueLine", &Self::dueLine)
      .Required("streetNameText", &Self::streetNameText)
      .Required("sliderText", &Self::sliderText)
      .Required("slider", &Self::slider)
      .Required("completeRewardCell", &Self::completeRewardCell)
      .Required("scoreRoll", &Self::scoreRoll)
      .Field("lossText", &Self::lossText)
      .Required("cellGroup", &Self::cellGroup)
      .Action("OnOpenBossBattle", &Self::OnOpenBossBattle);
}

bool MonopolyBossPosViewUI::IsBattle(const MonopolyMapData* map, const engine::List<int>& bossList) {
  // An ended ladder is ruled out first: past the last pair PairAt gives 0, which a score of 0 or
  // more would meet.
  if (!map || map->BossBattleEnd()) return false;
  return map->Score() >= PairAt(bossList, map->BossIndex());
}

void MonopolyBossPosViewUI::OnEnable() {
  UIBind::OnEnable();
  _mapData = MonopolyMapMgr::Instance().OpenMapData().get();
  game::event().Add(this, MsgType::MonopolyBattleEnd, {this, &MonopolyBossPosViewUI::OnBattleEnd});
  game::event().Add(this, MsgType::MonopolyCoinChange, {this, &MonopolyBossPosViewUI::OnMonopolyScoreChange});
  game::event().Add(this, MsgType::MonopolyItemChange, {this, &MonopolyBossPosViewUI::OnMonopolyItemChange});
  game::event().Add(this, MsgType::FlyEffectOver, {this, &MonopolyBossPosViewUI::OnFlyEffectOver});
  // A question held back before the view was disabled is still pending, so it is tried again here.
  if (_tipsPending) OnShowTipsPanel();
}

void MonopolyBossPosViewUI::OnDisable() {
  // Removal goes by owner, so it covers whatever OnEnable subscribed.
  game::event().RemoveAll(this);
  UIBind::OnDisable();
}

void MonopolyBossPosViewUI::Init(engine::List<int> bossList, int count) {
  _bossList = std::move(bossList);
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  _mapData = map.get();
  if (!map || !map->MapCfg()) return;
  const Korvel::MapConfig& cfg = *map->MapCfg();
  streetNameText->SetText(Text(cfg.name));
  const float width = cellGroup->GetRect() ? cellGroup->GetRect()->Size().x : 0;
  // Since count is the map's most score, this is the width of one point: a bar 600 wide for 1200
  // points gives 0.5. A count of 0 puts the markers together at the bar's start.
  _rectWight = count > 0 ? width / static_cast<float>(count) : 0;
  // Needs the boss list and the point width set above, and leaves _isBattle ready for the prompt
  // at the end.
  OnRefreshUI();
  completeRewardCell->GetNode().SetActive(cfg.reward.Count() >= 2);
  if (cfg.reward.Count() >= 2) completeRewardCell->Show(cfg.reward[0], cfg.reward[1]);
  // The maximum goes in before the value, so that the score is placed on this map's range.
  slider->SetMaxValue(static_cast<float>(map->MaxScore()));
  sliderText->SetText(engine::Format("/{0}", map->MaxScore()));
  scoreRoll->Set(map->Score());
  slider->SetValueWithoutNotify(static_cast<float>(map->Score()));
  // OnMonopolyScoreChange asks only when a boss becomes due. A map opened with one already due
  // would miss that, so maps with an id up to 2 ask here; on later ones the button alone shows it.
  if (_isBattle && map->CfgId() <= 2) OnShowTipsPanel();
}

void MonopolyBossPosViewUI::OnRefreshUI() {
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  _mapData = map.get();
  // Worked out first, because the button, the gate and the markers below all follow it.
  _isBattle = IsBattle(map.get(), _bossList);
  battleBtn->SetActive(_isBattle);
  if (dueLine) dueLine->SetActive(_isBattle);
  // The board's boss gate says the same as the button, at the same moment.
  const auto controller = MonopolyManager::Instance().GameController();
  if (const auto board = controller ? controller->CurrentMap() : nullptr) board->ShowBossDue(_isBattle);
  // Two entries make one boss, so a list of six asks for three markers.
  OnShow(_bossList.Count() / 2, {this, &MonopolyBossPosViewUI::PlaceMarker});
}

void MonopolyBossPosViewUI::PlaceMarker(int index, engine::Ref<ObjectPosUIBind> cell) {
  const auto marker = cell.As<MonopolyBossPosUI>();
  if (!marker) return;
  engine::Node& node = marker->GetNode();
  const engine::Vec3 at = node.LocalPosition();
  // The marker's middle stands over its score on the bar, wherever its template put the marker's origin.
  float middle = 0;
  if (const auto rect = node.GetRect()) {
    const engine::Rect own = rect->LocalRect();
    middle = (own.min.x + own.max.x) / 2;
  }
  // With the bar starting at -300, 0.5 a point and a score of 300, the target is -150. A marker
  // whose rectangle runs from -10 to 30 has its middle at 10, so its origin goes to -160. Height
  // and depth stay as the template set them.
  node.SetLocalPosition(
      engine::Vec3(BarStart() + _rectWight * static_cast<float>(PairAt(_bossList, 2 * index)) - middle, at.y, at.z));
  node.SetAsFirstSibling();
  marker->OnShow(2 * index, _isBattle);
}

float MonopolyBossPosViewUI::BarStart() const {
  const auto rect = cellGroup->GetRect();
  return rect ? rect->LocalRect().min.x : 0;
}

void MonopolyBossPosViewUI::OnOpenBossBattle() {
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  // The button and the prompt's answer both end here. The state is checked again because the map
  // may have moved on between the question and the answer.
  if (!map || map->IsComplete() || map->BossBattleEnd() || !_isBattle) return;
  const auto controller = MonopolyManager::Instance().GameController();
  if (!controller || !controller->IsDice()) return;
  Battle::OpenBattle(map->CurBattleBossId(), static_cast<int>(EnumMonopolyBattleType::BossBattle), 0);
}

void MonopolyBossPosViewUI::OpenBattleOld() {
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  // Past the last boss the ladder has nobody left; a win there would step beyond its end.
  if (!map || map->BossBattleEnd()) return;
  const auto boss = GameDataHelp::Instance().GetStreetBattleConfigById(map->CurBattleBossId());
  if (!boss) return;
  // The model is filled before the panel opens, since the start panel takes its battle from there.
  Core::UI::GetModel<MonopolyBattleModel>().SetData(boss, static_cast<int>(EnumMonopolyBattleType::BossBattle), 0, {});
  MonopolyMapMgr::Instance().ShowBattleStartPanel();
}

bool MonopolyBossPosViewUI::MayPrompt() {
  if (ECS::Battle::BattleWorld::IsRunning()) return false;
  const auto controller = MonopolyManager::Instance().GameController();
  // Without a controller nothing on the board holds the question back, though OnOpenBossBattle
  // still needs one to start the fight.
  return !controller || controller->IsDice();
}

void MonopolyBossPosViewUI::Update() {
  // Polls for the calm moment. OnShowTipsPanel clears the flag, so a pending question is put once.
  if (_tipsPending && MayPrompt()) OnShowTipsPanel();
}

void MonopolyBossPosViewUI::OnShowTipsPanel() {
  // The street's prompts wait until a running battle has given the screen back, and until the board is calm: the
  // points that bring a boss may land while a square's event is asked, and its answer comes first.
  if (!MayPrompt()) {
    _tipsPending = true;
    return;
  }
  _tipsPending = false;
  Core::UI::GetModel<TipsModel>().Set(Text(kBossTitle), Text(kBossDesc),
                                      {this, &MonopolyBossPosViewUI::OnOpenBossBattle});
}

void MonopolyBossPosViewUI::OnMonopolyScoreChange() {
  // The old state is kept to catch the change from not due to due. Further points while the same
  // boss waits do not ask again.
  const bool was = _isBattle;
  OnRefreshUI();
  if (!was && _isBattle) OnShowTipsPanel();
}

void MonopolyBossPosViewUI::OnMonopolyItemChange(int itemId, int amount) {
  if (itemId != kStreetScoreItem) return;
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  if (!map) return;
  if (amount < 0) {
    // Points that a pothole takes fly nowhere: the score drops at once, and the loss rises in red beside it.
    game::timer().Cancel(this);
    // With the timer cancelled, nothing overwrites the values set here; a tween left running would
    // pull the slider towards its older target.
    scoreRoll->Set(map->Score());
    slider->SetValueWithoutNotify(static_cast<float>(map->Score()));
    ShowLoss(amount);
    OnMonopolyScoreChange();
    return;
  }
  // The icons start at the paying square if there is one, else at the street camera's position,
  // else at this widget.
  engine::Vec3 from = GetNode().Position();
  if (const auto square = PayingSquareFor(GetNode())) {
    from = *square;
  } else if (const auto camera = MonopolyManager::Instance().MonopolyCamera()) {
    if (const auto view = engine::Camera::Main()) {
      from = UtilTool::ConvertUI(*view, GetNode(), camera->GetNode().Position());
    }
  }
  std::string sprite;
  if (const auto item = GameDataHelp::Instance().GetItemConfigById(kStreetScoreItem)) sprite = item->res;
  // The ladder is not refreshed here: OnFlyEffectOver does that, so button and markers change when
  // the points arrive.
  scoreRoll->Fly(map->Score(), from, sprite);
  // Starts from what the bar shows now, not from the old score. If a second gain to 180 comes
  // while the bar passes 120 on its way to 150, it goes on from 120 to 180.
  const float start = slider->Value();
  const float target = static_cast<float>(map->Score());
  game::timer().Cancel(this);
  game::timer().Add<float>(this, start, target, 0.5f,
                           {this, [this](float, float value) { slider->SetValueWithoutNotify(value); }});
}

void MonopolyBossPosViewUI::ShowLoss(int amount) {
  if (!lossText) return;
  engine::Node& node = lossText->GetNode();
  const auto rect = node.GetRect();
  if (!rect) return;
  // The resting place is recorded only while the label is hidden. During a rise it stands partway
  // up, and storing that would start each quick loss higher than the last.
  if (!node.IsActiveSelf()) _lossRest = rect->AnchoredPosition();
  // The move runs on the node and the fade on the label, so both are stopped; an old fade could
  // otherwise hide the new number early.
  engine::Tweens::Kill(node);
  engine::Tweens::Kill(*lossText);
  rect->SetAnchoredPosition(_lossRest);
  lossText->SetText(std::to_string(amount));
  // Also brings back the opacity that the last fade took away.
  lossText->SetColor(kLossColor);
  node.SetActive(true);
  engine::Tweens::AnchoredMove(node, _lossRest + engine::Vec2(0, kLossRise), kLossSeconds)
      .SetEase(engine::Ease::OutQuad);
  // Hiding the label at the end lets the next loss record the resting place afresh.
  engine::Tweens::Fade(*lossText, 0, kLossSeconds).SetEase(engine::Ease::InQuad).OnComplete({this, [this] {
                                                                                               if (lossText)
                                                                                                 lossText->GetNode()
                                                                                                     .SetActive(false);
                                                                                             }});
}

void MonopolyBossPosViewUI::OnFlyEffectOver(engine::Ref<RollAndFly> fly) {
  // The event comes for other flights too; only this view's own counter matters.
  if (fly != scoreRoll) return;
  // The tween may still be under way, so it is stopped and the slider set to the exact score.
  game::timer().Cancel(this);
  if (const auto map = MonopolyMapMgr::Instance().OpenMapData()) {
    slider->SetValueWithoutNotify(static_cast<float>(map->Score()));
  }
  OnMonopolyScoreChange();
}

void MonopolyBossPosViewUI::OnBattleEnd(bool won, int) {
  if (!won) return;
  // The battle's points reached the map's score while the board was put away, so no flight brought them: show them.
  if (const auto map = MonopolyMapMgr::Instance().OpenMapData()) {
    game::timer().Cancel(this);
    scoreRoll->Set(map->Score());
    slider->SetValueWithoutNotify(static_cast<float>(map->Score()));
  }
  // Refreshes without asking: if the points already reach the next boss, the button shows it but
  // no prompt opens.
  OnRefreshUI();
}
