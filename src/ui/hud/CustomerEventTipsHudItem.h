#pragma once

#include "ui/hud/BaseHudItem.h"

class TravellingMerchantRole;

// The bubble over the travelling merchant while he waits to be visited; a tap on it opens his questions.
class CustomerEventTipsHudItem : public BaseHudItem {
 public:
  static void Describe(engine::Type<CustomerEventTipsHudItem>& type);

  void Init(engine::Ref<TravellingMerchantRole> role) { merchantRole = role; }
  void OnTap();

 private:
  engine::Ref<TravellingMerchantRole> merchantRole;
};
