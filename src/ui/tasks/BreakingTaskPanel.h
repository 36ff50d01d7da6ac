#pragma once

#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine
class CheckList;

// The rush order in hand: what it asks, how far along it is, what it pays, and the time that is left. It claims by
// itself when the time runs out with the target reached.
class BreakingTaskPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BreakingTaskPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;
  void OnUpdate();
  void RefreshUI();
  // Claims a task that has reached its target; does nothing otherwise.
  void OnGetReward();
  // Opens the panel over whatever shows, as the offer's clock or a finished task asks.
  static void Open();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckEnd();

  engine::Ref<engine::Label> infoText, progressText, timeText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<CheckList> rewards;
  engine::Ref<engine::Node> claimMark, notDoneMark, noTimeMark;
  float endTime = 0;
  bool isEnd = false;
};

// The offer's button on the home screen, with its countdown. The home screen shows it while an offer is on.
class BreakingTaskButton : public engine::Component {
 public:
  static void Describe(engine::Type<BreakingTaskButton>& type);

  void OnShow();
  void OnUpdate();
  // Draws a task when the offer has none yet, then opens it.
  void OnOpenBreakingTaskPanel();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Label> timeText;
};
