#pragma once

#include "engine/core/Delegate.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

// The one-key compound window of the market screen: clears the goods of the whole board at one power a clear. The
// first uses are free for good; after them it needs the market privilege, and otherwise offers the month card. The
// window is its own node, shown over the screen while it is active.
class OnekeyPanelUI : public UIBind {
 public:
  static void Describe(engine::Type<OnekeyPanelUI>& type);

  // Opens the window; `startCallback` puts the screen into its collecting mode as the compound starts.
  void OnShow(engine::Callback startCallback);
  void OnKey();
  void OnCompoundAllItem();
  void OnOpenMonthPanel();
  void Close();
  int FreeUsesLeft() const;

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();

  engine::Ref<engine::Label> txtNumber;
  engine::Ref<engine::Button> btnOnekey;
  engine::Callback backCall;
  int freeCompoundCount = 2;
};
