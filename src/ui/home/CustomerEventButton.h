#pragma once

#include "engine/scene/Component.h"

// The home screen's button to the travelling merchant: it shows while he waits out front, and a tap looks at him and
// hears his questions.
class CustomerEventButton : public engine::Component {
 public:
  static void Describe(engine::Type<CustomerEventButton>& type);

  void OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnShowIcon(bool isShow);

  engine::Ref<engine::Node> button;
};
