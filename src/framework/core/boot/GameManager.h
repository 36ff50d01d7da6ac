#pragma once

#include "framework/core/Game.h"
#include "framework/core/boot/IFrameworkComponent.h"

namespace Core {

// Boots the framework, runs the per-frame modules, passes on the application's notices, and tears everything down.
class GameManager : public IFrameworkComponent {
 public:
  using FlagAction = engine::Delegate<void(bool)>;

  void AddPauseAction(FlagAction action) { onAppPause.Add(std::move(action)); }
  void RemovePauseAction(const FlagAction& action) { onAppPause.Remove(action); }
  void AddFocusAction(FlagAction action) { onAppFocus.Add(std::move(action)); }
  void RemoveFocusAction(const FlagAction& action) { onAppFocus.Remove(action); }
  void AddExitAction(engine::Callback action) { onAppExit.Add(std::move(action)); }
  void RemoveExitAction(const engine::Callback& action) { onAppExit.Remove(action); }
  // Drops all of those actions.
  void Clear();
  void Reset() override { Clear(); }

  bool IsFocus() const { return isFocus; }

  void RestartGame();
  static void QuitGame();

  // Moves the component's node under the game manager's.
  void ResetGameFrameworkComponent(IFrameworkComponent& component);

 protected:
  void OnAwake() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override;

 private:
  void Update() override;

  engine::Signal<bool> onAppPause;
  engine::Signal<> onAppExit;
  engine::Signal<bool> onAppFocus;
  bool isFocus = true;
};

}  // namespace Core
