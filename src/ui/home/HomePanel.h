#pragma once

#include "engine/core/Math.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"
#include "game/restaurant/facilities/FacilityEnums.h"

class FloorChangeUI;
class RollAndFly;

// The screen over the restaurant, with the buttons of every feature. It stays open beneath the other panels, and moves
// the level and the story on whenever none covers it.
class HomePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<HomePanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;
  void OnFocus() override;
  void OnLostFocus() override;
  void OnUpdate();

  void OnFacility();
  void OnMenu();
  void OnResearch();
  void OnFoodStoryPanel();
  void OnStaff();
  void OnRecruit();
  void OnSetting();
  // Pays an ad's gold without the ad; no control is bound to it.
  void OnAdvertisement();
  void OnSwitchRegion(RestaurantRegion region);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnScoreChange();
  void OnHappyChange(engine::Vec3 position, int amount);
  void OnChangeSwitchRegion(RestaurantRegion region, engine::Vec3 position);
  void CheckTaskAddEvent();
  void LevelUp();

  engine::Ref<engine::Label> uGoldText;
  engine::Ref<RollAndFly> happyRoll;
  engine::Ref<FloorChangeUI> floorChangeUI;
  bool _isUpLevel = false;
  bool _isAutoOpenLevelPanel = false;  // the level was due already when the panel was shown
  RestaurantRegion _region = RestaurantRegion::None;
  float _checkTaskAddEventTime = 3;
};
