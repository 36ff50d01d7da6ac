/*
 * Runs a race in which guests walk to two doors and score for the side they reach, then settles
 * the reward and shows the verdict. OnUpdate drives it frame by frame: walkers move, arrivals
 * score, new guests set out and the teams' cheering advances, until every guest has arrived.
 * MonopolyBattleModel brings the setup in and takes the outcome to the result panel, which resets
 * it on hiding. The race adds the reward and the result panel displays it, so a win pays once.
 * Walkers and score texts come from pools and go back when they finish or the panel hides.
 */
#include "minigames/street/battle/MonopolyBattlePlayPanel.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/PrivilegeRecords.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/RectTransformExtension.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/facilities/Destination.h"
#include "minigames/battle/ui/BattleTexts.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/story/PlotPanel.h"
#include "ui/widgets/CheckList.h"

namespace {

// Shares and chances are counted in ten-thousandths, so 5000 is one half.
constexpr int kChanceScale = 10000;
constexpr int kBaseShare = 5000;
constexpr int kCapShare = 5500;
constexpr int kChatLines = 21;   // street global row: the guests' chat lines
constexpr int kChatChance = 22;  // street global row: the chance that a guest chats
constexpr int kResultLayer = 11;
constexpr float kBarMoveTime = 0.2f;
constexpr int kWalkerSibling = 99;
constexpr char kMove[] = "move";
constexpr char kCheer[] = "cheer";

std::string LangText(int id) { return Korvel::LocalizationManager::GetString(id); }

engine::Ptr<const Korvel::StreetGlobalConfig> GlobalRow(int id) {
  return GameDataHelp::Instance().GetStreetGlobalConfigById(id);
}

}  // namespace

// --- Chat ---

void MonopolyBattleChat::Describe(engine::Type<MonopolyBattleChat>& type) {
  type.Base<Component>().Field("followTarget", &MonopolyBattleChat::followTarget);
}

// The first call makes the bubble and later ones only change its text. Without a follow target
// nothing is shown, and the figure stays silent.
void MonopolyBattleChat::Show(const std::string& text, engine::Ref<engine::Node> parent) {
  SetEnabled(true);
  if (!followTarget) return;
  if (!_chat) {
    const auto huds = HudManager::Find();
    if (!huds) return;
    _chat = huds->AddHud<ChatHudItem>(followTarget, /*follow=*/false);
    if (!_chat) return;
    _chat->GetNode().SetParent(parent, /*keepWorldPlacement=*/false);
  }
  _chat->SetContent(text, 0);
  // Placed at once, so that the bubble does not wait for the next Update to reach its figure.
  _chat->GetNode().SetPosition(followTarget->Position());
}

// The bubble is added with follow off, so it keeps up with its figure only through this.
void MonopolyBattleChat::Update() {
  if (_chat && followTarget) _chat->GetNode().SetPosition(followTarget->Position());
}

// Show makes a new bubble only while _chat is empty, and IsShowing reads the same field, so the
// bubble is removed and the reference cleared together.
void MonopolyBattleChat::OnDisable() { HudManager::RemoveAndClear(_chat); }

// --- Speed buttons ---

void MonopolyBattleRateButtonUI::Describe(engine::Type<MonopolyBattleRateButtonUI>& type) {
  type.Base<Component>()
      .Field("rate", &MonopolyBattleRateButtonUI::rate)
      .Field("isNeedSpacial", &MonopolyBattleRateButtonUI::isNeedSpacial)
      .Action("OnClick", &MonopolyBattleRateButtonUI::OnClick);
}

void MonopolyBattleRateButtonUI::OnClick() {
  if (_call) _call(rate);
}

// --- The race ---

void MonopolyBattlePlayPanel::Describe(engine::Type<MonopolyBattlePlayPanel>& type) {
  type.Base<BaseUI>()
      .Field("customMax", &MonopolyBattlePlayPanel::customMax)
      .Field("refreshDaley", &MonopolyBattlePlayPanel::refreshDaley)
      .Field("animTime", &MonopolyBattlePlayPanel::animTime)
      .Field("scoreMoveTime", &MonopolyBattlePlayPanel::scoreMoveTime)
      .Field("scoreMoveHeight", &MonopolyBattlePlayPanel::scoreMoveHeight)
      .Field("walkSpeed", &MonopolyBattlePlayPanel::walkSpeed)
      .Field("playerScoreColor", &MonopolyBattlePlayPanel::playerScoreColor)
      .Field("monsterScoreColor", &MonopolyBattlePlayPanel::monsterScoreColor)
      .Required("myPosList", &MonopolyBattlePlayPanel::myPosList)
      .Required("enemyPosList", &MonopolyBattlePlayPanel::enemyPosList)
      .Field("rateBtnList", &MonopolyBattlePlayPanel::rateBtnList)
      .Required("plotRole", &MonopolyBattlePlayPanel::plotRole)
      .Required("myRole", &MonopolyBattlePlayPanel::myRole)
      .Required("enemyRole", &MonopolyBattlePlayPanel::enemyRole)
      .Required("scoreTemp", &MonopolyBattlePlayPanel::scoreTemp)
      .Required("chatParent", &MonopolyBattlePlayPanel::chatParent)
      .Required("playerScorePoint", &MonopolyBattlePlayPanel::playerScorePoint)
      .Required("monsterScorePoint", &MonopolyBattlePlayPanel::monsterScorePoint)
      .Required("mySlider", &MonopolyBattlePlayPanel::mySlider)
      .Required("playerText", &MonopolyBattlePlayPanel::playerText)
      .Required("enemyText", &MonopolyBattlePlayPanel::enemyText)
      .Required("myScoreText", &MonopolyBattlePlayPanel::myScoreText)
      .Required("enemyScoreText", &MonopolyBattlePlayPanel::enemyScoreText)
      .Required("myNameText", &MonopolyBattlePlayPanel::myNameText)
      .Required("enemyNameText", &MonopolyBattlePlayPanel::enemyNameText)
      .Required("enemyIcon", &MonopolyBattlePlayPanel::enemyIcon);
}

// Only the order of these weights matters to the sort in OnShow. A job that is not listed weighs 0
// and cheers last.
int MonopolyBattlePlayPanel::GetStaffScore(int job) {
  switch (static_cast<StaffJobType>(job)) {
    case StaffJobType::Greeter: return 10000000;
    case StaffJobType::Waiter: return 1000000;
    case StaffJobType::KitchenHelper: return 100000;
    case StaffJobType::Chef: return 10000;
    case StaffJobType::Cashier: return 1000;
    case StaffJobType::Washer: return 100;
    default: return 0;
  }
}

// Each side's cap starts at 55% of the guests, and the skill rate moves room from the rival to the
// player. With 50 guests, a rate of 0 gives 27 and 27 (27.5 cut down), and a rate of 500 gives 30
// and 25.
std::pair<int, int> MonopolyBattlePlayPanel::CustomerCaps(int customMax, int battleLoseRate) {
  const auto cap = [&](int share) {
    return static_cast<int>(static_cast<float>(customMax * share) / static_cast<float>(kChanceScale));
  };
  return {cap(kCapShare + battleLoseRate), cap(kCapShare - battleLoseRate)};
}

// The player's cap is tested first, so once it is full every further guest goes to the rival, even
// past the rival's own cap. Until then a full rival sends the guest to the player, and otherwise
// the draw decides: at a rate of 5500, draws 0 to 5499 go to the player.
int MonopolyBattlePlayPanel::PickSide(const int counts[2], const int caps[2], int myCustomerRate, int draw) {
  if (counts[0] >= caps[0]) return 1;
  if (counts[1] < caps[1] && draw >= myCustomerRate) return 1;
  return 0;
}

// Splits animTime evenly among the team and leaves the last member cheering once it has run out.
// With 30 seconds and 3 members a turn lasts 10, so 25 gives turn 2, and 40 gives 4, held at 2.
// The result is -1 when there is no team or no time to split.
int MonopolyBattlePlayPanel::CheerTurn(float playTime, float animTime, int count) {
  if (count <= 0 || animTime <= 0) return -1;
  const int turn = static_cast<int>(playTime / (animTime / static_cast<float>(count)));
  return std::min(turn, count - 1);
}

// Takes the person's first skin. An unknown person, one without skins or a missing skin row gives
// an empty look.
std::string MonopolyBattlePlayPanel::LookOfPerson(int personId) const {
  GameDataHelp& tables = GameDataHelp::Instance();
  const auto person = tables.GetPersonConfigById(personId);
  if (!person || person->skin.empty()) return {};
  const auto skin = tables.GetSkinConfigById(person->skin[0]);
  return skin ? skin->res : std::string();
}

void MonopolyBattlePlayPanel::OnShow(const std::any& /*arg*/) {
  _model = &GetModel<MonopolyBattleModel>();
  // The panel can be shown again, so each pool is made only once from its template.
  if (!_plotRolePool.Template()) _plotRolePool.CreatePool(plotRole);
  if (!_scorePool.Template()) _scorePool.CreatePool(scoreTemp);
  const engine::Vec3 lift(0, scoreMoveHeight, 0);
  _playerScoreMoveEndPos = playerScorePoint->Position() + lift;
  _monsterScoreMoveEndPos = monsterScorePoint->Position() + lift;
  _playTime = 0;
  _isEnd = false;
  _isShown = true;
  _myScore = _enemyScore = 0;
  _customNum = 0;
  _time = 0;
  _customerNum[0] = _customerNum[1] = 0;
  _rate = 1;
  // Index -1 means that no turn has begun, so turn 0 counts as a change and brings up the first
  // figure. Person 0 likewise stands for nobody shown yet.
  _myStaffIndex = _enemyStaffIndex = -1;
  _myShownPerson = _enemyShownPerson = 0;

  const auto row = _model->StreetBattleCfg;
  if (row) {
    EngineEx::SetSprite(enemyIcon, row->picture);
    enemyNameText->SetText(LangText(row->name));
    enemyScoreText->SetText(std::to_string(row->score));
    // The boost is a fraction on top of the plain points, and the result is cut to a whole number:
    // a boost of 0.5 on 15 points gives 22.
    _addMyScore = static_cast<int>((_model->StimulateBoost + 1) *
                                   static_cast<float>(MonopolyMapMgr::Instance().GetMyScore(*row)));
  }
  myNameText->SetText(GameData::Instance().GetRestaurantTitle());
  // This label and enemyScoreText show what one arrival is worth, while playerText and enemyText
  // below show the running totals.
  myScoreText->SetText(std::to_string(_addMyScore));
  playerText->SetText("0");
  enemyText->SetText("0");

  _myStaffList.clear();
  _enemyStaffList.clear();
  for (const int id : MonopolyMapMgr::Instance().StaffIds()) {
    // A member on the roster by their own row, which a generated one's id does not name; one who has left by the row
    // that the id names.
    const auto staff = StaffManager::Instance().GetStaffData(id);
    // An id that leads to no row is skipped, so the cheering team can be smaller than the list of
    // ids.
    if (const auto cfg = staff ? staff->StaffConfig() : GameDataHelp::Instance().GetStaffConfigById(id)) {
      _myStaffList.push_back(cfg);
    }
  }
  if (row) {
    for (const int id : row->monster) {
      if (const auto cfg = GameDataHelp::Instance().GetStaffConfigById(id)) _enemyStaffList.push_back(cfg);
    }
  }
  // Heaviest job first. The sort is stable, so members with the same job cheer in the order in
  // which they were listed.
  const auto byCheer = [](const auto& a, const auto& b) { return GetStaffScore(a->job) > GetStaffScore(b->job); };
  std::stable_sort(_myStaffList.begin(), _myStaffList.end(), byCheer);
  std::stable_sort(_enemyStaffList.begin(), _enemyStaffList.end(), byCheer);
  _myMaxStaffCount = _myStaffList.Count();
  _enemyMaxStaffCount = _enemyStaffList.Count();
  // A side without a team hides its figure, and ShowTeamTurn leaves that side alone for the whole
  // race.
  myRole->GetNode().SetActive(_myMaxStaffCount > 0);
  enemyRole->GetNode().SetActive(_enemyMaxStaffCount > 0);
  game::timer().Cancel(this);
  mySlider->SetMinValue(0);
  mySlider->SetMaxValue(1);
  mySlider->SetValue(0.5f);

  SetMaxCustomerNum();
  SetRateButtons();
  // Comes last, so that no frame runs before the teams, caps and buttons are set. OnHide takes the
  // panel off again.
  game::update().Add(this);
}

// Sums the team's skill over its members and shifts both the draw and the caps by it. Two members
// with 300 and 200 make 500, so a guest picks the player 55% of the time while neither cap is
// full.
void MonopolyBattlePlayPanel::SetMaxCustomerNum() {
  _battleLoseRate = 0;
  for (const int id : MonopolyMapMgr::Instance().StaffIds()) {
    // Only staff still on the roster bring their skills.
    if (const auto staff = StaffManager::Instance().GetStaffData(id)) {
      _battleLoseRate += staff->GetStaffSkillVal(StaffSkill::SkillType::OpponentMistakeChanceIncrease);
    }
  }
  _myCustomerRate = kBaseShare + _battleLoseRate;
  const auto [mine, theirs] = CustomerCaps(customMax, _battleLoseRate);
  _customerMaxNum[0] = mine;
  _customerMaxNum[1] = theirs;
}

// An ordinary button always shows, and a special one only if its rate is among those the
// privileges allow.
void MonopolyBattlePlayPanel::SetRateButtons() {
  const IntList allowed = GameData::Instance().rightsData().GetStreetBattleRate();
  for (const auto& button : rateBtnList) {
    button->SetCall({this, &MonopolyBattlePlayPanel::SetRate});
    button->GetNode().SetActive(!button->isNeedSpacial || allowed.Contains(button->rate));
  }
}

// The order matters. Guests move first, so that those who reach the door score in the same frame,
// and ShowStaffAnim comes last because it closes the race. If _isEnd were set without PlayEnd
// following in that frame, the check at the top would stop every later one and the race would
// never finish.
void MonopolyBattlePlayPanel::OnUpdate() {
  if (!_isShown || _isEnd) return;
  const float dt = engine::Time::DeltaTime();
  _playTime += dt * static_cast<float>(_rate);
  // The wait for the next guest shrinks at the race's speed: at speed 2 a delay of 0.5 lasts a
  // quarter of a second.
  _time -= dt * static_cast<float>(_rate);
  MoveWalks(dt);
  CheckRoleMove();
  if (_time <= 0 && _customNum < customMax) AddCustom();
  ShowStaffAnim();
}

// Sends out one guest, so at most one appears in a frame, however long that frame was.
void MonopolyBattlePlayPanel::AddCustom() {
  _time = refreshDaley;
  // Counted before anything can fail, so that even with no customer rows the count reaches
  // customMax and the race ends.
  ++_customNum;
  const auto& guests = GameDataHelp::Instance().GetAllCustomerConfig();
  if (guests.empty()) return;
  const auto guest = engine::Random::Pick(guests);
  const engine::Ref<PlotRole> role = _plotRolePool.Spawn();
  engine::Node& node = role->GetNode();
  node.SetActive(true);
  role->Init(guest->res_id, LookOfPerson(guest->res_id), kMove);
  role->SetCfgId(guest->id);
  node.SetPosition(plotRole->GetNode().Position());
  role->SetRoleDir(DestinationDir::Right);
  // Over the street, under what the guests say: a guest who walks past never covers another's words. One back from
  // the pool may stand under them already, and stays there: moved to their place, it would land just over them.
  if (chatParent && chatParent->Parent() == node.Parent()) {
    if (node.SiblingIndex() > chatParent->SiblingIndex()) node.SetSiblingIndex(chatParent->SiblingIndex());
  } else {
    node.SetSiblingIndex(kWalkerSibling);
  }

  const int side = PickSide(_customerNum, _customerMaxNum, _myCustomerRate, engine::Random::Range(0, kChanceScale));
  Walk walk{.role = role};
  // Every walk gets its own copy of the waypoints, since MoveWalks removes them as they are
  // passed.
  for (const auto& point : side == 0 ? myPosList : enemyPosList) walk.left.push_back(point);
  (side == 0 ? _myRoleList : _enemyRoleList).push_back(std::move(walk));
  // Counted on setting out, not on arrival, so the caps also cover the guests still walking.
  ++_customerNum[side];

  const auto chance = GlobalRow(kChatChance);
  const auto lines = GlobalRow(kChatLines);
  if (chance && !chance->param.empty() && lines && !lines->param.empty() &&
      engine::Random::Range(0, kChanceScale) <= chance->param[0]) {
    const std::string line = LangText(engine::Random::Pick(lines->param));
    if (const auto chat = node.GetOrAddComponent<MonopolyBattleChat>()) chat->Show(line, chatParent);
  }
}

void MonopolyBattlePlayPanel::MoveWalks(float dt) {
  const float stride = walkSpeed * static_cast<float>(_rate) * dt;
  for (auto* list : {&_myRoleList, &_enemyRoleList}) {
    for (Walk& walk : *list) {
      float left = stride;
      while (left > 0 && !walk.left.empty()) {
        engine::Node& node = walk.role->GetNode();
        const engine::Vec3 at = node.Position();
        const engine::Vec3 to = walk.left.front()->GetNode().Position();
        const float distance = glm::distance(engine::Vec2(at), engine::Vec2(to));
        // Here distance is greater than left, which is above zero, so the division below cannot be
        // by zero. A waypoint the guest already stands on falls through and is dropped.
        if (distance > left) {
          node.SetPosition(at + (to - at) * (left / distance));
          break;
        }
        node.SetPosition(engine::Vec3(to.x, to.y, at.z));
        left -= distance;
        // A waypoint with direction None leaves the guest facing as before.
        if (walk.left.front()->dir != DestinationDir::None) walk.role->SetRoleDir(walk.left.front()->dir);
        walk.left.pop_front();
      }
    }
  }
}

// A guest with no waypoints left has arrived: the figure goes back to the pool and its side
// scores.
void MonopolyBattlePlayPanel::CheckRoleMove() {
  const auto arrive = [&](engine::List<Walk>& list, bool mine) {
    // Runs backwards, because RemoveAt shifts the entries behind the removed one.
    for (int i = list.Count() - 1; i >= 0; --i) {
      if (!list[i].left.empty()) continue;
      // Copied before RemoveAt, which destroys the entry that holds it.
      const engine::Ref<PlotRole> role = list[i].role;
      list.RemoveAt(i);
      role->GetNode().SetActive(false);
      _plotRolePool.Recycle(role);
      const int points = mine ? _addMyScore : (_model->StreetBattleCfg ? _model->StreetBattleCfg->score : 0);
      (mine ? _myScore : _enemyScore) += points;
      (mine ? playerText : enemyText)->SetText(std::to_string(mine ? _myScore : _enemyScore));
      // Called after the total has grown, because it also moves the bar, which reads both totals.
      SetScoreText(mine, points);
    }
  };
  arrive(_myRoleList, true);
  arrive(_enemyRoleList, false);
  // Both conditions are needed: between two guests the street can be empty while more are still to
  // come.
  if (_customNum >= customMax && _myRoleList.empty() && _enemyRoleList.empty()) _isEnd = true;
}

// Floats the points up from their side's mark and returns the text to the pool when the move is
// complete. _scoreList holds the texts still in flight, so that ClearRace can take them back
// early.
void MonopolyBattlePlayPanel::SetScoreText(bool mine, int points) {
  const engine::Ref<engine::Label> text = _scorePool.Spawn();
  text->GetNode().SetActive(true);
  text->SetText(engine::Format("<color={0}>+{1}</color>", mine ? playerScoreColor : monsterScoreColor, points));
  const engine::Vec3 from = (mine ? playerScorePoint : monsterScorePoint)->Position();
  const engine::Vec3 to = mine ? _playerScoreMoveEndPos : _monsterScoreMoveEndPos;
  text->GetNode().SetPosition(from);
  _scoreList.push_back(text);
  // The timer is keyed by the text itself, so each one can be cancelled without touching the
  // others.
  game::timer().Add<float>(text.Get(), 0, 1, scoreMoveTime, {this, [this, text, from, to](float, float share) {
                                                               if (!text) return;
                                                               text->GetNode().SetPosition(from + (to - from) * share);
                                                               if (share < 1) return;
                                                               text->GetNode().SetActive(false);
                                                               _scoreList.Remove(text);
                                                               _scorePool.Recycle(text);
                                                             }});
  MoveBar();
}

// The bar shows the player's share of all points: 30 against 10 puts it at 0.75.
void MonopolyBattlePlayPanel::MoveBar() {
  const int total = _myScore + _enemyScore;
  // Before anybody has scored, the bar stands in the middle.
  const float target = total > 0 ? static_cast<float>(_myScore) / static_cast<float>(total) : 0.5f;
  // Arrivals can come faster than the bar moves, so the running move is dropped and the new one
  // starts from where the bar stands. Otherwise two timers would pull it to different values.
  game::timer().Cancel(mySlider.Get());
  game::timer().Add<float>(mySlider.Get(), mySlider->Value(), target, kBarMoveTime,
                           {this, [this](float, float value) { mySlider->SetValueWithoutNotify(value); }});
}

void MonopolyBattlePlayPanel::ShowStaffAnim() {
  if (_isEnd) return PlayEnd();
  ShowTeamTurn(true);
  ShowTeamTurn(false);
}

// Changes the figure only when the turn passes to a member with another look. If CheerTurn gives
// -1, it equals the starting index and the method returns before the list is indexed.
void MonopolyBattlePlayPanel::ShowTeamTurn(bool mine) {
  const auto& staff = mine ? _myStaffList : _enemyStaffList;
  if (staff.empty()) return;
  const int turn = CheerTurn(_playTime, animTime, staff.Count());
  int& index = mine ? _myStaffIndex : _enemyStaffIndex;
  if (turn == index) return;
  index = turn;
  const auto& cfg = staff[turn];
  // A member without a res_id counts as person 0 and leaves the figure as it is until somebody
  // else has been shown.
  const int person = cfg->res_id.empty() ? 0 : cfg->res_id[0];
  int& shown = mine ? _myShownPerson : _enemyShownPerson;
  // The same look goes on cheering without a restart or a new line.
  if (person == shown) return;
  shown = person;
  const engine::Ref<PlotRole> figure = mine ? myRole : enemyRole;
  figure->GetNode().SetActive(false);
  figure->Init(person, LookOfPerson(person), kCheer);
  figure->GetNode().SetActive(true);
  if (!cfg->battle.empty()) {
    if (const auto chat = figure->GetNode().GetOrAddComponent<MonopolyBattleChat>()) {
      chat->Show(LangText(engine::Random::Pick(cfg->battle)), chatParent);
    }
  }
}

// Anything below 1 becomes 1, since at speed 0 neither guests nor timers would advance and the
// race could not end.
void MonopolyBattlePlayPanel::SetRate(int rate) {
  // Guests walk at the race's speed, so a change reaches every one on the way at once.
  _rate = std::max(rate, 1);
}

// Settles the race once: _isShown is cleared first, so a second call does nothing. A panel hidden
// before the race ends never gets here, so it pays nothing and sends no event.
void MonopolyBattlePlayPanel::PlayEnd() {
  if (!_isShown) return;
  _isShown = false;
  _isWin = _myScore > _enemyScore;
  // Must be set before the result panel is shown, which reads the verdict from the model.
  _model->IsWin = _isWin;
  const auto row = _model->StreetBattleCfg;
  if (_isWin && row) {
    // Adds the reward without showing it. OnHidePanel of the result panel later shows the same
    // reward without adding it.
    PropsManager::Instance().ShowGetEverythingPanel(row->reward, /*isShowPanel=*/false, /*isAddReward=*/true);
  }
  const int type = _model->BattleType;
  if (_isWin && type == static_cast<int>(EnumMonopolyBattleType::BossBattle)) {
    if (const auto map = MonopolyMapMgr::Instance().OpenMapData()) map->OnBossBattleWin();
  }
  // Battles of other types get no result panel from here, only the event below.
  if (type == static_cast<int>(EnumMonopolyBattleType::RoleBattle) ||
      type == static_cast<int>(EnumMonopolyBattleType::BossBattle)) {
    Korvel::UIManager::Instance().Show<MonopolyNpcBattleEndPanel>({.layer = kResultLayer});
  }
  game::event().Send(MsgType::MonopolyBattleEnd, _isWin, row ? row->id : 0);
  Hide();
}

void MonopolyBattlePlayPanel::OnHide() {
  _isShown = false;
  game::update().Remove(this);
  ClearRace();
}

// Also needed after a finished race: it ends in the frame of the last arrival, whose score text
// and bar move have only just started.
void MonopolyBattlePlayPanel::ClearRace() {
  for (auto* list : {&_myRoleList, &_enemyRoleList}) {
    for (const Walk& walk : *list) {
      if (!walk.role) continue;
      walk.role->GetNode().SetActive(false);
      _plotRolePool.Recycle(walk.role);
    }
    list->clear();
  }
  // Goes over a copy, because the timers' callback takes texts out of _scoreList.
  for (const auto& text : engine::List(_scoreList)) {
    if (!text) continue;
    // Cancelled before the text is recycled, or the old timer would go on moving a text that the
    // pool may already have handed out again.
    game::timer().Cancel(text.Get());
    text->GetNode().SetActive(false);
    _scorePool.Recycle(text);
  }
  _scoreList.clear();
  game::timer().Cancel(mySlider.Get());
}

// --- The result ---

void MonopolyNpcBattleEndBindUI::Describe(engine::Type<MonopolyNpcBattleEndBindUI>& type) {
  type.Base<UIBind>().Required("listView", &MonopolyNpcBattleEndBindUI::listView);
}

void MonopolyNpcBattleEndPanel::Describe(engine::Type<MonopolyNpcBattleEndPanel>& type) {
  type.Base<BaseUI>()
      .Required("titleText", &MonopolyNpcBattleEndPanel::titleText)
      .Required("winNode", &MonopolyNpcBattleEndPanel::winNode)
      .Required("loseNode", &MonopolyNpcBattleEndPanel::loseNode)
      .Field("frame", &MonopolyNpcBattleEndPanel::frame)
      .Field("room", &MonopolyNpcBattleEndPanel::room)
      .Action("OnHidePanel", &MonopolyNpcBattleEndPanel::OnHidePanel);
}

void MonopolyNpcBattleEndPanel::Awake() { _ui = GetComponent<MonopolyNpcBattleEndBindUI>(); }

// A win takes the beaten figure off the board, runs the model's callback if there is one, lists
// the reward and has the battle count checked. A loss only shows its verdict.
void MonopolyNpcBattleEndPanel::OnShow(const std::any& /*arg*/) {
  _model = &GetModel<MonopolyBattleModel>();
  _isWin = _model->IsWin;
  winNode->SetActive(_isWin);
  loseNode->SetActive(!_isWin);
  titleText->SetText(LangText(_isWin ? BattleTexts::kStreetWon : BattleTexts::kStreetLost));
  if (_isWin) {
    if (const auto controller = MonopolyManager::Instance().GameController()) {
      controller->RecycleMonopolyPlayerItem(_model->GridId);
    }
    if (_model->Call) _model->Call();
    if (const auto row = _model->StreetBattleCfg) _ui->listView->Show2(row->reward);
    MonopolyMapMgr::Instance().CheckNpcBattleCount();
  }
  if (frame && room) {
    // The full height is taken once, before the frame is first closed up. Read again on a later
    // showing, it could be the height already reduced.
    if (fullHeight_ <= 0) fullHeight_ = frame->GetRect()->Size().y;
    RectTransformExtension::CloseUpOn(*frame->GetRect(), *room->GetRect(), fullHeight_, kBreath);
  }
}

// Shows what the race has already paid, then closes. The verdict comes from the panel's own copy,
// not from the model.
void MonopolyNpcBattleEndPanel::OnHidePanel() {
  const auto row = _model ? _model->StreetBattleCfg : nullptr;
  if (_isWin && row) {
    PropsManager::Instance().ShowGetEverythingPanel(row->reward, /*isShowPanel=*/true, /*isAddReward=*/false);
  }
  Hide();
}

// Clears the callback, type, verdict and boost for the next race. The panel may be hidden without
// ever having been shown, hence the check.
void MonopolyNpcBattleEndPanel::OnHide() {
  if (_model) _model->OnReset();
}
