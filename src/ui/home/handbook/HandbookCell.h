#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Image;
class Label;
class Node;
class Slider;
}  // namespace engine
namespace Korvel {
struct CustomerConfig;
struct PersonConfig;
}  // namespace Korvel
class CustomerData;

// One kind of guest in the handbook: a masked face and a hint while it has never come, else its name, favour level,
// favour bar and the reward of its next level. A tap opens its page.
class HandbookCell : public UIBind {
 public:
  static void Describe(engine::Type<HandbookCell>& type);

  void UpdateData(engine::Ptr<const Korvel::CustomerConfig> config);
  void OnInfoDetail();

  // The level whose reward the handbook shows: the next to claim, or the last once every one is claimed.
  static int RewardLevel(const CustomerData& favour);
  // The favour that the current level needs, or all that was gained at the top level.
  static int NeedExp(const CustomerData& favour);
  // The face of a kind of guest: the icon of its person's first look.
  static std::string Face(const Korvel::PersonConfig* person);

 private:
  void RefreshUI();

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> maskIconImage;
  engine::Ref<engine::Label> favoLvText;
  engine::Ref<engine::Slider> favoExpSlider;
  engine::Ref<engine::Label> lockText;
  engine::Ref<engine::Node> lockNode;
  engine::Ref<engine::Node> unlockNode;
  engine::Ref<engine::Image> rewardIconImage;
  engine::Ref<engine::Node> redDotNode;
  engine::Ptr<const Korvel::CustomerConfig> customerConfig;
  engine::Ptr<const Korvel::PersonConfig> personConfig;
};
