#pragma once

#include <optional>

#include "data/save/SavedTypes.h"
#include "engine/core/Math.h"
#include "framework/core/singletons/Singleton.h"

class CompAttribute;
namespace Korvel {
struct PlayerLevelConfig;
}

enum class ScoreType { Decor = 1, Recipe, Staff };

// A gain of level score, as the pop-up that shows it is opened with.
struct LevelScoreGain {
  ScoreType type = ScoreType::Decor;
  int cur = 0;    // the score before the gain
  int score = 0;  // the gain
  std::optional<engine::Vec3> flypos;
};

// The rules of the player's level. It rises by itself with experience, or on the home screen's offer once the three
// level scores reach their thresholds.
class LevelManager : public Korvel::Singleton<LevelManager> {
 public:
  using Row = engine::Ptr<const Korvel::PlayerLevelConfig>;
  // The world position that a gain flies to the top bar from.
  using FlyFrom = std::optional<engine::Vec3>;

  int PlayerLevel() const;
  int PlayerExp() const;
  Row PlayerLevelConfig() const { return playerLevelConfig; }
  // The experience that it takes to leave a level; -1 when none does.
  int GetUpLevelNeedExp(int currentLevel) const;

  // Raises the level as far as the experience reaches, in one step.
  void AddPlayerExp(int exp, FlyFrom flypos = {}, bool isChange = true);
  // Opens whatever the level opens. A level without a row becomes the last one.
  void SetPlayerLevel(int level);
  void SetPlayerUpLevel(int add) { SetPlayerLevel(PlayerLevel() + add); }

  int GetLevelScore(ScoreType type);
  // Adds `score`, shows the gain and reports the new total. The staff score always becomes the roster's total.
  void SetLevelScore(ScoreType type, int score, bool isShowPanel = true, FlyFrom flypos = {});
  // Stores `value` as the whole score.
  void AddLevelScore(ScoreType type, int value);
  // Whether the scores allow the next level.
  bool IsCheckUpLevel();
  // The scores that still hold the next level back, each as what the player has against what it asks, in the
  // player's language ("Decor 100/165, Staff 120/140"); empty when none does or at the top level.
  std::string NextLevelShortText();
  void OnOpenPlayerLevelDetailPanel(ScoreType type, int cur, int score, FlyFrom flypos = {});

  // True when the condition {level} or {level, street map} is met, that is, when the thing is NOT locked.
  bool IsLock(const engine::List<int>& arr) const;
  // What to tell the player about a level, or such a condition, that is not reached yet.
  std::string ShowLevelTipsStr(int level) const;
  std::string GetLevelByStreetTipsStr(const engine::List<int>& arr) const;

  void UpdateAttributes();

  // A level that experience reached by itself has had no level-up card: the level it rose from, until the home
  // screen has given it its moment.
  std::optional<int> LevelReachedByExperience() const { return reachedFrom_; }
  void ForgetLevelReachedByExperience() { reachedFrom_.reset(); }

  engine::Shared<CompAttribute> compAttribute;  // the bonuses of the present level

 protected:
  void OnCreate() override;

 private:
  engine::OrderedMap<int, int>& Scores();

  Row playerLevelConfig;
  SavedMap<int, int> scoreMap;
  std::optional<int> reachedFrom_;
};
