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

  bool TakesFocus() const override { return false; }

 protected:
  void Awake() override { tip->SetActive(false); }

 private:
  engine::Node& FreeLine();
  // Switches off the oldest lines while more than the room holds show.
  void MakeRoom();

  engine::Ref<engine::Node> tip;
  engine::List<engine::Ref<engine::Node>> list;
};
