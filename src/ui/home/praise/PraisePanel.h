#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/restaurant/PraiseManager.h"

namespace engine {
class Image;
class Label;
class ListView;
class Node;
class Slider;
struct ListCell;
}  // namespace engine
class FruitSlots;

// The restaurant's reviews: its praise title and rate, the latest reviews with their guests, the praise points
// toward the next reward with the button that claims it, and the prize wheel that praise items are spent on.
class PraisePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<PraisePanel>& type);
  // The most draws that one showing of the panel allows.
  static constexpr int kDrawLimit = 99999;

  void OnShow(const std::any&) override;
  void GetPraiseReward();
  // Closes the panel, handing out a prize that the wheel still owes.
  void HidePanel();
  // The guests who wrote the reviews, in the handbook.
  void OnHandbook();
  void RefreshUI();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshList();
  void UpdateWheel();
  void OnPraiseGetItem();
  void OnRecordRender(const engine::ListCell& entry);

  engine::Ref<engine::ListView> recordListView;
  engine::Ref<FruitSlots> fruitSlots;
  engine::Ref<engine::Label> praisePointText;
  engine::Ref<engine::Slider> praisePointSlider;
  engine::Ref<engine::Label> rewardText;
  engine::Ref<engine::Node> cell;
  engine::Ref<engine::Node> redDotNode;
  engine::Ref<engine::Node> claimButton;
  engine::Ref<engine::Node> sliderNode;
  engine::Ref<engine::Label> praiseText;
  engine::Ref<engine::Label> praiseRateText;
  engine::Ref<engine::Image> moodFace;
  engine::Ref<engine::Label> workStaffScoreText;
  engine::Ref<engine::Node> rewardGetOverTips;
  engine::Ref<engine::Image> rewardIcon;
  int _workStaffScore = 0;
  engine::List<PraiseManager::ShownReview> _shown;  // what the list shows, repeats folded
};
