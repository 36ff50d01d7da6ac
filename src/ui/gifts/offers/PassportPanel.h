#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/BaseUI.h"

namespace Korvel {
struct PassportConfig;
struct PassportRewardConfig;
struct PurchaseConfig;
}  // namespace Korvel
namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
class Node;
}  // namespace engine
class IAPItem;
class ItemMulti;
class PropItemNormal;
class UITextCountDown;

// What the pass panel shows: one pass, its steps in file order, whether its pack is had, and the progress so far.
class PassportModel : public Core::UI::IViewModel {
 public:
  using Row = engine::Ptr<const Korvel::PassportConfig>;
  using StepRow = engine::Ptr<const Korvel::PassportRewardConfig>;

  void SetData(int passportId);
  // Takes the measure and lists the pass's steps.
  void SetType(int conditionType);
  // Reads the record again, and raises its stored progress to what the measure gives now.
  void UpdateData();
  // The larger of what the measure gives now and what was recorded; progress never falls.
  int GetConditionValue() const;
  static int GetWorkerPower();
  static int GetAreaCount();

  int conditionType = 0;
  int passportId = 0;
  Row cfg;
  engine::List<StepRow> list;
  bool isPay = false;
  int conditionValue = 0;
};

// One step of a pass: the reward for everyone and the rewards of the pass's pack, each with its claimed, claimable
// or locked mark.
class PassportCell : public ListItemCell {
 public:
  using Tap = engine::Delegate<void(engine::Ref<PassportCell>)>;

  static void Describe(engine::Type<PassportCell>& type);

  void SetData(int passportId, PassportModel::StepRow cfg, bool isPay, int conditionValue, Tap onNormal, Tap onAdvance);
  void OnItemRender() override;
  void UpdateNormal();
  void OnAdvancePropItemRender(int index, engine::Ref<ListItemCell> cell);
  void OnTapNormal();
  void OnTapAdvance();

  PassportModel::StepRow cfg;
  bool isPay = false;
  int passportId = 0;
  int curConditionValue = 0;
  bool isObtainNormal = false;
  bool isObtainAdvance = false;
  bool isConditionLock = false;

 private:
  engine::Ref<PropItemNormal> normal;
  engine::Ref<ItemMulti> advance;
  engine::Ref<engine::Label> txtCondition;
  Tap onTapNormal, onTapAdvance;
};

// The widgets of the pass panel.
class PassportPanelUI : public UIBind {
 public:
  static void Describe(engine::Type<PassportPanelUI>& type);

  engine::Ref<engine::Image> imgChangeBg;
  engine::Ref<engine::Label> txtTime, txtTitle, txtConditionName, txtConditionValue, txtClaim, txtForever;
  engine::Ref<IAPItem> Buy;
  engine::Ref<engine::Node> objPayed;
  engine::Ref<engine::ListView> listLoopView;
  engine::Ref<ItemMulti> listView;  // what the pass holds in all; may be missing
  engine::Ref<UITextCountDown> time;
};

// A pass: its steps from the first one still open, the pack that unlocks the advanced rewards, and the time left.
class PassportPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<PassportPanel>& type);

  void OnShow(const std::any&) override;
  void UpdateView();
  void UpdateTime();
  void UpdateListView();
  // Scrolls so that the first step with something left to claim is the second one in view.
  void MoveToUnObtainItem();
  // The index of that step; 0 when every step is claimed.
  int FirstUnObtainIndex() const;
  void OnTapNormalReward(engine::Ref<PassportCell> cell);
  void OnTapAdvanceReward(engine::Ref<PassportCell> cell);
  void OnTimeEnd();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindView();
  void FillCell(const engine::ListCell& cell);
  void OnPayHelpBuyEvent(engine::Ptr<const Korvel::PurchaseConfig> cfg);

  engine::Ref<PassportPanelUI> ui;
  PassportModel* model = nullptr;
};
