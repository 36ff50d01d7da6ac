#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/core/timers/Timer.h"
#include "framework/ui/panels/UIBind.h"
#include "game/progress/features/FunctionOpenId.h"

class RollAndFly;
enum class ScoreType;
namespace engine {
class ClipPlayer;
}
namespace Korvel {
class StarLevelSlider;
}

// The strip at the top of the home screen: level, gold, diamonds and rating. A gain that has a place in the world flies
// from there to its counter.
class GameHudBar : public engine::Component {
 public:
  static void Describe(engine::Type<GameHudBar>& type);

  void RefreshUI();
  void OnLevelPanel();
  // What the player holds of the counter's item, and where more comes from.
  void OnGoldDetails();
  void OnDiamondDetails();
  // The shops: gold and diamonds behind the counters' plus buttons; power for a template that shows it.
  void OnGold();
  void OnAp();
  void OnDiamond();
  // The reviews, once the restaurant takes them.
  void OnPraisePanel();
  // Flies 10000 gold in from `testPos`, to try the counter out.
  void Test();
  // Shows the gold at once.
  void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void RefreshPlayerLevel();
  void RefreshPraise();
  static void ShowDetails(int item);
  void ShowExp(int level, int exp);
  // What else the next level waits for, on the pill under the stars.
  void ShowHolder();
  // Once, the first time the pill changes what it counts or a level is due, a note under it says which numbers bring
  // the next level and that the level's panel shows them all; and once, after the first level that its three marks
  // brought before the experience bar was full, a note says so. A note shows while the home screen is calm, and is
  // done once the level's panel has been opened or the note has been up for a while. Their flags are these.
  static constexpr int kWayLead = 1, kMarksLead = 2;
  void OfferLead(int lead);
  void RefreshLead();
  void EndLead();
  // Where in the interface a flight starts; nothing for a change that is filtered out or off the screen.
  std::optional<engine::Vec3> FlightStart(engine::Vec3 position, int code) const;
  void FlyTo(RollAndFly& counter, int amount, engine::Vec3 position, int code) const;
  void OnGoldChange(engine::Vec3 position, int code);
  void OnDiamondChange(engine::Vec3 position, int code);
  // A drop of a counter: the counter counts down to `now` and the drop pops out under it. False when nothing dropped.
  bool ShowSpent(RollAndFly& counter, int now, engine::Ref<engine::Label> text, engine::Ref<engine::ClipPlayer> anim,
                 Core::Timer::TimerRef& timer);
  void OnPraiseRoll(engine::Vec3 position, int count);
  void OnExpChange(engine::Vec3 position, int gained);
  void OnScoreChange();
  void OnCardScoreShown();
  // A score that has just grown: the pill names it for a while, with what was added rising beside it.
  void ShowGain(ScoreType type, int gain);
  // The scores as the bar last saw them, to tell which grew.
  void KeepScores();
  void OnLanguageChange();
  void OnFlyEffectOver(engine::Ref<RollAndFly> counter);

  engine::Ref<engine::Label> levelText;
  engine::Ref<engine::Slider> levelSlider;
  engine::Ref<engine::Label> expText;  // on the bar: what the next level waits for
  engine::Ref<engine::Image> levelIcon;
  engine::Ref<engine::Image> levelBgIcon;
  engine::Ref<Korvel::StarLevelSlider> star;
  engine::Ref<engine::Label> praiseText;
  engine::Ref<RollAndFly> goldText;
  engine::Ref<RollAndFly> diamondText;
  engine::Ref<RollAndFly> praiseRoll;
  engine::Ref<RollAndFly> expRoll;
  engine::List<int> filter;  // the codes that may fly; empty is all
  engine::Ref<engine::Node> testPos;
  engine::Ref<engine::Image> kindIcon;  // says that the bar counts experience
  engine::Ref<engine::Node> holds;      // the pill under the stars: the score that holds the next level back
  engine::Ref<engine::Image> holdsIcon;
  engine::Ref<engine::Label> holdsText;
  engine::Ref<engine::Label> gainText;
  engine::Ref<engine::ClipPlayer> gainAnim;
  engine::Ref<engine::Label> spentText;  // under the gold: what a purchase has just taken
  engine::Ref<engine::ClipPlayer> spentAnim;
  engine::Ref<engine::Label> diamondSpentText;  // and under the diamonds
  engine::Ref<engine::ClipPlayer> diamondSpentAnim;
  engine::List<std::string> kindIcons;  // the decor, recipe and staff scores, and experience
  engine::Ref<engine::Node> lead;       // the note under the pill
  engine::Ref<engine::Label> leadText;
  int shownLevel_ = 0, shownExp_ = 0;  // the experience that the bar shows
  std::array<int, 3> scores_{};        // decor, recipes, staff as last seen
  int stillToShow_ = 0;                // the flavour that waited for its card then
  std::optional<ScoreType> focus_;     // the score that grew last, which the pill names until `focusUntil_`
  double focusUntil_ = 0;
  static constexpr int kNoMeaning = -2;  // not yet shown
  int meaning_ = kNoMeaning;  // what the pill last counted: a score's type, 0 for a due level, -1 for nothing
  int marksLevel_ = 0;        // the level that the marks made due, until it comes
  int leadKind_ = 0;          // the note that waits to show or shows, 0 for none
  double leadShown_ = 0;      // how long it has been up
  double enabledAt_ = 0, meaningAt_ = 0;  // when the bar was enabled, and when the pill took its meaning
  Core::Timer::TimerRef gainTimer_;       // puts the "+N" away once its clip has played
  Core::Timer::TimerRef spentTimer_;      // and the "-N" under the gold
  Core::Timer::TimerRef diamondSpentTimer_;
};

// Shows or hides buttons by whether their features are open.
class FunctionCheck : public engine::Component {
 public:
  struct FunctionItem {
    static void Describe(engine::Type<FunctionItem>& fields);

    FunctionOpenId type{};
    engine::Ref<engine::Node> node;
    bool isShow = true;  // while the feature is open, or while it is closed
  };

  static void Describe(engine::Type<FunctionCheck>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  engine::List<FunctionItem> items;
};
