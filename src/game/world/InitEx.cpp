#include "game/world/InitEx.h"

#include "framework/core/boot/GameModule.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/guide/GuideManager.h"
#include "game/progress/triggers/FuncTriggerManager.h"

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
  Core::FuncTriggerManager::Instance().RegisterGameTriggers();
  Core::GuideBehaviourRegister::Register();
  Core::GameModule::Add<OnHomePanelFocus>();
}
