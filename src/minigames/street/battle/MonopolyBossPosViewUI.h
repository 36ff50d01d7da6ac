#pragma once

#include "framework/ui/display/ListItemCell.h"

struct MonopolyMapData;
class PropItemUI;
class RollAndFly;
namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

// One boss on the ladder: beaten, to fight now, waiting for its score, or still out of reach (grey).
class MonopolyBossPosUI : public ObjectPosUIBind {
 public:
  enum class Look { Complete, Active, NoActive, WaiteActive };

  static void Describe(engine::Type<MonopolyBossPosUI>& type);

  // What a marker shows: `pairIndex` is 2k for the k-th boss, against the map's boss index and score.
  static Look LookOf(int pairIndex, bool isBattle, int bossIndex, int score, int threshold);

  void OnShow(int pairIndex, bool isBattle);
  void Show(Look look);

 private:
  engine::Ref<engine::Image> imgComplete, imgActive, imgNoActive, imgWaiteActive;
  engine::Ref<engine::Label> scoreText;  // optional: the score at which its boss comes
};

// The boss ladder on the street's main panel: the map's score bar with a marker for each boss at its score, the
// completion reward, and the button that fights the boss whose score is reached.
class MonopolyBossPosViewUI : public ObjectPosViewUI {
 public:
  static void Describe(engine::Type<MonopolyBossPosViewUI>& type);

  // `bossList` is the map's boss_battle pairs (score, battle id); `count` the map's most score.
  void Init(engine::List<int> bossList, int count);
  void OnRefreshUI();
  // Whether a map is open, its ladder unfinished and its score at the next boss's.
  static bool IsBattle(const MonopolyMapData* map, const engine::List<int>& bossList);
  void OnOpenBossBattle();
  // The older way to fight the current boss: the race played in panels, whose win advances the ladder. The button
  // opens the cooking battle instead, so nothing calls this.
  static void OpenBattleOld();
  // Asks whether to take on the boss whose score is reached, once the board is calm.
  void OnShowTipsPanel();
  // The question waits for a battle to give the screen back, or for a walk or an event's panel to end.
  bool IsPromptDue() const { return _tipsPending; }

  bool IsBattleNow() const { return _isBattle; }
  float RectWidth() const { return _rectWight; }
  // Where score 0 stands among the markers.
  float BarStart() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  static bool MayPrompt();
  void OnMonopolyScoreChange();
  void OnMonopolyItemChange(int itemId, int amount);
  void OnFlyEffectOver(engine::Ref<RollAndFly> fly);
  void ShowLoss(int amount);
  void OnBattleEnd(bool won, int battleId);
  void PlaceMarker(int index, engine::Ref<ObjectPosUIBind> cell);

  engine::Ref<engine::Node> battleBtn;
  // Beside the button while it shows: the boss of the gate is taken on here.
  engine::Ref<engine::Node> dueLine;
  engine::Ref<engine::Label> streetNameText, sliderText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<PropItemUI> completeRewardCell;
  engine::Ref<RollAndFly> scoreRoll;
  engine::Ref<engine::Label> lossText;  // what a pothole took, rising red beside the score
  engine::Vec2 _lossRest;
  engine::Ref<engine::Node> cellGroup;

  engine::List<int> _bossList;
  float _rectWight = 0;
  engine::Ptr<MonopolyMapData> _mapData;
  bool _isBattle = false;
  // A boss prompt held back while a battle ran, or while the board was busy.
  bool _tipsPending = false;
};
