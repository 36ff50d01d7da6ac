#pragma once

#include "framework/ui/panels/BaseUI.h"

// The Skip button of a cut-scene, from its first frame: while the characters walk and the view follows them, before
// any words are said, the home screen's buttons are away and this is the one way out. While the plot panel tells the
// scene's words, its own Skip stands at the same place instead, and while the guide that played the scene offers its
// own Skip and Later, this one is away.
class StorySkipPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<StorySkipPanel>& type);

  // Shows it, when a story plays.
  static void Open();

  void OnShow(const std::any&) override;
  void OnHide() override;
  void OnUpdate();
  // Skips the rest of the story.
  void OnSkip();

 private:
  engine::Ref<engine::Node> skipBtn;
};
