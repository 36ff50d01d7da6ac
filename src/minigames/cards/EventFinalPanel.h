#pragma once

#include "data/ads/ADData.h"
#include "minigames/cards/EventPanel.h"

class CustomerData;

// The end of a merchant's visit: how happy he leaves, what that paid and the favour it adds. A rewarded ad pays it
// once more; done sends the merchant on his way.
class EventFinalPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<EventFinalPanel>& type);

  void OnShow(const std::any& arg) override;
  void RefreshUI();
  void RefreshFeelUI();
  void ShowAd();
  void ClearCells();
  void OnRewardAd();
  void OnShowVideoBack(bool watched, ADId adId);
  void OnDone();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<EventVisitorView> mainNode;
  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Label> infoText;
  engine::Ref<engine::Label> favoText;
  engine::Ref<EventResultRewardCell> cellTemplate;
  engine::Ref<engine::Node> adBtn;
  engine::Ref<engine::Node> noAdBtn;
  engine::Ref<engine::Label> countText;
  engine::Ref<engine::Label> timeText;
  MerchantRun merchant;
  EventRewardCells cells;
  engine::Shared<ADData> _adData;
  engine::Shared<CustomerData> _customerData;
  bool isUpdating = false;
};
