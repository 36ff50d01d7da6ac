#pragma once

#include "data/config/rows/FacilityRows.h"
#include "framework/ui/panels/BaseUI.h"
#include "ui/widgets/FrameCover.h"

class GetButtonUI;
class PriceTag;
namespace engine {
class Image;
class Label;
}  // namespace engine

// Where a facility's details were opened from: the store, or the skin screens.
enum class StoreSource { Decor, Illusion };

// One facility up close: what it gives, and the button that buys it, puts it in use or wears it as a skin.
class StoreDetailPanel : public Korvel::BaseUI {
 public:
  // The panel's parameter.
  struct Subject {
    engine::Ptr<const Korvel::FacilityConfig> facility;
    StoreSource source = StoreSource::Decor;
  };

  static void Describe(engine::Type<StoreDetailPanel>& type);
  static void Open(engine::Ptr<const Korvel::FacilityConfig> facility, StoreSource source);

  void OnShow(const std::any& subject) override;
  void OnHide() override;

  // Buys the facility and puts it in use.
  void OnUnlock();
  void OnApply();
  // Wears the skin, and takes it off.
  void OnMagically() { Wear(facility_->id); }
  void OnCleanMagically() { Wear(0); }
  // After a jump to a way of getting the skin: closes all that lay in the way.
  void OnHidePanel();

 private:
  void ShowBonus();
  void ShowActions(StoreSource source);
  // Where a skin that is not owned can be got.
  void ShowWay();
  void ToastIfTableIsBusy() const;
  void Wear(int skinId);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> nameText, infoText, scoreText, bonusName, bonusValue, lockText;
  engine::Ref<engine::Node> bonusGroup, useGroup, usingGroup, wearGroup, wornGroup, lockGroup, obtainGroup;
  engine::Ref<PriceTag> price;
  engine::Ref<GetButtonUI> wayButton;

  engine::Ptr<const Korvel::FacilityConfig> facility_;
  FrameCover cover_;  // over the store, only one close button shows
};
