#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/managers/commissions/CommissionMgr.h"

class PropItemUI;
namespace engine {
class Button;
class ListView;
struct ListCell;
}  // namespace engine

// The commissions on offer, running and finished, with the time to the next renewal of the offers and the ways to
// renew them sooner: free refreshes from the privileges, then refreshes paid with items.
class CommissionPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<CommissionPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;
  void OnUpdate();

  void RefreshCommissionTask();
  void OnTapFreeRefreshCommissionTask();
  void OnTapCommission();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshUI();
  void RefreshButtons();
  void ShowCountdown();
  void FillCell(const engine::ListCell& cell);

  engine::Ref<engine::ListView> taskList;
  engine::Ref<engine::Label> countdownText, refreshText, closedText, freeText;
  // What an empty list says: the level that brings the first jobs, or that new ones come with the renewal.
  engine::Ref<engine::Label> noneText;
  engine::Ref<engine::Node> freeButton, payButton;
  engine::Ref<engine::Button> payButtonPress;
  engine::Ref<engine::Image> payButtonFace;
  engine::Ref<PropItemUI> priceCell;
  engine::Ref<engine::Node> priceNode;

  CommissionMgr::Commissions shown_;
  float countdown_ = 0;
  int priceId_ = 0, priceAmount_ = 0;
  int paidCount_ = 0, freeCount_ = 0;
};
