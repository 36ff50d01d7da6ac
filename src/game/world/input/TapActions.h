#pragma once

#include <string>

#include "engine/core/TextCodec.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
}

enum class UISortLayer { Hud = 10, Default = 11, High = 13, Top = 30 };
ENGINE_ENUM_NAMES(UISortLayer, Hud, Default, High, Top)

namespace GameLogic {

// Something that a template has a button or a tappable thing do: onTap="GameLogic.TapOpenWindow.DoAction".
class TapAction : public engine::Component {
 public:
  static void Describe(engine::Type<TapAction>& type);

  virtual void DoAction() {}
};

// Opens a panel. It listens to `btn`, or to the button of its own node.
class TapOpenWindow : public TapAction {
 public:
  static void Describe(engine::Type<TapOpenWindow>& type);

  void DoAction() override;

 protected:
  void Start() override;

 private:
  UISortLayer layer = UISortLayer::Default;
  bool useMask = true;
  bool useInstance = true;
  bool exclusive = true;
  std::string uiName;
  engine::Ref<engine::Button> btn;
};

// A name that is reserved for an action. Using it logs that it does nothing.
class ReservedTapAction : public TapAction {
 public:
  void DoAction() override;
};

class TapEnterScene : public ReservedTapAction {};
class TapJumpFunc : public ReservedTapAction {};
class TapPopupTips : public ReservedTapAction {};
class TapShowRollTips : public ReservedTapAction {};
// These two are reserved as well, but silent.
class TapRoleMove : public TapAction {};
class TapSendEvent : public TapAction {};

}  // namespace GameLogic
