#pragma once

#include "engine/core/Math.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"
#include "game/restaurant/facilities/FacilityEnums.h"

class BreakingTaskButton;
class FloorChangeUI;
class RollAndFly;
class StreetBuffListView;
class TipsHudItem;

// The screen over the restaurant, with the buttons of every feature. It stays open beneath the other panels, and moves
// the level and the story on whenever none covers it.
class HomePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<HomePanel>& type);
  // Whether the home panel shows with no panel over it.
  static bool IsFocus();

  void OnShow(const std::any&) override;
  void OnHide() override;
  void OnFocus() override;
  void OnLostFocus() override;
  void OnUpdate();

  void OnFacility();
  // Says what the income pill counts, and what raises it.
  void OnIncome();
  void OnMenu();
  void OnResearch();
  void OnMarket();
  void OnFoodStoryPanel();
  void OnStaff();
  void OnRecruit();
  void OnSetting();
  void OnTask();
  void onBag();
  void OnHandbook();
  void OnPraise();
  void OnCommission();
  void OnTalent();
  void OnBonds();
  // Into the street, on the map that is up next.
  void OnStreet();
  void OnSign();
  // The shop, and its diamond, energy and gold shops; each says when the shop opens while it is shut.
  void onShop();
  void OnShopDiamondPanel();
  void OnShopTiliPanel();
  void OnShopMoneyPanel();
  // The mailbox opens over the home screen, which stays in sight around it.
  void OnOpenMailPanel();
  // The developer's commands; their button shows only with the debug switch on.
  void OnGM();
  // Pays an ad's gold without the ad; no control is bound to it.
  void OnAdvertisement();
  void OnSwitchRegion(RestaurantRegion region);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnScoreChange();
  void OnHappyChange(engine::Vec3 position, int amount);
  void OnChangeSwitchRegion(RestaurantRegion region, engine::Vec3 position);
  void CheckTaskAddEvent();
  void CheckIdleTip();
  void OnArrowOpen();
  void OnCustomerEventIcon(bool isShow);
  void OnStoryTaskItemAdd(engine::Vec3 position, int itemId, int count);
  void LevelUp();
  // A guide's story is a cut-scene from its first step: the buttons that it holds back leave with the rest of the
  // screen's furniture while Rosa walks to her spot, instead of standing there taking taps that open nothing.
  void FollowCutScene();
  // True when it showed the card of a level that experience raised.
  bool ShowLevelReachedByExperience();

  engine::Ref<engine::Label> uGoldText;
  engine::Ref<RollAndFly> happyRoll;
  engine::Ref<FloorChangeUI> floorChangeUI;
  engine::Ref<engine::Node> interactiveTipsPoint;  // where the idle tip stands
  engine::Ref<TipsHudItem> interactiveTipsHud;
  engine::Ref<RollAndFly> arrowRoll;
  engine::Ref<RollAndFly> bagRoll;  // where a story task's items fly
  engine::Ref<engine::Node> arrowOpen;
  engine::Ref<BreakingTaskButton> breakingNode;  // the rush order on offer
  engine::Ref<StreetBuffListView> buffList;      // the street's buffs that act on the restaurant
  engine::Ref<engine::Node> gmBtn;
  bool _isUpLevel = false;
  bool _isAutoOpenLevelPanel = false;  // the level was due already when the panel was shown
  RestaurantRegion _region = RestaurantRegion::None;
  float _checkTaskAddEventTime = 3;
  bool _isHomeShowCustomerEventIcon = false;
  bool _isHiddenForCutScene = false;
};
