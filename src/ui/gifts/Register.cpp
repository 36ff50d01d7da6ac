/*
 * Registers the gift buttons, panels and their items with the engine, each under its class name.
 */
#include "ui/gifts/FuncBtnComp.h"
#include "ui/gifts/FuncButtonUI.h"
#include "ui/gifts/GiftNewPanel.h"
#include "ui/gifts/GiftPopUpPanel.h"

using engine::Register;

void RegisterUiGifts() {
  Register<FuncBtnComp>("FuncBtnComp");
  Register<FuncButtonUI>("FuncButtonUI");
  Register<FuncGiftItem>("FuncGiftItem");
  Register<GiftButtonComp>("GiftButtonComp");
  // Each level's panel is a class of its own, so it is registered beside the shared base.
  Register<GiftNew1Panel>("GiftNew1Panel");
  Register<GiftNew2Panel>("GiftNew2Panel");
  Register<GiftNew3Panel>("GiftNew3Panel");
  Register<GiftNewItem>("GiftNewItem");
  Register<GiftNewPanel>("GiftNewPanel");
  Register<GiftPopButtons>("GiftPopButtons");
  Register<GiftPopUpPanel>("GiftPopUpPanel");
}
