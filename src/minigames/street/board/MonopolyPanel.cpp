#include "minigames/street/board/MonopolyPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/widgets/CheckList.h"

#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/records/StreetTaskRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/controls/DragMoveXY.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/GraphicEx.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideTargetManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/world/GameScenes.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/street/MonopolyDiceMgr.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "minigames/street/battle/MonopolyBossPosViewUI.h"
#include "minigames/street/board/MonopolyBoxHudItem.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyMap.h"
#include "minigames/street/board/MonopolyRole.h"
#include "minigames/street/board/StreetDiceView.h"
#include "minigames/street/board/StreetDragArea.h"
#include "minigames/street/panels/InvestPanel.h"
#include "minigames/street/panels/MonopolyMapPanel.h"
#include "minigames/street/panels/MonopolyMapViews.h"
#include "minigames/street/panels/MonopolyTaskViews.h"
#include "minigames/street/pvp/StreetPvpViews.h"
#include "ui/gifts/offers/GiftBlockPanel.h"
#include "ui/guide/GuiPanel.h"
#include "ui/rewards/FlyCell.h"
#include "ui/widgets/CheckList.h"

namespace {

constexpr int kStreetPanelLayer = 11;
constexpr float kDieNameGap = 12;  // screen pixels between the tumbling die and the name of the square it sends to
constexpr float kDieTumbleReach = 1.25f * 1.4143f;  // its widest: swollen by a quarter and turned by 45 degrees
constexpr int kStartPanelLayer = 13;
// Rosa's guide to the board, by the street's feature id as every feature's guide is.
constexpr int kStreetGuide = 5;
// The same words where the token already stands on a rival's square: they end on its Challenge button, not on Roll,
// which would walk away from it.
constexpr int kStreetGuideAtRival = 511;
constexpr int kGoldItem = 1;
constexpr int kDiamondItem = 2;
constexpr int kPrestigeItem = 11;
constexpr int kBiscuitItem = 14;
constexpr int kScoreItem = 15;
constexpr int kActivityItem = 18;
// How far round its middle a square of the board reaches, in the board's units, and the chef from his feet to the
// top of his pin.
constexpr engine::Vec2 kSquareReach{0.9f, 0.9f};
constexpr engine::Vec2 kChefBelow{0.6f, 0.3f};
constexpr engine::Vec2 kChefAbove{0.6f, 2.4f};
// While the token walks, a button makes way this much sooner, in the board's units, than a square reaches it: the
// camera glides, and a square would otherwise be under the button before it has faded.
constexpr float kMakeWayAhead = 0.6f;
// The least the reward box shrinks to, to keep its rows under the board.
constexpr float kSmallestRewardBox = 0.5f;
// Between its top and the board's clear part above, in the interface's units.
constexpr float kRewardBoxGap = 0.08f;
// Below this, a button that makes way is too faint to be seen, and takes no tap.
constexpr float kTappableAlpha = 0.5f;
// How long a button that a reward has flown into stays after its last icon lands, for its count to be read.
constexpr float kArrivalSeen = 0.6f;
constexpr int kMainTaskItem = 19;
constexpr float kRecordMoveTime = 0.5f;
constexpr int kNamedLockText = 1118;  // "{0}: {1}"
constexpr int kInvestText = 2200001;  // the Invest button's caption
constexpr int kDebugBattle = 2;
// The dice count's pill: teal up to the cap, gold past it.
constexpr char kDiceFill[] = "ui_pill#3FA79B";
constexpr char kDiceOverCapFill[] = "ui_pill#F79433";

engine::Ref<MonopolyRole> Token() {
  const auto controller = MonopolyManager::Instance().GameController();
  return controller ? controller->Role() : nullptr;
}

bool MayRoll() {
  const auto controller = MonopolyManager::Instance().GameController();
  return controller && controller->IsDice();
}

// Where a widget and what it shows stand on the screen, in screen pixels: its own rectangle with those of everything
// shown inside it, such as a button's caption below it or the reward box's card on its empty root.
engine::Rect ShownBounds(const engine::Node& node) {
  engine::Rect bounds;
  bool any = false;
  const auto add = [&](const engine::Node& part) {
    const auto rect = part.GetRect();
    if (!rect) return;
    const engine::Rect shown = engine::UiSpace::ToScreen(rect->WorldRect());
    if (shown.Width() <= 0 || shown.Height() <= 0) return;
    bounds = any ? engine::Rect{glm::min(bounds.min, shown.min), glm::max(bounds.max, shown.max)} : shown;
    any = true;
  };
  const std::function<void(const engine::Node&)> walk = [&](const engine::Node& part) {
    if (!part.IsActiveInHierarchy()) return;
    add(part);
    for (const engine::Node* child : part.ChildNodes()) walk(*child);
  };
  walk(node);
  return bounds;
}

std::string ItemIcon(int itemId) {
  const auto row = GameDataHelp::Instance().GetItemConfigById(itemId);
  return row ? row->res : std::string();
}

}  // namespace

// --- MonopolyRecordCell ---

void MonopolyRecordCell::Describe(engine::Type<MonopolyRecordCell>& type) {
  type.Base<Component>()
      .Field("descText", &MonopolyRecordCell::descText)
      .Field("timeText", &MonopolyRecordCell::timeText)
      .Field("rewardList", &MonopolyRecordCell::rewardList);
}

void MonopolyRecordCell::SetData(const MonopolyEventRecord& record) {
  const auto row = GameDataHelp::Instance().GetStreetRandomEventConfigById(record.cfgId);
  if (!row) {
    if (descText) descText->SetText("");
    if (timeText) timeText->SetText("");
    if (rewardList) rewardList->Show2(IntList{});
    return;
  }
  IntList rewards = record.rewards;
  if (rewards.empty()) rewards = row->param;
  std::string desc = Korvel::LocalizationManager::GetString(row->name);
  if (rewards.Count() > 2) {
    desc += engine::Format(Korvel::LocalizationManager::GetString(row->extra_desc),
                           PropsManager::Instance().GetItemName(rewards[2]));
  }
  if (descText) descText->SetText(desc);
  if (timeText) timeText->SetText(record.time);
  if (rewardList) rewardList->Show2(rewards);
}

// --- DiceconfirmPanelUI ---

void DiceconfirmPanelUI::Describe(engine::Type<DiceconfirmPanelUI>& type) {
  type.Base<Component>()
      .Field("toggle", &DiceconfirmPanelUI::toggle)
      .Action("OnConfirm", &DiceconfirmPanelUI::OnConfirm)
      .Action("Hide", &DiceconfirmPanelUI::Hide);
}

void DiceconfirmPanelUI::Show(std::function<void()> callback) {
  _callback = std::move(callback);
  if (toggle) toggle->SetOnWithoutNotify(false);
  GetNode().SetActive(true);
}

void DiceconfirmPanelUI::Hide() { GetNode().SetActive(false); }

void DiceconfirmPanelUI::OnConfirm() {
  GameData::MonopolyData()->SetDiceTips(!(toggle && toggle->IsOn()));
  const auto callback = std::exchange(_callback, {});
  if (callback) callback();
  Hide();
}

// --- MonopolyPanel ---

void MonopolyPanel::Describe(engine::Type<MonopolyPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Required("refreshText", &MonopolyPanel::refreshText)
      .Field("diceFill", &MonopolyPanel::diceFill)
      .Field("refreshTime", &MonopolyPanel::refreshTime)
      .Field("refreshTimeGroup", &MonopolyPanel::refreshTimeGroup)
      .Field("listView", &MonopolyPanel::listView)
      .Field("recordListView", &MonopolyPanel::recordListView)
      .Field("recordListOpen", &MonopolyPanel::recordListOpen)
      .Field("recordListClose", &MonopolyPanel::recordListClose)
      .Field("gmBtn", &MonopolyPanel::gmBtn)
      .Field("gmGroup", &MonopolyPanel::gmGroup)
      .Field("bagRoll", &MonopolyPanel::bagRoll)
      .Field("goldRoll", &MonopolyPanel::goldRoll)
      .Field("diamondRoll", &MonopolyPanel::diamondRoll)
      .Field("staffExpRoll", &MonopolyPanel::staffExpRoll)
      .Field("biscuitsRoll", &MonopolyPanel::biscuitsRoll)
      .Field("raceRoll", &MonopolyPanel::raceRoll)
      .Field("raceCount", &MonopolyPanel::raceCount)
      .Field("luckyCount", &MonopolyPanel::luckyCount)
      .Required("diceSpain", &MonopolyPanel::diceSpain)
      .Field("showDelay", &MonopolyPanel::showDelay)
      .Field("recordCell", &MonopolyPanel::recordCell)
      .Field("moveRecordCell", &MonopolyPanel::moveRecordCell)
      .Field("recordUpMovePos", &MonopolyPanel::recordUpMovePos)
      .Field("recordUpMoveFixedPos", &MonopolyPanel::recordUpMoveFixedPos)
      .Field("recordDownMovePos", &MonopolyPanel::recordDownMovePos)
      .Field("recordDownMoveFixedPos", &MonopolyPanel::recordDownMoveFixedPos)
      .Required("diceBtn", &MonopolyPanel::diceBtn)
      .Field("controlDiceBtn", &MonopolyPanel::controlDiceBtn)
      .Field("controlDiceUI", &MonopolyPanel::controlDiceUI)
      .Field("autoDiceTip", &MonopolyPanel::autoDiceTip)
      .Field("investLock", &MonopolyPanel::investLock)
      .Field("toggleAutoDice", &MonopolyPanel::toggleAutoDice)
      .Field("diceconfirmPanelUI", &MonopolyPanel::diceconfirmPanelUI)
      .Field("bossPosViewUI", &MonopolyPanel::bossPosViewUI)
      .Field("boardView", &MonopolyPanel::boardView)
      .Field("makeWay", &MonopolyPanel::makeWay)
      .Field("makeWayTime", &MonopolyPanel::makeWayTime)
      .Field("makeWayOutTime", &MonopolyPanel::makeWayOutTime)
      .Field("mapBtn", &MonopolyPanel::mapBtn)
      .Field("rewardBox", &MonopolyPanel::rewardBox)
      .Field("rewardFrame", &MonopolyPanel::rewardFrame)
      .Action("OnDice", &MonopolyPanel::OnDice)
      .Action("OnBtnSelected", &MonopolyPanel::OnBtnSelected)
      .Action("OnOpenControlDice", &MonopolyPanel::OnOpenControlDice)
      .Action("OnCloseControlDice", &MonopolyPanel::OnCloseControlDice)
      .Action("OnPlayingDice", &MonopolyPanel::OnPlayingDice)
      .Action("OnBranchStaff", &MonopolyPanel::OnBranchStaff)
      .Action("GetBranchReward", &MonopolyPanel::GetBranchReward)
      .Action("OnPvp", &MonopolyPanel::OnPvp)
      .Action("OnCard", &MonopolyPanel::OnCard)
      .Action("OnBack", &MonopolyPanel::OnBack)
      .Action("OnInvest", &MonopolyPanel::OnInvest)
      .Action("OnPass", &MonopolyPanel::OnPass)
      .Action("OnGiftBlock", &MonopolyPanel::OnGiftBlock)
      .Action("OnMap", &MonopolyPanel::OnMap)
      .Action("OnShowOpen", &MonopolyPanel::OnShowOpen)
      .Action("OnGmOpen", &MonopolyPanel::OnGmOpen)
      .Action("OnGmBattle", &MonopolyPanel::OnGmBattle)
      .Action("OnGmGridBattle", &MonopolyPanel::OnGmGridBattle)
      .Action("OnGmGridAct", &MonopolyPanel::OnGmGridAct)
      .Action("OnGmEventEnd", &MonopolyPanel::OnGmEventEnd);
}

void MonopolyPanel::Awake() {}

std::optional<engine::Rect> MonopolyPanel::ClearView() const {
  if (!boardView || !boardView->GetRect()) return std::nullopt;
  return engine::UiSpace::ToScreen(boardView->GetRect()->WorldRect());
}

void MonopolyPanel::FillTask(const engine::ListCell& cell) {
  if (const auto view = cell.Get<MonopolyTaskIconCell>(); view && _listDatas.HasIndex(cell.index)) {
    view->UpdateData(_listDatas[cell.index]);
  }
}

void MonopolyPanel::OnEnable() {
  Core::Event::EventManager& events = game::event();
  events.Add(this, MsgType::MonopolyTaskChange, {this, &MonopolyPanel::OnTaskChange});
  events.Add(this, MsgType::MonopolyTaskLevel, {this, &MonopolyPanel::RefreshDiceText});
  events.Add(this, MsgType::MonopolyDiceChange, {this, &MonopolyPanel::RefreshDiceText});
  events.Add(this, MsgType::MonopolyInvestLevel, {this, &MonopolyPanel::RefreshDiceText});
  events.Add(this, MsgType::MonopolyItemChange, {this, &MonopolyPanel::OnItemChange});
  events.Add(this, MsgType::GoldChange, {this, &MonopolyPanel::OnGoldChange});
  events.Add(this, MsgType::DiamondChange, {this, &MonopolyPanel::OnDiamondChange});
  events.Add(this, MsgType::MonopolyRecordChange, {this, &MonopolyPanel::OnRecordChange});
  events.Add(this, MsgType::MonopolyRewardGet, {this, &MonopolyPanel::OnRewardGet});
  events.Add(this, MsgType::MonopolyRoleMoveEnd, {this, &MonopolyPanel::OnRoleMoveEnd});
  CatchUpCounters();
}

void MonopolyPanel::CatchUpCounters() {
  // A battle puts this screen away while it pays, and nothing is heard meanwhile: what it paid shows on return.
  SetCounters();
  if (refreshText) RefreshDiceText();
  if (listView) OnTaskChange();
  _raceShown = RacePoints();
  if (raceRoll) raceRoll->Set(std::max(_raceShown, 0));
  if (raceCount) raceCount->SetActive(_raceShown >= 0);
}

void MonopolyPanel::SetCounters() {
  PropsManager& props = PropsManager::Instance();
  if (goldRoll) goldRoll->Set(GameData::Instance().GetGold());
  if (diamondRoll) diamondRoll->Set(GameData::Instance().GetDiamond());
  if (biscuitsRoll) biscuitsRoll->Set(props.GetPropsCount(kBiscuitItem));
  if (staffExpRoll) staffExpRoll->Set(props.GetPropsCount(kPrestigeItem));
}

int MonopolyPanel::RacePoints() {
  const auto task = MonopolyTaskMgr::Instance().GetPvpTaskData();
  return task && MonopolyTaskMgr::IsOpen(*task) ? task->_pvpRewardNum : -1;
}

void MonopolyPanel::FollowRaceCount() {
  if (!raceRoll) return;
  const int points = RacePoints();
  if (points == _raceShown) return;
  if (raceCount) raceCount->SetActive(points >= 0);
  if (points > std::max(_raceShown, 0)) {
    // A balloon that the merchant's question or a square paid flies where it can be seen: after the event's panel.
    if (Korvel::UIManager::Instance().FindUI("EventPanel")) return;
    raceRoll->Fly(points, FlightStart(), ItemIcon(kActivityItem));
  } else {
    raceRoll->Set(std::max(points, 0));
  }
  _raceShown = points;
}

void MonopolyPanel::OnDisable() { game::event().RemoveAll(this); }

void MonopolyPanel::OnShow(const std::any&) {
  SetDiceButtons(true);
  if (controlDiceUI) controlDiceUI->SetActive(false);
  const bool autoAllowed = GameData::Instance().rightsData().GetMonopolyAutoPlay();
  if (autoDiceTip) autoDiceTip->SetActive(!autoAllowed);
  RefreshInvestLock();
  if (toggleAutoDice) {
    toggleAutoDice->SetOnWithoutNotify(false);
    toggleAutoDice->SetInteractable(autoAllowed);
  }
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  const auto data = maps.OpenMapData();
  if (data && data->IsFirst()) {
    Korvel::UIManager::Instance().Show<MonopolyStartPanel>({.layer = kStartPanelLayer, .useMask = false});
  }
  ReloadRecords();
  OnShowOpen(false);
  MonopolyTaskMgr::Instance().InitTaskData();
  if (gmBtn) gmBtn->SetActive(GameDebug::Instance().canGM);
  if (gmGroup) gmGroup->SetActive(false);
  MonopolyManager& street = MonopolyManager::Instance();
  street.Init();
  RefreshDiceText();
  OnTaskChange();
  _rate = 1;
  street.SetRewardRate(1);
  diceSpain->GetNode().SetActive(false);
  _rolling = false;
  maps.OnOpenStartStoryPanel();
  SetCounters();
  if (bagRoll) bagRoll->Set(0);
  maps.CheckMapEnd();
  if (diceconfirmPanelUI) diceconfirmPanelUI->Hide();
  if (bossPosViewUI && data && data->MapCfg()) bossPosViewUI->Init(data->MapCfg()->boss_battle, data->MaxScore());
  _placeCamera = true;
  _guideDue = !GameDebug::Instance().isCloseGuide && game::cfg().GuideConfig()[kStreetGuide] &&
              Core::GuideTargetManager::Instance().IsCanEnter(kStreetGuide);
}

void MonopolyPanel::OnHide() {
  StopAllRoutines();
  _rolling = false;
  // Hidden by the board opening again (a task's way to a map, from this screen), the street is not left.
  if (!MonopolyManager::Instance().IsOpeningBoard()) game::gameScene().Enter<MainScene>();
}

void MonopolyPanel::Update() {
  const MonopolyDiceMgr& dice = MonopolyDiceMgr::Instance();
  if (refreshTimeGroup) refreshTimeGroup->SetActive(dice.IsAddDice());
  if (dice.IsAddDice() && refreshTime) refreshTime->SetText(TimeTool::FormatTimeStr(dice.NowTime()));
  if (toggleAutoDice && toggleAutoDice->IsOn()) Dice();
  PlaceFirstView();
  FitRewardBox();
  MakeWayForTheWalk();
  KeepTheDieOffTheName();
  TryStartFirstVisitGuide();
  FollowRaceCount();
  FollowLuckyCount();
}

void MonopolyPanel::KeepTheDieOffTheName() {
  if (!diceSpain || !diceSpain->GetNode().IsActiveInHierarchy()) return;
  engine::Node& die = diceSpain->GetNode();
  if (!_dieHome) _dieHome = die.LocalPosition();
  die.SetLocalPosition(*_dieHome);
  const auto parent = die.Parent();
  const auto face = die.Find("face");
  const auto rect = face ? face->GetRect() : nullptr;
  const auto board = MonopolyManager::Instance().MonopolyCamera();
  const auto camera = board ? board->MapCamera() : nullptr;
  const auto token = Token();
  const auto map = token ? token->Map() : nullptr;
  if (!parent || !rect || !camera || !map) return;
  std::optional<engine::Rect> name;
  for (int i = 0; i < map->MoveableGridsCount() && !name; ++i) {
    if (const auto square = map->GetMoveableGrid(i)) name = square->DestinationNameBounds();
  }
  if (!name) return;
  const engine::Vec2 a(camera->WorldToScreenPoint(engine::Vec3(name->min, 0)));
  const engine::Vec2 b(camera->WorldToScreenPoint(engine::Vec3(name->max, 0)));
  const engine::Rect clear = engine::Rect{glm::min(a, b), glm::max(a, b)}.Expanded(kDieNameGap);
  // The die turns twice and swells by a quarter as it tumbles: the room it takes is that of its widest moment.
  const engine::Vec2 reach =
      glm::abs(rect->Size() * engine::Vec2(parent->WorldScale())) * engine::UiSpace::kPixelsPerUnit * kDieTumbleReach;
  const engine::Rect shown = engine::Rect::FromCenter(engine::UiSpace::ToScreen(rect->WorldRect()).Center(),
                                                      glm::vec2(std::max(reach.x, reach.y)));
  if (!shown.Overlaps(clear)) return;
  // Screen points count upwards: a name above the die's middle sends it down, one below sends it up.
  const bool down = clear.Center().y >= shown.Center().y;
  const float shift = down ? clear.min.y - shown.max.y : clear.max.y - shown.min.y;
  die.SetLocalPosition(
      engine::Vec3(engine::UiSpace::ToLocal(*parent, shown.Center() + engine::Vec2(0, shift)), _dieHome->z));
}

void MonopolyPanel::FitRewardBox() {
  // The box grows up from its foot below the board by a row of rewards at a time; past what the room under the board
  // holds, it shrinks as a whole instead, so that it never stands over the squares above it (the start square first).
  if (!rewardBox || !rewardFrame || !boardView || !rewardFrame->IsActiveInHierarchy()) return;
  const auto frame = rewardFrame->GetRect();
  const auto clear = boardView->GetRect();
  if (!frame || !clear) return;
  const float now = rewardBox->LocalScale().x;
  const float foot = rewardBox->Position().y;
  const float tall = now > 0 ? (frame->WorldRect().max.y - foot) / now : 0;
  const float room = clear->WorldRect().min.y - kRewardBoxGap - foot;
  if (tall <= 0 || room <= 0) return;
  const float scale = std::clamp(room / tall, kSmallestRewardBox, 1.0f);
  if (std::abs(scale - now) > 0.001f) rewardBox->SetLocalScale({scale, scale, 1});
}

bool MonopolyPanel::BoardUnder(const engine::Rect& shown, float room) const {
  const MonopolyManager& street = MonopolyManager::Instance();
  const auto controller = street.GameController();
  const auto board = street.MonopolyCamera();
  const auto camera = board ? board->MapCamera() : nullptr;
  const auto map = controller ? controller->CurrentMap() : nullptr;
  if (!camera || !map || camera->orthographicSize <= 0 || shown.IsEmpty()) return false;
  const float perUnit = static_cast<float>(engine::Screen::kHeight) / (2 * camera->orthographicSize);
  const auto reachOf = [&](engine::Vec3 at, engine::Vec2 below, engine::Vec2 above) {
    const engine::Vec2 middle(camera->WorldToScreenPoint(at));
    return engine::Rect{middle - (below + room) * perUnit, middle + (above + room) * perUnit};
  };
  for (int i = 0; i < map->MoveableGridsCount(); ++i) {
    const auto grid = map->GetMoveableGrid(i);
    if (grid && reachOf(grid->GetNode().Position(), kSquareReach, kSquareReach).Overlaps(shown)) return true;
  }
  // The chef, his pin over his cap included.
  const auto token = Token();
  return token && reachOf(token->GetNode().Position(), kChefBelow, kChefAbove).Overlaps(shown);
}

void MonopolyPanel::MakeWayForTheWalk() {
  // While the token walks, the camera comes in on it and the ring's far squares pass under the buttons over the board
  // and the reward box. Each of them makes way only while some of the board stands under it, so the rest stay to be
  // tapped; it fades out quickly, a little before a square comes under it, and back in once its part of the board is
  // clear again. A button takes taps exactly while it can be seen. One that a reward is flying into stays, so that what
  // the walk pays on its way (the start square) is seen arriving.
  const auto camera = MonopolyManager::Instance().MonopolyCamera();
  const auto token = Token();
  const bool following = camera && camera->IsEnabled();
  // A walk that a closed board halted leaves the camera following nothing when the board opens again: no way to make.
  const bool walking = following && token && (token->IsMove() || token->StepCount() > 0);
  const float room = walking ? kMakeWayAhead : 0;
  const float dt = engine::Time::UnscaledDeltaTime();
  const float out = makeWayOutTime > 0 ? dt / makeWayOutTime : 1;
  const float in = makeWayTime > 0 ? dt / makeWayTime : 1;
  _makeWayHeld.resize(makeWay.Count(), 0);
  for (int i = 0; i < makeWay.Count(); ++i) {
    const auto& group = makeWay[i];
    if (!group) continue;
    float& held = _makeWayHeld[i];
    bool arriving = false;
    for (const auto& flights : group->GetNode().GetComponentsInChildren<FlyCell>()) arriving |= flights->Count() > 0;
    for (const auto& counter : group->GetNode().GetComponentsInChildren<RollAndFly>()) arriving |= counter->IsFlying();
    held = arriving ? kArrivalSeen : std::max(0.0f, held - dt);
    const bool under = BoardUnder(ShownBounds(group->GetNode()), room);
    const bool makesWay = under && held <= 0;
    group->alpha = std::clamp(group->alpha + (makesWay ? -out : in), 0.0f, 1.0f);
    group->blocksTaps = group->alpha >= kTappableAlpha;
  }
  // The map waits for the token to stop, as the roll does, and says so by greying with it.
  if (mapBtn) mapBtn->SetInteractable(MayRoll() && !_rolling);
}

void MonopolyPanel::FollowLuckyCount() {
  // Lucky dice come from chests, shops and gifts alike: the button follows what is held, whatever brought it.
  const int held = PropsManager::Instance().GetPropsCount(kControlDiceItem);
  if (!luckyCount || held == _luckyShown) return;
  _luckyShown = held;
  luckyCount->SetText(std::to_string(held));
}

void MonopolyPanel::PlaceFirstView() {
  const auto camera = MonopolyManager::Instance().MonopolyCamera();
  const auto area = camera ? camera->Area() : nullptr;
  // The whole ring in view between the buttons, also after the window has changed its shape.
  const bool zoomed = area && area->FitRing();
  if ((!_placeCamera && !zoomed) || _rolling) return;
  const std::optional<engine::Rect> clear = ClearView();
  if (!clear || clear->max.x <= clear->min.x) return;
  _placeCamera = false;
  // The token in view, and the ring's outer squares kept out from under the buttons.
  if (camera) camera->SetToPlayer();
}

void MonopolyPanel::TryStartFirstVisitGuide() {
  Core::GuideManager& guides = Core::GuideManager::Instance();
  // Her words left half said when the game was closed wait for the board, and go on here.
  const bool isHeldHere = guides.HeldGuide() && guides.HeldGuide()->guideId == kStreetGuide;
  if (!_guideDue && !isHeldHere) return;
  // The district's title card and story, a prize, a battle and a walk all come first: her words wait for the board.
  // Then they come at once, in the frame the board is the player's, so that the board never stands ready to roll
  // with her words on their way: a tap aimed at Roll would meet them instead.
  if (guides.isOpen() || _rolling || !IsOnTop()) return;
  const auto street = MonopolyManager::Instance().GameController();
  if (street && !street->IsDice()) return;
  if (isHeldHere) {
    guides.ResumeHeldGuide();
    return;
  }
  _guideDue = false;
  if (const auto guide = game::cfg().GuideConfig()[kStreetGuide]) {
    const auto token = Token();
    const int first = token && token->HasGridEvent() ? kStreetGuideAtRival : guide->stepId;
    Core::GuideTargetManager::Instance().StartGuide(kStreetGuide, first);
  }
}

bool MonopolyPanel::IsOnTop() {
  auto& panels = Korvel::UIManager::Instance();
  const int layer = panels.FindUILayerInfo(this);
  for (const Korvel::UIInfo& info : panels.ShowingList()) {
    if (!info.ui || info.ui.Get() == this || info.layer < layer) continue;
    // The toasts' layer stays up once a toast has shown; a toast covers nothing for long.
    if (info.ui->PanelName() == "Toast") continue;
    // Rosa's walkthroughs step aside, showing nothing, while other screens than theirs show.
    if (const auto walkthrough = info.ui.As<GuiPanel>(); walkthrough && walkthrough->IsAside()) continue;
    return false;
  }
  return layer != Korvel::UIManager::kNotShowing;
}

void MonopolyPanel::RefreshDiceText() {
  const int held = PropsManager::Instance().GetPropsCount(kDiceItem);
  const int cap = MonopolyGlobal::Instance().DiceMaxNum();
  // Gifts may take the dice past the cap, where the refill rests: the count then stands alone, on gold, rather than
  // as more than a whole.
  const bool over = held > cap;
  refreshText->SetText(over ? std::to_string(held) : engine::Format("{0}/{1}", held, cap));
  if (diceFill) EngineEx::SetSprite(diceFill, over ? kDiceOverCapFill : kDiceFill);
}

void MonopolyPanel::OnDice() {
  if (toggleAutoDice && toggleAutoDice->IsOn()) return;
  RollOrAsk();
}

void MonopolyPanel::RollOrAsk() {
  const auto token = Token();
  const auto square = token ? token->Grid() : nullptr;
  const auto settings = GameData::MonopolyData();
  if (settings->GetDiceTips() && square && settings->GetIsShowTipsHudItem(square->GridId()) && diceconfirmPanelUI) {
    diceconfirmPanelUI->Show([this] { Dice(); });
    return;
  }
  Dice();
}

void MonopolyPanel::Dice() {
  if (_rolling || !MayRoll()) return;
  MonopolyManager& street = MonopolyManager::Instance();
  if (PropsManager::Instance().GetPropsCount(kDiceItem) > 0 && street.IsLoadedScene()) {
    const int point = street.GameController()->GetPoint(0);
    if (point <= 0) return;
    StartRoll(point);
    return;
  }
  if (toggleAutoDice) toggleAutoDice->SetOnWithoutNotify(false);
  PropsManager::Instance().OnOpenTipsPanel(kDiceItem, PropsManager::Instance().GetPropsCount(kDiceItem),
                                           ItemSource::ItemNotEnough, true, kStreetPanelLayer);
}

void MonopolyPanel::OnBtnSelected(bool on) {
  if (toggleAutoDice) toggleAutoDice->SetOnWithoutNotify(on);
  if (on) Dice();
}

void MonopolyPanel::OnOpenControlDice() {
  if (PropsManager::Instance().GetPropsCount(kControlDiceItem) <= 0) {
    PropsManager::Instance().OnOpenTipsPanel(kControlDiceItem, 0, ItemSource::ItemNotEnough, true, kStreetPanelLayer);
    return;
  }
  if (controlDiceUI) controlDiceUI->SetActive(true);
}

void MonopolyPanel::OnCloseControlDice() {
  if (controlDiceUI) controlDiceUI->SetActive(false);
}

void MonopolyPanel::OnPlayingDice(int point) {
  if (controlDiceUI) controlDiceUI->SetActive(false);
  if (_rolling || !MayRoll()) return;
  const int rolled = MonopolyManager::Instance().GameController()->GetControlPoint(point);
  if (rolled <= 0) return;
  StartRoll(rolled);
}

void MonopolyPanel::StartRoll(int point) {
  // The token waits for the die to land before it walks.
  if (const auto token = Token()) token->SetStartMoveState(true);
  _rolling = true;
  SetDiceButtons(false);
  diceSpain->GetNode().SetActive(true);
  diceSpain->Roll(point);
  KeepTheDieOffTheName();
  StartRoutine(StartMove());
  MonopolyManager& street = MonopolyManager::Instance();
  if (const auto camera = street.MonopolyCamera()) {
    // Following first, so that the glide heads for the view of the walk's zoom.
    camera->SetEnabled(true);
    camera->MoveToPlayer();
  }
  if (const auto drag = street.dragMove()) drag->SetEnabled(false);
}

engine::Routine MonopolyPanel::StartMove() {
  co_await engine::WaitSeconds(showDelay);
  diceSpain->GetNode().SetActive(false);
  _rolling = false;
  const auto token = Token();
  if (token) token->SetStartMoveState(false);
  // A roll that gave no steps ends here; any other ends with the walk.
  if (!token || token->StepCount() == 0) SetDiceButtons(true);
}

void MonopolyPanel::OnPvp() {
  if (const auto task = MonopolyTaskMgr::Instance().GetPvpTaskData()) {
    Korvel::UIManager::Instance().Show<MonopolyPVPPanel>({.layer = kStreetPanelLayer, .param = task});
  }
}

void MonopolyPanel::OnCard() { Korvel::UIManager::Instance().Show("MonopolyCardPanel", {.layer = kStreetPanelLayer}); }

void MonopolyPanel::OnBranchStaff() {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Branch, /*isShowTips=*/true)) return;
  if (!MonopolyManager::Instance().IsBranchStoreOpen(1, /*isShow=*/true)) return;
  Korvel::UIManager::Instance().Show("MonopolyStaffPanel", {.layer = kStreetPanelLayer});
}

void MonopolyPanel::GetBranchReward() {
  Korvel::UIManager::Instance().Show("BranchPanel", {.layer = kStreetPanelLayer});
}

void MonopolyPanel::OnBack() {
  // The back key puts the lucky dice's picker away first, as a tap beside it does, and leaves the board only after.
  if (controlDiceUI && controlDiceUI->IsActiveSelf()) {
    OnCloseControlDice();
    return;
  }
  if (!MayRoll() || _rolling) return;
  Hide();
}

// While the investments are locked their button is greyed under its padlock, as a locked button of the home screen
// is; a tap on it still says what opens them.
void MonopolyPanel::RefreshInvestLock() {
  if (!investLock) return;
  const bool locked = !FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Invest, false);
  investLock->SetActive(locked);
  if (const engine::Ref<engine::Node> button = investLock->Parent()) GraphicEx::SetGrayTree(*button, locked);
  GraphicEx::SetGrayTree(*investLock, false);
}

void MonopolyPanel::OnInvest() {
  RefreshInvestLock();
  FunctionMgr& features = FunctionMgr::Instance();
  // While it is locked, the feature's own message, named as the map choice names a locked map: "Invest: Reach level
  // 12".
  if (const std::string lock = features.LockText(FunctionOpenId::Invest); !lock.empty()) {
    Toast::Show(engine::Format(Korvel::LocalizationManager::GetString(kNamedLockText),
                               Korvel::LocalizationManager::GetString(kInvestText), lock));
    return;
  }
  if (features.GetFunctionOpenState(FunctionOpenId::Invest, /*isShowTips=*/true)) {
    Korvel::UIManager::Instance().Show<InvestPanel>({.layer = kStreetPanelLayer});
  }
}

void MonopolyPanel::OnPass() { Korvel::UIManager::Instance().Show<MonopolyPassPanel>({.layer = kStreetPanelLayer}); }

void MonopolyPanel::OnMap() {
  if (!MayRoll() || _rolling) return;
  Hide();
  Korvel::UIManager::Instance().Show<MonopolyMapPanel>({.layer = kStreetPanelLayer});
}

void MonopolyPanel::OnGiftBlock() { Korvel::UIManager::Instance().Show<GiftBlockPanel>({.layer = kStreetPanelLayer}); }

void MonopolyPanel::OnTaskChange() {
  _listDatas.clear();
  MonopolyTaskMgr::Instance().GetAllMonopolyTaskDatas(_listDatas);
  if (listView) listView->Init(_listDatas.Count(), {this, &MonopolyPanel::FillTask});
}

void MonopolyPanel::OnItemChange(int itemId, int amount) {
  if (itemId == kScoreItem || itemId == kActivityItem || itemId == kMainTaskItem || itemId == kGoldItem ||
      itemId == kDiamondItem)
    return;
  const engine::Vec3 from = FlightStart();
  PropsManager& props = PropsManager::Instance();
  if (itemId == kPrestigeItem && staffExpRoll) {
    staffExpRoll->Fly(props.GetPropsCount(kPrestigeItem), from, ItemIcon(itemId));
  } else if (itemId == kBiscuitItem && biscuitsRoll) {
    biscuitsRoll->Fly(props.GetPropsCount(kBiscuitItem), from, ItemIcon(itemId));
  } else if (bagRoll && amount > 0) {
    bagRoll->Play(amount, from, ItemIcon(itemId));
  }
  if (itemId == kDiceItem) RefreshDiceText();
}

void MonopolyPanel::OnGoldChange(engine::Vec3 /*position*/, int flag) {
  ShowBalance(goldRoll, GameData::Instance().GetGold(), flag, kGoldItem);
}

// Diamonds fly in as gold does, to their counter beside the gold's.
void MonopolyPanel::OnDiamondChange(engine::Vec3 /*position*/, int flag) {
  ShowBalance(diamondRoll, GameData::Instance().GetDiamond(), flag, kDiamondItem);
}

void MonopolyPanel::ShowBalance(const engine::Ref<RollAndFly>& roll, int balance, int flag, int itemId) {
  if (!roll) return;
  if (flag > 0 && GetNode().IsActiveInHierarchy()) return roll->Set(balance);
  roll->Fly(balance, FlightStart(), ItemIcon(itemId));
}

void MonopolyPanel::OnRewardGet() {
  if (biscuitsRoll) biscuitsRoll->Set(PropsManager::Instance().GetPropsCount(kBiscuitItem));
}

void MonopolyPanel::OnRoleMoveEnd() {
  if (!_rolling) SetDiceButtons(true);
}

void MonopolyPanel::SetDiceButtons(bool enabled) {
  // Both stay greyed from a roll until the token has stopped.
  diceBtn->SetInteractable(enabled);
  if (controlDiceBtn) controlDiceBtn->SetInteractable(enabled);
}

engine::Vec3 MonopolyPanel::FlightStart() const {
  if (const auto square = PayingSquareFor(GetNode())) return *square;
  const auto camera = MonopolyManager::Instance().MonopolyCamera();
  const auto token = Token();
  if (!camera || !camera->MapCamera() || !token) return GetNode().Position();
  return UtilTool::ConvertUI(*camera->MapCamera(), GetNode(), token->GetNode().Position());
}

void MonopolyPanel::ReloadRecords() {
  _recordListDatas.clear();
  const auto& saved = GameData::Instance().GetMonopolyEventList();
  for (int i = saved.Count() - 1; i >= 0; --i) _recordListDatas.push_back(saved[i]);
}

void MonopolyPanel::OnShowOpen(bool open) {
  _isShowOpen = open;
  if (recordListOpen) recordListOpen->SetActive(open);
  if (recordListClose) recordListClose->SetActive(!open);
  if (open) {
    if (moveRecordCell) {
      engine::Tweens::Kill(moveRecordCell->GetNode());
      moveRecordCell->GetNode().SetActive(false);
      if (recordDownMoveFixedPos) moveRecordCell->GetNode().SetPosition(recordDownMoveFixedPos->Position());
    }
    if (recordListView) {
      recordListView->Init(_recordListDatas.Count(), {this, &MonopolyPanel::FillRecord});
    }
    return;
  }
  if (recordListClose) recordListClose->SetActive(!_recordListDatas.empty());
  if (!recordCell) return;
  recordCell->GetNode().SetActive(!_recordListDatas.empty());
  if (_recordListDatas.empty()) return;
  if (recordUpMoveFixedPos) recordCell->GetNode().SetPosition(recordUpMoveFixedPos->Position());
  recordCell->SetData(_recordListDatas.front());
}

void MonopolyPanel::FillRecord(const engine::ListCell& cell) {
  if (const auto view = cell.Get<MonopolyRecordCell>(); view && _recordListDatas.HasIndex(cell.index)) {
    view->SetData(_recordListDatas[cell.index]);
  }
}

void MonopolyPanel::OnRecordChange() {
  ReloadRecords();
  if (_isShowOpen || _recordListDatas.Count() < 2 || !recordCell || !moveRecordCell) {
    OnShowOpen(_isShowOpen);
    return;
  }
  recordCell->GetNode().SetActive(true);
  recordCell->SetData(_recordListDatas[1]);
  moveRecordCell->SetData(_recordListDatas[0]);
  moveRecordCell->GetNode().SetActive(true);
  if (recordDownMoveFixedPos) moveRecordCell->GetNode().SetPosition(recordDownMoveFixedPos->Position());
  if (recordDownMovePos) {
    engine::Tweens::Move(moveRecordCell->GetNode(), recordDownMovePos->Position(), kRecordMoveTime)
        .SetEase(engine::Ease::InQuad)
        .OnComplete({this, &MonopolyPanel::OnRecordMoved});
  }
  if (recordUpMovePos) {
    engine::Tweens::Move(recordCell->GetNode(), recordUpMovePos->Position(), kRecordMoveTime)
        .SetEase(engine::Ease::InQuad);
  }
}

void MonopolyPanel::OnRecordMoved() {
  if (moveRecordCell) {
    moveRecordCell->GetNode().SetActive(false);
    if (recordDownMoveFixedPos) moveRecordCell->GetNode().SetPosition(recordDownMoveFixedPos->Position());
  }
  if (recordCell && !_recordListDatas.empty()) {
    if (recordUpMoveFixedPos) recordCell->GetNode().SetPosition(recordUpMoveFixedPos->Position());
    recordCell->SetData(_recordListDatas.front());
  }
}

// Debug controls.
void MonopolyPanel::OnGmBattle() { Battle::OpenBattle(kDebugBattle, 0, 0); }

void MonopolyPanel::OnGmGridBattle() {
  const auto data = MonopolyMapMgr::Instance().OpenMapData();
  if (!data) return;
  for (const auto& square : data->GetMonopolyGridDataList()) {
    if (square->Type() == static_cast<int>(MonopolyGrid::GridType::OpponentGrid) && square->BattleId() > 0) {
      MonopolyBattleEntry::OpenGridBattle(square->GridId(), square->BattleId());
      return;
    }
  }
}

void MonopolyPanel::OnGmOpen() {
  if (gmGroup) gmGroup->SetActive(!gmGroup->IsActiveSelf());
}

void MonopolyPanel::OnGmGridAct() {
  const auto controller = MonopolyManager::Instance().GameController();
  if (const auto square = controller ? controller->GetGridByCell(1) : nullptr) square->Interactive();
}

void MonopolyPanel::OnGmEventEnd() { game::event().Send(MsgType::MonopolyEventEnd, true); }
