#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/IViewModel.h"

namespace engine {
class ListView;
struct ListCell;
}  // namespace engine
namespace Korvel {
struct GiftConfig;
struct PurchaseConfig;
}  // namespace Korvel
class UITextCountDown;
class GiftPopUpPanel;

// The offer that the pop-up gift panel shows.
class FuncGiftModel : public Core::UI::IViewModel {
 public:
  void SetData(engine::Ptr<const Korvel::GiftConfig> row) { cfg = std::move(row); }

  engine::Ptr<const Korvel::GiftConfig> cfg;
};

// One step of a pop-up gift: an item stack that is free or comes with a pack. Steps are taken in order; the one
// after the last taken is open, the rest wait under a lock.
class FuncGiftItem : public UIBind {
 public:
  static void Describe(engine::Type<FuncGiftItem>& type);

  void SetView(GiftPopUpPanel* panel) { view = panel; }
  void SetData(FuncGiftModel* giftModel, engine::Ptr<const Korvel::PurchaseConfig> pack, int item, int count, int time,
               int gift, int index);
  void OnItemRender();
  // Arrows lead from step to step along the snake; `count` is the number of cells.
  void UpdateArrow(int count);
  void OnTapBuy();
  void OnTapFreeObtain();

  bool IsLock() const { return isLock; }
  int GiftIndex() const { return giftIndex; }
  int row = 0;
  int column = 0;
  int index = 0;

 private:
  int ObtainIndex() const;

  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Label> txtNum;
  engine::Ref<engine::Node> objGet;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Node> txtBuy;
  engine::Ref<engine::Label> packPrice;  // what the pack costs, where the pack label has room for it
  engine::Ref<engine::Node> txtFree;
  engine::Ref<engine::Node> objLock;
  engine::Ref<engine::Node> objArrowRight;
  engine::Ref<engine::Node> objArrowDown;

  bool isLock = false;
  engine::Ptr<const Korvel::PurchaseConfig> iapCfg;
  int itemId = 0;
  int itemCount = 0;
  int openTime = 0;
  int giftId = 0;
  FuncGiftModel* model = nullptr;
  int giftIndex = 0;
  engine::Ref<GiftPopUpPanel> view;
};

// A pop-up gift: its steps as a snake over a grid of two columns, and the time the offer has left. It closes when the
// time runs out.
class GiftPopUpPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<GiftPopUpPanel>& type);
  static constexpr int kColumns = 2;

  void OnShow(const std::any& arg) override;
  void UpdateView();
  void MoveToUnObtainItem();
  void Move();
  void OnEndTime();
  void GiftPopPaySuccess(int index);
  void onItemRender(const engine::ListCell& cell);

  // The step that a cell of the snake shows.
  static int StepOfCell(int row, int column, int index, int steps);
  // The first cell of the six-cell page that holds the open step.
  static int PageOfStep(int obtainIndex);

  int CellCount() const;

  int moveToIndex = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int StepCount() const;
  // Back from the background: the time away counts.
  void OnAppPause(bool paused);

  engine::Ref<engine::Label> txtTime;
  engine::Ref<engine::Label> txtTitle;
  engine::Ref<engine::ListView> gridGridView;
  engine::Ref<UITextCountDown> time;
  FuncGiftModel* model = nullptr;
};

// Stands where the pop-up gift buttons once were kept; there is nothing for it to do.
class GiftPopButtons : public engine::Component {
 public:
  static void Describe(engine::Type<GiftPopButtons>&) {}
  void Show() {}
  void Add() {}
};
