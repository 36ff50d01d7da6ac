#pragma once

#include "ui/hud/BaseHudItem.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
struct InteractiveMsg;

// The idle tip of the home screen: after a while without the player's hand, a bubble points at work that waits. A tap
// opens its text and glides the camera there. The home panel owns the one bubble and switches it on and off.
class TipsHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<TipsHudItem>& type);

  // Waits `showDelayTime` before it shows anything.
  void Init(engine::Shared<InteractiveMsg> message);
  bool IsHide() const { return _delayTime > 0; }
  // While the player reads an opened tip.
  bool IsHudSwitch() const { return isHudSwitch; }
  void OnClick();

  void OnUpdate() override;

 private:
  void OnShowUI();
  void Close() { GetNode().SetActive(false); }

  engine::Ref<engine::Node> groupNode;
  engine::Ref<engine::Node> ringTrans;  // stands in for a missing icon
  engine::Ref<engine::Image> ringIconImage;
  engine::Ref<engine::Node> contentTrans;
  engine::Ref<engine::Label> tipsText;
  float showTime = 2;
  float showDelayTime = 4;
  engine::List<std::string> iconConfig;  // by the kind of message
  engine::Shared<InteractiveMsg> interactiveMsg;
  bool isHudSwitch = false;
  float t = 0;
  float _delayTime = 0;
  engine::Vec3 restSpot{0};  // where the home screen put it, for work without a place in view
};
