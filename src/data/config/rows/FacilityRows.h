#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// One model of furniture or equipment. `sub_id` ties it to its area.
struct FacilityConfig : ConfigRow<FacilityConfig> {
  static constexpr std::string_view kName = "FacilityConfig";
  static void Describe(engine::Type<FacilityConfig>& type);

  int areaType = 0;      // RestaurantRegion it stands in
  int categoryType = 0;  // FacilityArea: the kind of slot
  TextId name = 0;
  std::string tag;         // with the two types, names the slot; one facility of a slot is in use at a time
  std::string suitTag;     // key of the skin worn in this slot
  int preID = 0;           // facility that must be owned first; 0 is none
  ItemPairs gold;          // price
  engine::List<int> type;  // listed in the store when the first entry is not 0
  UnlockCondition lv;
  engine::List<int> resId;  // FacilityInfoConfig ids; the first is its look
  int attributeId = 0;      // AttributeConfig bonus; 0 is none
  int exp = 0;              // player experience for buying it
  int score = 0;            // decor score for buying it
  engine::List<int> way;    // how to get a skin: label text, jump id, button style
  int bonds = 0;            // above 0: counts towards the facility collection
};

// The look of a facility. A skin's look has the id of its facility.
struct FacilityInfoConfig : ConfigRow<FacilityInfoConfig> {
  static constexpr std::string_view kName = "FacilityInfoConfig";
  static void Describe(engine::Type<FacilityInfoConfig>& type);

  int name = 0;  // unused
  TextId info = 0;
  std::string icon;
  std::string res;  // template placed in the restaurant
};

// A set of facility skins, with bonuses for owning several.
struct IllusionConfig : ConfigRow<IllusionConfig> {
  static constexpr std::string_view kName = "IllusionConfig";
  static void Describe(engine::Type<IllusionConfig>& type);

  int area = 0;                   // unused
  engine::List<int> type;         // unused
  engine::List<std::string> tag;  // unused
  engine::List<int> facilityId;
  std::string icon;
  TextId name = 0;
  engine::List<int> attr;  // triples: skins owned, AttributeConfig id, description text
};

}  // namespace Korvel
