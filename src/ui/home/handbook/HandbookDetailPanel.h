#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "ui/widgets/FrameCover.h"

namespace engine {
class Image;
class Label;
class ListView;
class Node;
class Slider;
struct ListCell;
}  // namespace engine
namespace Korvel {
struct CustomerConfig;
struct PersonConfig;
}  // namespace Korvel

// One kind of guest's page of the handbook: who they are, their favour and the score they want, the reward of their
// next favour level with the button that claims it, and the dishes they like, each revealed at a favour level.
// Shown with the guest's CustomerConfig row.
class HandbookDetailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<HandbookDetailPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnLvReward();

 private:
  void RefreshUI();
  void OnFoodRender(const engine::ListCell& entry);

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Label> infoText;
  engine::Ref<engine::Label> favoLvText;
  engine::Ref<engine::Label> favoExpText;
  engine::Ref<engine::Slider> favoExpSlider;
  engine::Ref<engine::Label> favoScoreText;
  engine::Ref<engine::ListView> foodListView;
  engine::Ref<engine::Node> rewardNode;
  engine::Ref<engine::Image> rewardIconImage;
  engine::Ref<engine::Label> rewardNumText;
  engine::Ref<engine::Node> isRewardNode;
  engine::Ref<engine::Node> redDotNode;
  FrameCover cover_;
  engine::Ref<engine::Node> favourNode;  // the favour lines, for a kind that has come
  engine::Ref<engine::Node> claimNode;   // the claim button, while a reward is due
  engine::Ptr<const Korvel::CustomerConfig> customerConfig;
  engine::Ptr<const Korvel::PersonConfig> personConfig;
  engine::List<int> foodIdListDatas;
};
