#pragma once

#include "framework/ui/panels/BaseUI.h"

// Shows one-line messages above everything else without blocking anything. Each line switches itself off, and is
// then reused.
class Toast : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<Toast>& type);

  static void Show(const std::string& tip);
  // The text of a language id.
  static void Show(int tipId);

 protected:
  void Awake() override { tip->SetActive(false); }

 private:
  engine::Node& FreeLine();

  engine::Ref<engine::Node> tip;
  engine::List<engine::Ref<engine::Node>> list;
};
