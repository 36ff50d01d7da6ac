#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class ClipPlayer;
class Image;
class Label;
class Slider;
}  // namespace engine
namespace Korvel {
struct CardConfig;
}
class CardGamePanel;

// What one card hides: a dish.
struct CardData {
  int foodId = 0;
  int score = 100;
};

// One card of the memory game: face down shows its back; a tap turns it face up, and a missed pair folds it again.
class CardGameItem : public engine::Component {
 public:
  static void Describe(engine::Type<CardGameItem>& type);

  // Face down, with nothing on it.
  void Init();
  void UpdateData(const CardData& data, engine::Ref<CardGamePanel> owner);
  // The card's tap: turns it face up when the game takes taps.
  void OnOpen();
  // Turns it face down again, through the "A_CardGame_close" clip.
  void OnFold();
  bool IsOpen() const;
  const CardData& Data() const { return cardData; }
  bool HasData() const { return cardData.foodId != 0; }

 private:
  engine::Ref<engine::Node> backTrans, frontTrans;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::ClipPlayer> anim;
  CardData cardData;
  engine::Ref<CardGamePanel> panel;
};

// The street's memory game: pairs of dishes face down, found two cards at a time against the clock. Each pair pays
// the first reward row whose time the clock still beats; what was earned is granted when the game ends.
class CardGamePanel : public Korvel::BaseUI {
 public:
  static constexpr char kCloseClip[] = "A_CardGame_close";

  static void Describe(engine::Type<CardGamePanel>& type);

  // The reward row a pair found with this much time left earns: the first, in table order, whose time is below it.
  static engine::Ptr<const Korvel::CardConfig> RowFor(const engine::List<engine::Ptr<const Korvel::CardConfig>>& rows,
                                                      float timeLeft);
  // `pairs` dishes out of `foodIds`, none twice until every dish has been dealt once.
  static engine::List<int> DrawDishes(const engine::List<int>& foodIds, int pairs);

  void OnShow(const std::any& arg) override;
  void OnHide() override;
  // Every frame while shown: the clock.
  void OnUpdate();

  // A card has turned face up.
  void CheckCard();
  bool CanInteract() const { return canInteract && !isGameEnd; }
  void GameEnd();
  // The exit control: ends the game and grants what was earned.
  void OnExit();
  // The close control: leaves without a reward, unless the game is already won or out of time.
  void OnHidePanel();

  float TimeLeft() const { return gameT; }
  int Score() const { return score; }
  int GoldScore() const { return goldScore; }
  bool IsGameEnd() const { return isGameEnd; }
  // Every pair is found or the clock is out: the table shows how it ended, a moment before the game ends.
  bool IsFinishing() const { return finishing; }
  const engine::List<engine::Ref<CardGameItem>>& Cards() const { return cards; }
  const engine::OrderedMap<int, int>& Earned() const { return _itemMap; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitGame();
  void Deal();
  void Credit(const Korvel::CardConfig& row);
  void RefreshScores();
  engine::Routine FoldMismatch();
  // The game is decided: the clock stops, the cards stay as they lie and a line says how it ended, over what it
  // earned; the game ends a moment later, or at once at the exit or close control.
  void Finish(int textId);
  engine::Routine EndAfterBeat();
  // Grants what was earned; the map's ring hears that the event is over.
  void Grant();
  void TellTheBoard();

  float gameTime = 180;
  float hideWait = 2;
  engine::List<engine::Ref<CardGameItem>> cards;
  engine::Ref<engine::Label> scoreText, goldScoreText, timeText;
  engine::Ref<engine::Node> hintLine;   // how to play, while playing
  engine::Ref<engine::Label> endText;   // how the game ended, in the hint's place
  engine::Ref<engine::Label> exitText;  // the exit control's caption: leave, or collect once the game is decided
  engine::Ref<engine::Slider> timeSlider;

  bool isGameEnd = true;
  bool finishing = false;
  bool isPause = false;
  bool canInteract = false;
  int score = 0;
  int goldScore = 0;
  float gameT = 0;
  engine::List<engine::Ptr<const Korvel::CardConfig>> cardConfigs;
  engine::List<engine::Ref<CardGameItem>> checkCards;
  engine::Ref<CardGameItem> checkGroup[2];
  engine::OrderedMap<int, int> _itemMap;
  engine::RoutineHandle folding, ending;
};
