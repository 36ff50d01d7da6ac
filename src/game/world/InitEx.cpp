#include "game/world/InitEx.h"

#include "framework/core/boot/GameModule.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

namespace {

// The hook for whatever has to follow the home panel's coming and going; nothing does at present.
class OnHomePanelFocus : public Core::IFrameworkModule {
 protected:
  void OnAwake() override {
    game::event().Add(this, MsgType::HomePanelHide, {this, &OnHomePanelFocus::OnHide});
    game::event().Add(this, MsgType::HomePanelShow, {this, &OnHomePanelFocus::OnShow});
  }
  void OnDispose() override { game::event().RemoveAll(this); }

 private:
  void OnHide() {}
  void OnShow() {}
};

}  // namespace

void InitEx::Init() {
  // TODO(join): InitFunc(Core::FuncTriggerManager): register the task, game-start, battle-end and function-open
  // triggers, then add the window-open and the guide trigger receivers, each with 1
  // TODO(join): register the guide behaviours
  Core::GameModule::Add<OnHomePanelFocus>();
}
