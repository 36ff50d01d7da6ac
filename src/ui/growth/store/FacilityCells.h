#pragma once

#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/RegionRows.h"
#include "engine/scene/Node.h"

class PriceTag;
namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
}  // namespace engine

// One facility in the store: in use, owned, on sale or locked. A tap opens its details.
class FacilityCell : public engine::Component {
 public:
  static void Describe(engine::Type<FacilityCell>& type);

  void Fill(engine::Ptr<const Korvel::FacilityConfig> facility);
  void OnShowDetails();

 private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> nameText, lockText;
  engine::Ref<engine::Node> usingGroup, ownedGroup, lockGroup, tips;
  engine::Ref<engine::Node> readyMark;  // it can be bought now
  engine::Ref<PriceTag> price;

  engine::Ptr<const Korvel::FacilityConfig> facility_;
};

// One area in the store. While locked it offers its first facility; once open it lists them all.
class FacilityAreaCell : public engine::Component {
 public:
  static void Describe(engine::Type<FacilityAreaCell>& type);

  void Fill(engine::Ptr<const Korvel::AreaConfig> area);
  void OnUnlockArea();

 private:
  void ShowFacilities();
  void ShowOffer();
  void FillFacility(const engine::ListCell& cell);

  engine::Ref<engine::Label> title, offerName, scoreText, conditionText;
  engine::Ref<engine::ListView> facilityList;
  engine::Ref<engine::Node> offerGroup, lockGroup, tips;
  engine::Ref<engine::Node> readyMark;  // the locked area can be bought now
  engine::Ref<engine::Image> offerIcon;
  engine::Ref<PriceTag> price;

  engine::Ptr<const Korvel::AreaConfig> area_;
  Korvel::RowList<Korvel::FacilityConfig> listed_;
};
