#pragma once

#include <deque>

#include "engine/core/Delegate.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/core/pools/UObjectPool.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine
namespace Korvel {
struct StaffConfig;
}
class ChatHudItem;
class CheckList;
class Destination;
class MonopolyBattleModel;
class PlotRole;

// A speech bubble over a figure of the street race, which follows the figure until it is hidden.
class MonopolyBattleChat : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyBattleChat>& type);

  void Show(const std::string& text, engine::Ref<engine::Node> parent);
  bool IsShowing() const { return static_cast<bool>(_chat); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Node> followTarget;
  engine::Ref<ChatHudItem> _chat;
};

// A speed button of the race; a special one shows only for a privilege that allows its speed.
class MonopolyBattleRateButtonUI : public engine::Component {
 public:
  using OnRate = engine::Delegate<void(int)>;

  static void Describe(engine::Type<MonopolyBattleRateButtonUI>& type);

  void SetCall(OnRate call) { _call = std::move(call); }
  void OnClick();

  int rate = 1;
  bool isNeedSpacial = false;

 private:
  OnRate _call;
};

// The race against a figure of the street: guests come one after another and walk to the player's door or to the
// rival's; each arrival scores its side's points while both teams take turns cheering. Once every guest has
// arrived, the higher total wins (a tie loses) and a win pays the battle's reward.
class MonopolyBattlePlayPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyBattlePlayPanel>& type);

  // The weight that orders a team's cheering turns, largest first.
  static int GetStaffScore(int job);
  // Caps of the guests that go to the player and to the rival for a team whose skills make the rival slip this much.
  static std::pair<int, int> CustomerCaps(int customMax, int battleLoseRate);
  // Which side a guest goes to: 0 the player, 1 the rival. `draw` is uniform in [0, 10000).
  static int PickSide(const int counts[2], const int caps[2], int myCustomerRate, int draw);
  // The cheering turn of a team of `count` at this play time.
  static int CheerTurn(float playTime, float animTime, int count);

  void OnShow(const std::any& arg) override;
  void OnHide() override;
  // Every frame while shown.
  void OnUpdate();
  // A speed button.
  void SetRate(int rate);

  int MyScore() const { return _myScore; }
  int EnemyScore() const { return _enemyScore; }
  int AddMyScore() const { return _addMyScore; }
  int CustomerNum(int side) const { return _customerNum[side]; }
  int CustomerMaxNum(int side) const { return _customerMaxNum[side]; }
  int Spawned() const { return _customNum; }
  int Rate() const { return _rate; }
  bool IsEnd() const { return _isEnd; }
  const engine::List<engine::Ptr<const Korvel::StaffConfig>>& MyStaff() const { return _myStaffList; }
  int MyStaffIndex() const { return _myStaffIndex; }

 private:
  // One guest on the way, with the waypoints still ahead.
  struct Walk {
    engine::Ref<PlotRole> role;
    std::deque<engine::Ref<Destination>> left;
  };

  void SetMaxCustomerNum();
  void SetRateButtons();
  void AddCustom();
  void CheckRoleMove();
  void MoveWalks(float dt);
  void ShowStaffAnim();
  void ShowTeamTurn(bool mine);
  void SetScoreText(bool mine, int points);
  void MoveBar();
  void PlayEnd();
  void ClearRace();
  std::string LookOfPerson(int personId) const;

  int customMax = 50;
  float refreshDaley = 0.5f;
  float animTime = 30;
  float scoreMoveTime = 0.5f;
  float scoreMoveHeight = 0.5f;
  float walkSpeed = 4;  // interface units a second at speed 1
  std::string playerScoreColor = "#ffffff";
  std::string monsterScoreColor = "#ffffff";
  engine::List<engine::Ref<Destination>> myPosList, enemyPosList;
  engine::List<engine::Ref<MonopolyBattleRateButtonUI>> rateBtnList;
  engine::Ref<PlotRole> plotRole, myRole, enemyRole;
  engine::Ref<engine::Label> scoreTemp;
  engine::Ref<engine::Node> chatParent, playerScorePoint, monsterScorePoint;
  engine::Ref<engine::Slider> mySlider;
  engine::Ref<engine::Label> playerText, enemyText, myScoreText, enemyScoreText, myNameText, enemyNameText;
  engine::Ref<engine::Image> enemyIcon;

  int _customNum = 0;
  float _time = 0;
  int _rate = 1;
  float _playTime = 0;
  engine::List<engine::Ptr<const Korvel::StaffConfig>> _myStaffList, _enemyStaffList;
  int _myMaxStaffCount = 0, _enemyMaxStaffCount = 0;
  int _myStaffIndex = -1, _enemyStaffIndex = -1;
  int _myShownPerson = 0, _enemyShownPerson = 0;
  int _battleLoseRate = 0;
  int _myCustomerRate = 5000;
  int _customerNum[2] = {0, 0};
  int _customerMaxNum[2] = {0, 0};
  int _addMyScore = 0;
  int _myScore = 0, _enemyScore = 0;
  bool _isEnd = false, _isWin = false, _isShown = false;
  engine::List<Walk> _myRoleList, _enemyRoleList;
  Korvel::UObjectPool<PlotRole> _plotRolePool;
  Korvel::UObjectPool<engine::Label> _scorePool;
  engine::List<engine::Ref<engine::Label>> _scoreList;
  engine::Vec3 _playerScoreMoveEndPos{}, _monsterScoreMoveEndPos{};
  engine::Ptr<MonopolyBattleModel> _model;
};

// The reward row of the race's result.
class MonopolyNpcBattleEndBindUI : public UIBind {
 public:
  static void Describe(engine::Type<MonopolyNpcBattleEndBindUI>& type);

  engine::Ref<CheckList> listView;
};

// The race's result: a win removes the beaten figure, shows what it paid and counts the day's figure battles; a loss
// changes nothing on the board.
class MonopolyNpcBattleEndPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyNpcBattleEndPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnHide() override;
  void OnHidePanel();

 protected:
  void Awake() override;

 private:
  static constexpr float kBreath = 30;  // what is kept between what the result shows and its button

  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Node> winNode, loseNode;
  // The dialog's frame closes up on the win or the loss, whichever shows: `room` is what either leaves bare.
  engine::Ref<engine::Node> frame, room;
  float fullHeight_ = 0;
  engine::Ref<MonopolyNpcBattleEndBindUI> _ui;
  engine::Ptr<MonopolyBattleModel> _model;
  bool _isWin = false;
};
