#pragma once

#include <functional>

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
class Node;
}  // namespace engine
class ADData;
class StaffData;
struct BranchStoreData;

// The collect and ad-double controls that both earnings panels share: the pending cash, the collect button shown
// while there is some, and the ad button or its "no more ads" stand-in.
class BranchRewardControls {
 public:
  // Shows the pending cash as "+N" and sets the buttons; returns that amount.
  int Refresh(engine::Ref<engine::Label> amountText, engine::Ref<engine::Node> collect, engine::Ref<engine::Node> ad,
              engine::Ref<engine::Node> noAd);
  // Pays it out at `rate`, and tells the panels.
  static void Collect(float rate);
  // Plays the doubling ad; on success pays at the ad's multiplier and calls `done`. A failed ad changes nothing.
  static void CollectWithAd(engine::Object* owner, std::function<void()> done);

 private:
  engine::Shared<ADData> _data;
};

// One slot in a store's row: working, empty or locked.
class MonopolyBranchStaffStateCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyBranchStaffStateCell>& type);

  void SetData(engine::Shared<BranchStoreData> store, int index);

 private:
  engine::Ref<engine::Node> _imgWorkNode, _imgNoneNode, _imgLockNode;
  engine::Ref<engine::Image> _imgHead;
  engine::Shared<BranchStoreData> _branchStoreData;
  engine::Shared<StaffData> _staffData;
  int _unlockLevel = 0;
};

// A store in the earnings overview: what it earns a minute, its bonus and its slots; a tap opens its staff.
class MonopolyBranchAreaCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyBranchAreaCell>& type);

  void SetData(engine::Shared<BranchStoreData> store);
  void OnOpenMonopolyStaffFPanel();

 private:
  void FillSlot(const engine::ListCell& cell);

  engine::Ref<engine::Label> _txtTitle, _txtEarning, _txtAddition, _txtUnlock, _txtShopLevel;
  engine::Ref<engine::Image> _imgShopIcon;
  engine::Ref<engine::ListView> listView;
  engine::Ref<engine::Node> unlockNode, lockNode;
  engine::Shared<BranchStoreData> _branchStoreData;
  std::string _titleStr;
};

class MonopolyFendianPanelUIBind : public UIBind {
 public:
  static void Describe(engine::Type<MonopolyFendianPanelUIBind>& type);

  engine::Ref<engine::Label> earningsText, curEarningsText, rewardText;
  engine::Ref<engine::Node> getRewardTrans, adBtn, noAdBtn;
  engine::Ref<engine::ListView> listView;
};

// The branch stores' earnings: what all of them make a minute, how long they keep earning unattended, what waits,
// and each open store with its staff.
class MonopolyFendianPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyFendianPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;
  void OnUpdate() { UpdateRewardInfo(); }
  void GetBranchReward();
  void OnRewardAd();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateRewardInfo();
  void SetText();
  void OnStaffEmploy(engine::Shared<StaffData> staff);
  void FillStore(const engine::ListCell& cell);

  engine::Ref<MonopolyFendianPanelUIBind> _ui;
  BranchRewardControls _data;
  engine::List<engine::Shared<BranchStoreData>> _listData;
};

// The small earnings panel of the street's screen: the cash waiting, with collect and ad double.
class BranchPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BranchPanel>& type);

  void OnShow(const std::any&) override;
  void GetBranchReward();
  void OnRewardAd();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateRewardInfo();

  engine::Ref<engine::Label> itemNumText;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Node> getRewardTrans, adBtn, noAdBtn;
  // Shown while nothing waits, so that an empty panel still says where its cash comes from.
  engine::Ref<engine::Node> emptyHint;
  int _itemId = 0;
  int _itemNum = 0;
  BranchRewardControls _data;
};
