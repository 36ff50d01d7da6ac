/*
 * Keeps the settings of windows by name and fills in their defaults. WindowNode later makes the
 * logic from `type` and the view from `res`.
 */
#include "framework/ui/windows/WinConfigs.h"

#include "engine/core/Log.h"
#include "framework/ui/windows/TestWindow.h"

const WinConfig& WinConfigs::Register(WinConfig config) {
  config.id = nextId_++;
  if (config.res.empty()) config.res = config.name;
  winConfigs.TryAdd(config.name, config);
  // For a repeated name this is the earlier entry, not the one just passed, and the id drawn above
  // goes unused.
  return winConfigs.At(config.name);
}

engine::Ptr<const WinConfig> WinConfigs::GetWinConfig(const std::string& name) const {
  if (!winConfigs.Contains(name)) engine::Log::Error("找不到窗口配置：{} ,请在 WindowRegister 脚本中注册", name);
  return winConfigs.Find(name);
}

void WindowRegister::Init() {
  Add<TestWindow>();
  WinConfigs& configs = WinConfigs::Instance();
  configs.RegisterPanel("HudPanel", false);
  configs.RegisterPanel("HudsPanel", false);
  configs.RegisterPanel("Toast", true);
}
