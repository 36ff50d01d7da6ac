/*
 * Ties each component type of this folder to a text name, the form in which templates refer to
 * them, as in onTap="GameLogic.TapOpenWindow.DoAction".
 */
#include "game/world/input/InputController.h"
#include "game/world/input/TapActions.h"
#include "game/world/input/TapManager.h"
#include "game/world/input/TouchActions.h"

// Types in the GameLogic namespace carry it in their name. The shared bases TapAction and
// ReservedTapAction are not registered, so only their subclasses can be named.
void RegisterGameWorldInput() {
  engine::Register<GameLogic::TapEnterScene>("GameLogic.TapEnterScene");
  engine::Register<GameLogic::TapJumpFunc>("GameLogic.TapJumpFunc");
  engine::Register<GameLogic::TapOpenWindow>("GameLogic.TapOpenWindow");
  engine::Register<GameLogic::TapPopupTips>("GameLogic.TapPopupTips");
  engine::Register<GameLogic::TapRoleMove>("GameLogic.TapRoleMove");
  engine::Register<GameLogic::TapSendEvent>("GameLogic.TapSendEvent");
  engine::Register<GameLogic::TapShowRollTips>("GameLogic.TapShowRollTips");
  engine::Register<ITouchAction>("ITouchAction");
  engine::Register<InputController>("InputController");
  engine::Register<Tap3DAction>("Tap3DAction");
  engine::Register<TapManager>("TapManager");
  engine::Register<TapManagerCamera>("TapManagerCamera");
  engine::Register<TapTarget>("TapTarget");
}
