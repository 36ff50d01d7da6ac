#pragma once

#include "framework/ui/panels/UIBind.h"

namespace engine {
class Node;
}

// A button at the edge of the home screen that keeps the less used buttons in a tray beside it. A tap on it opens or
// closes the tray, a tap on a button in the tray closes it again, and the button shows only while at least one of the
// buttons that it holds may show.
class SideFold : public UIBind {
 public:
  static void Describe(engine::Type<SideFold>& type);

  void Toggle();
  void Open();
  void Close();
  bool IsOpen() const;

  void OnUpdate();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Node> fold;  // the button and its tray
  engine::Ref<engine::Node> tray;
  engine::List<engine::Ref<engine::Node>> items;
};
