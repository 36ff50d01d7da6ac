#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/TypeNames.h"
#include "framework/core/singletons/SingletonBase.h"
#include "framework/ui/windows/IWindow.h"

// How a window is made and shown. Focus, caching and the back key are the window's own to decide.
struct WinConfig {
  std::function<std::unique_ptr<Core::UI::IWindow>()> type;
  std::string name;
  std::string res;  // its template; its name unless given
  UIlayer layer = UIlayer::UI;
  float mask = 0.3f;        // how dark it makes what lies behind
  bool isFrameBtn = false;  // a tap beside it goes to `OnTapBtnFrame`
  bool ignoreCloseAll = false;
  int id = 0;
};

class WinConfigs : public SingletonBase<WinConfigs> {
 public:
  // The first registration of a name stands.
  const WinConfig& Register(WinConfig config);
  // Null, with an error in the log, for an unknown name.
  engine::Ptr<const WinConfig> GetWinConfig(const std::string& name) const;
  void SetUnclose(const std::string& name) { winConfigs.At(name).ignoreCloseAll = true; }
  void Clear() { winConfigs.clear(); }

  // Whether a panel counts as one that takes the focus.
  void RegisterPanel(const std::string& name, bool focus = true) { baseUIConfigs[name] = focus; }
  bool IsFocusWindow(const std::string& name) const { return baseUIConfigs.Get(name); }

 private:
  engine::OrderedMap<std::string, WinConfig> winConfigs;
  engine::OrderedMap<std::string, bool> baseUIConfigs;
  int nextId_ = 0;
};

// The game's list of windows.
class WindowRegister {
 public:
  static void Init();

  // A window with a logic class of its own, under that class's name.
  template <class T>
  static void Add(WinConfig config = {}) {
    AddAs<T, T>(std::move(config));
  }
  // A window that is only the view `T`.
  template <class T>
  static void AddOld(WinConfig config = {}) {
    AddAs<CommonWindow, T>(std::move(config));
  }
  template <class T>
  static void AddUnclose() {
    WinConfigs::Instance().SetUnclose(Core::ShortTypeName(typeid(T)));
  }

 private:
  template <class Logic, class Named>
  static void AddAs(WinConfig config) {
    config.type = [] { return std::make_unique<Logic>(); };
    config.name = Core::ShortTypeName(typeid(Named));
    WinConfigs::Instance().Register(std::move(config));
  }
};
