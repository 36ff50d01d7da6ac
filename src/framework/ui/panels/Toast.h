#pragma once

#include "framework/ui/panels/BaseUI.h"

// Shows one-line messages above everything else without blocking anything. Each line switches itself off, and is
// then reused. The lines stack up from above the shelf and stay clear of the top bar: a message that still shows
// starts again rather than stacking a copy, and past a few lines the oldest makes way.
class Toast : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<Toast>& type);

  static void Show(const std::string& tip);
  // The text of a language id.
  static void Show(int tipId);
  // The same, with the lines standing above `keepClear` while it shows, where they would cover it: a window's part
  // that the player reads or taps at that moment. They go back to their place once it has gone.
  static void ShowAbove(int tipId, engine::Ref<engine::Node> keepClear);

  bool TakesFocus() const override { return false; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Node& FreeLine();
  // Switches off the oldest lines while more than the room holds show.
  void MakeRoom();

  engine::Ref<engine::Node> tip;
  engine::List<engine::Ref<engine::Node>> list;
  engine::Ref<engine::Node> _keepClear;  // what the lines stand above while it shows
  float _homeY = 0;                      // the lines' own height on the screen
};

// Marks a window's card whose button takes the player's next tap, such as a reward card's Collect: while it shows, the
// toasts stand clear of it, above it where the room under the top bar holds them and else below it, rather than at its
// foot beside that button.
class ToastBerth : public engine::Component {
 public:
  static void Describe(engine::Type<ToastBerth>& type);
  // The card shown last that has one, or null.
  static engine::Ref<engine::Node> Shown();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
