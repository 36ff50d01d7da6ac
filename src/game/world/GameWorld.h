#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

namespace engine {
class Button;
class IsoWorld;
class Node;
}  // namespace engine
class OfflineReward;
enum class TaskType : int;

// A piece of music that the settings offer.
struct BGMOption {
  static void Describe(engine::Type<BGMOption>& type);

  std::string optionText;
  std::string audioClip;
};

// Starts the game after the login, and then does what the clock calls for: it stores the time last seen online,
// averages the income, and runs the resets of a new day and a new week.
class GameWorld : public Korvel::ComponentSingleton<GameWorld> {
 public:
  static void Describe(engine::Type<GameWorld>& type);

  void Init();
  // Works out how long the player was away, and counts the login.
  void LoginCheck();
  // Starts the managers, in the order in which they depend on one another.
  void InitGame();
  // Opens the restaurant once it has a lobby and a kitchen.
  void CheckGameStart();
  void GameStart();
  // Gives every region its first furniture, once.
  void CheckRegionInit();
  void CheckNewGame();

  void DayTimeCheck();
  void CheckNextDay();
  void OnEverydayEvent();
  void OnEveryweekEvent();
  void OnSecondEvent();

  void SetPlotPlayFlag(bool playing) { isPlayingPlot = playing; }
  // The sparkle and the click under the player's finger. On a button that the tap turns off, as a claim that now
  // reads "Claimed", the sparkle ends at once: it would stand over the words that say what the tap did.
  void PlayClickEff(engine::Vec2 screenPoint);
  static engine::Vec3 WorldPositionToIsoPosition(engine::Vec3 position, float height = 0);

  // From the first line of `Init` on.
  bool HasBegun() const { return hasBegun_; }
  bool CanGM() const { return _canGM; }
  bool IsPlayingPlot() const { return isPlayingPlot; }
  // Gold a minute, over the last few minutes in which any came in.
  int UnitIncome() const { return unitIncome; }
  // Since the game was started.
  int BillsPaid() const { return billsPaid_; }
  engine::Ref<engine::IsoWorld> GetIsoWorld() const { return isoWorld; }
  engine::Ref<OfflineReward> GetOfflineReward() const { return offlineReward; }
  const engine::List<BGMOption>& BgmOptions() const { return bgmOptions; }
  const BGMOption& CurrentBgmOption() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;

 private:
  void Update() override;
  void SampleIncome();
  void OnRegionUnlock();
  void OnTaskEvent(TaskType type, std::string param, int value);
  void OnOrderGold(int profit);
  // Ends the sparkle of the last tap once the button that it landed on no longer takes taps.
  void EndClickEffOnDone();

  engine::Ref<engine::IsoWorld> isoWorld;
  engine::Ref<OfflineReward> offlineReward;
  engine::List<BGMOption> bgmOptions;
  bool hasBegun_ = false;
  bool isInit = false;
  double lastTime = 0;  // when the time last seen online is next stored
  bool isPlayingPlot = false;
  bool _canGM = false;
  double goldT = 0;  // when the income is next sampled
  int unitIncome = 0;
  int64_t unitGold = 0;  // profit since the last sample
  int64_t gold = 0;      // profit of the window's samples
  int goldCount = 0;
  int billsPaid_ = 0;
  engine::Ref<engine::Node> clickEff_;         // the sparkle of the last tap on a button, while it plays
  engine::Ref<engine::Button> clickedButton_;  // and that button
  double clickEffEnds_ = 0;                    // game time; the sparkle's node goes back to its pool then
};
