#pragma once

#include "data/config/rows/EventRows.h"
#include "framework/ui/panels/BaseUI.h"

class ChatHudItem;
class UITextCountDown;
namespace ECS::Battle {
class BattleWorld;
}
namespace engine {
class Label;
class Slider;
}  // namespace engine

// The battle that hears the quick-time event's outcome. Set before the panel shows.
class QTEModel : public Core::UI::IViewModel {
 public:
  engine::Ref<ECS::Battle::BattleWorld> world;
};

// A close loss is not lost yet: the player taps as fast as they can to fill the bar before the clock runs out, while a
// bubble cheers them on by how far they have come.
class QTEPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<QTEPanel>& type);

  void OnShow(const std::any& arg) override;
  // One tap's worth of bar; a full bar wins.
  void OnTapAddProgress();
  // Gives up: the event is lost.
  void SkipBattle();

  // The talk row whose range holds `percent`, bounds included; null when none does.
  static engine::Ptr<const Korvel::QteTalkConfig> FindTalk(const Korvel::RowList<Korvel::QteTalkConfig>& rows,
                                                           float percent);

  float Progress() const;
  bool IsOver() const { return isOver; }
  int CurProgressStage() const { return curProgressStage; }

 protected:
  void Update() override;

 private:
  void SetProgress(float value);
  void RefreshTalk();
  void OnTimeOut() { OnExit(false); }
  void OnExit(bool success);

  engine::Ptr<QTEModel> model;
  bool isOver = true;
  int curProgressStage = -1;
  Korvel::RowList<Korvel::QteTalkConfig> talkList;

  engine::Ref<engine::Slider> sliderProgress;
  engine::Ref<engine::Label> progressText;  // how full the bar is, in per cent
  engine::Ref<UITextCountDown> countDown;
  engine::Ref<ChatHudItem> chat;
  engine::Ref<engine::Label> myName, myScore, enemyName, enemyScore;
  engine::Ref<engine::Slider> scoreSlider;
  int time = 10;                     // seconds on the clock
  float onceAddProgress = 0.05f;     // of the bar, a tap
  float onceReduceProgress = 0.05f;  // of the bar, a second
};
