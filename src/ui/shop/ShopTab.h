#pragma once

#include "framework/ui/panels/UIBind.h"

// A tab of the shop. It builds its view when it first shows after the shop opens; the shop clears the flag as it
// closes, so each opening shows fresh goods.
class ShopTab : public UIBind {
 public:
  // Makes the tab build its view again the next time it shows.
  void ResetData() { isInitData = false; }

  bool isInitData = false;
};
