/*
 * Registers the HUD's panels, bubbles and progress bars with the engine, each under a string
 * spelled exactly like its class. The work is one flat run of calls that keeps no state and checks
 * no result. The headers above are needed in full because each call names a concrete type.
 */
#include "ui/hud/BillPanel.h"
#include "ui/hud/CustomerEventTipsHudItem.h"
#include "ui/hud/FloorChangeUI.h"
#include "ui/hud/HudAddProgressUI.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/HudPanel.h"
#include "ui/hud/IncomeWatch.h"
#include "ui/hud/KitchenHudItems.h"
#include "ui/hud/PlotHudItem.h"
#include "ui/hud/ProgressHudItems.h"
#include "ui/hud/StaffHudItems.h"
#include "ui/hud/TableHudItems.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/hud/TipsHudItem.h"

// Base classes that only carry shared parts are left out: DishProgressHudItem is abstract, and
// TableHudItem just holds the table for its subclasses. A new concrete item needs its own line
// here.
void RegisterUiHud() {
  engine::Register<BillDishItem>("BillDishItem");
  engine::Register<BillPanel>("BillPanel");
  engine::Register<FloorChangeUI>("FloorChangeUI");
  engine::Register<HudAddProgressUI>("HudAddProgressUI");
  engine::Register<HudManager>("HudManager");
  engine::Register<HudPanel>("HudPanel");
  engine::Register<IncomeWatch>("IncomeWatch");
  engine::Register<ChatHudItem>("ChatHudItem");
  engine::Register<CheckPayHudItem>("CheckPayHudItem");
  engine::Register<CleanHudItem>("CleanHudItem");
  engine::Register<CustomerEventTipsHudItem>("CustomerEventTipsHudItem");
  // This class and PrepareHudItem inherit Describe from DishProgressHudItem and differ only in
  // what IsAtStove answers, yet each has its own name.
  engine::Register<CookingHudItem>("CookingHudItem");
  engine::Register<CustomerEmoteHudItem>("CustomerEmoteHudItem");
  engine::Register<FingerHudItem>("FingerHudItem");
  engine::Register<FoodHudItem>("FoodHudItem");
  engine::Register<OrderHudItem>("OrderHudItem");
  engine::Register<OrderTalkHudItem>("OrderTalkHudItem");
  engine::Register<PayBillHudItem>("PayBillHudItem");
  engine::Register<PlotHudItem>("PlotHudItem");
  engine::Register<PrepareHudItem>("PrepareHudItem");
  engine::Register<SliderHudItem>("SliderHudItem");
  engine::Register<StaffBillHudItem>("StaffBillHudItem");
  engine::Register<StaffSkillHudItem>("StaffSkillHudItem");
  engine::Register<StaffUseSkillHudItem>("StaffUseSkillHudItem");
  engine::Register<TableCheckHudItem>("TableCheckHudItem");
  engine::Register<TableCheckLockHudItem>("TableCheckLockHudItem");
  engine::Register<TaskChatHudItem>("TaskChatHudItem");
  engine::Register<TextTipsHudItem>("TextTipsHudItem");
  engine::Register<TipsHudItem>("TipsHudItem");
  // Adds no members to TableHudItem; the entry gives it a name of its own.
  engine::Register<WaitPatronHudItem>("WaitPatronHudItem");
  engine::Register<WashHudItem>("WashHudItem");
}
