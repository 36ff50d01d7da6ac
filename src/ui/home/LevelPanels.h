#pragma once

#include <optional>
#include <vector>

#include "framework/core/timers/Timer.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/BaseUI.h"
#include "game/progress/levels/LevelManager.h"

namespace engine {
class ClipPlayer;
}
class RollAndFly;

// A level's icon and its stars; either may be null.
void ShowRank(const Korvel::PlayerLevelConfig& level, engine::Ref<engine::Image> icon,
              engine::Ref<Korvel::StarLevelSlider> stars);

// What a level asks of a score, and what the player has of it: the staff score is the live total of those at work.
int LevelScoreThreshold(const Korvel::PlayerLevelConfig& level, ScoreType type);
int LevelScoreOf(ScoreType type);
// The scores that the level's marks still wait for, the furthest behind its mark first: the top bar names the first.
std::vector<ScoreType> ScoresHoldingBack(const Korvel::PlayerLevelConfig& level);

// The bar of one level score against what a level asks of it.
class ScoreCell : public engine::Component {
 public:
  static void Describe(engine::Type<ScoreCell>& type);

  void OnShow(LevelManager::Row level);
  // The decor bar leads to the cheapest thing to buy.
  void OnFacility();
  // The staff bar leads to the posts when one of them is free for somebody, else to the recruiting.
  void OnStaff();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshUI();

  ScoreType scoreType = ScoreType::Decor;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> sliderText;
  engine::Ref<engine::Label> targetText;  // what the level asks
  engine::Ref<engine::Node> metMark;      // shown once the score is there
  bool isPlayerLevel = false;             // always shows the present level
  LevelManager::Row _levelConfig;
};

// Browses the restaurant's levels.
class PlayerLevelPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<PlayerLevelPanel>& type);

  void OnShow(const std::any&) override { Browse(LevelManager::Instance().PlayerLevel()); }
  void OnNext() { Browse(_playerLevel + 1); }
  void OnPream() { Browse(std::max(_playerLevel - 1, 1)); }
  // Looks at the judges' table, when the restaurant has one.
  void OnOpenCheckPanel();
  // The level in hand is due: its card comes at once, in place of this panel.
  void OnLevelUp();

 protected:
  // While it shows, what it says follows the level, the experience and the scores, also those that a purchase made
  // from its own shortcut changed behind it.
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A purchase in the store that stands over the panel: the panel closes with the store, as the path through its
  // decor bar has led where it was going, and the view goes to what was bought in plain sight. It does not come back
  // by itself: the player goes on from the home screen, where "Buy more" leads back to the store.
  void OnFacilityBought();
  void Browse(int level);
  void Refresh() { Browse(_playerLevel); }
  // A panel that showed the level in hand goes on with the level reached.
  void OnLevelChange();
  // Which level the bars lead to, and which of them hold it back.
  void ShowWhatHolds(int level);
  void ShowExpNote(int level, int exp, int need);

  engine::Ref<engine::Label> levelText, expText, descText, levelNameText, previewText;
  engine::Ref<engine::Slider> expSlider;
  engine::Ref<engine::Image> levelIcon, levelBgIcon;
  engine::Ref<Korvel::StarLevelSlider> star;
  engine::List<engine::Ref<ScoreCell>> scoreList;
  engine::Ref<engine::Node> limit;    // for a level that is reached
  engine::Ref<engine::Node> preview;  // for one that is not
  engine::Ref<engine::Label> goalText, holdText;
  engine::Ref<engine::Label> expNoteText;    // what the experience bar does for the next level
  engine::Ref<engine::Label> starsNoteText;  // what the stars under the title count
  engine::Ref<engine::Node> levelUpButton;   // shows while the level in hand is due
  int _playerLevel = 1;
  int _levelInHand = 1;  // the player's level when the panel last drew
};

// Sets the present level beside the next, and raises it.
class PlayerLevelupPanel : public Korvel::BaseUI {
 public:
  // The parameter for a level that experience has raised already: the card sets the level it rose from beside the
  // present one, and its button only closes it.
  struct Reached {
    int from = 1;
  };

  static void Describe(engine::Type<PlayerLevelupPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnUpLevel();

 private:
  void ShowWhatComes(int from, int to);

  engine::Ref<engine::Label> confirmText;
  bool reached_ = false;
  engine::Ref<engine::Label> levelText, levelText2, desc1Text, desc2Text;
  engine::Ref<engine::Image> levelIcon, levelIcon2;
  engine::Ref<Korvel::StarLevelSlider> star1, star2;
  engine::Ref<engine::Label> numberText, numberText2;  // "Level N" over each rank
  engine::Ref<engine::Label> bringsTitle, bringsText;  // what the level reached opens
};

// Pops up at the top of the screen whenever a level score grows: the number rolls up, the bar fills and icons may fly
// in from where the score was earned. Each gain keeps it open a little longer; then it plays its closing clip.
class PlayerLevelDetailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<PlayerLevelDetailPanel>& type);

  void OnShow(const std::any& arg) override;
  // A further gain while the pop-up shows; another kind of score takes the pop-up over.
  void RefreshUI(ScoreType type, int cur, int score);
  // The number that the card shows just now for `type`, as its gain flies in and rolls up; none while it shows another
  // score or is closing. The top bar names the same number meanwhile: MsgType::LevelCardScoreShown says when this
  // changes.
  std::optional<int> ShownScore(ScoreType type) const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowNeed(int landing);
  void Update() override;
  void Fill(ScoreType type, int cur, int score);
  void ShowGain(int cur, int score);
  void FlyScore(int cur, int score);
  void FillBar(int cur, int score);
  void RollNumber(int cur, int score);
  // Sets the number on the bar, which the top bar reads meanwhile.
  void ShowNumber(int score);
  // What ShownScore answers has changed.
  static void TellShownScore();
  void StartClosing();
  // Where the card rests, and so which clip closes it.
  void PlaceCard();
  // A panel covers the home screen, so the card rests on the foot of the screen.
  bool PanelIsOpen() const;
  std::string TypeIcon() const;

  engine::Ref<engine::ClipPlayer> anim;
  std::string levelAnim;  // the closing clip
  // The closing clip of a card that rests on the foot of the screen, while a panel covers the home screen: below the
  // top bar it would lie on the panel's title ribbon.
  std::string overPanelAnim;
  std::string closeClip_;
  engine::Ref<engine::ClipPlayer> addScoreAnim;
  engine::Ref<engine::Node> scoreObj;  // the line of the gain
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> curText, maxText, addScoreText, typeText;
  engine::Ref<engine::Label> needText;  // the level that the bar counts toward
  engine::Ref<engine::Image> scoreImg, scoreTemp;
  engine::Ref<RollAndFly> scoreFly;
  engine::List<std::string> typeIconPath;  // a score's icon, by its kind from 1
  float closePanelTime = 2;
  float sliderTime = 1;
  std::optional<engine::Vec3> flyPos;
  ScoreType scoreType = ScoreType::Decor;
  float _time = 0;
  float _rollTime = 0;
  bool _landed = false;    // the number shows the score as it now is
  int _gain = 0;           // counts the gains shown, so that an earlier gain's flight or bar lands nothing
  float _sinceLanded = 0;  // seconds
  bool _isClosing = false;
  std::optional<int> shownScore_;  // the number on the bar, none before the first fill
  Core::Timer::TimerRef _hideTimer;
};
