#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine
namespace Korvel {
struct FoodConfig;
class StarLevelSlider;
}  // namespace Korvel
class CustomerData;

// A dish that a kind of guest likes: hidden below its favour level, then shown, and once it is on the menu with its
// stars and the tip it adds. A tap on a dish on the menu opens its details.
class HandbookDetailFoodCell : public UIBind {
 public:
  static void Describe(engine::Type<HandbookDetailFoodCell>& type);

  void UpdateData(int customerId, int foodId, int unlockLv);
  void OnClick();

 private:
  int FavourLevel() const;

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> qualityImage;
  engine::Ref<engine::Label> lvText;
  engine::Ref<engine::Label> scoreText;
  engine::Ref<engine::Node> lockNode;
  engine::Ref<engine::Node> unlockNode;
  engine::Ref<engine::Node> getNode;
  engine::Ref<Korvel::StarLevelSlider> starSlider;
  engine::Shared<CustomerData> customerData;
  engine::Ptr<const Korvel::FoodConfig> foodConfig;
  int _unlockLv = 0;
};
