#pragma once

#include "engine/core/Log.h"
#include "framework/ui/windows/IWindow.h"

// The smallest window, to copy from: a logic, a view and a model.

class TestViewModel : public Core::UI::IViewModel {};

class TestUI : public Core::UI::IUI {
 public:
  int customUI = 0;
};

class TestWindow : public Core::UI::WindowOf<TestUI, TestViewModel> {
 public:
  void ReInit() { ui()->customUI = 1; }
  void OnTapBtnFrame() override { engine::Log::Info("OnTap btn frame"); }

  int customId = 0;
};
