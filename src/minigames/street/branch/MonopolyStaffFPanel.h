#pragma once

#include <functional>

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
class Node;
}  // namespace engine
class MonopolyStaffWorkView;
class StaffData;
struct BranchStoreData;

// The store that the branch staff panel opens on; its opener writes it first.
class MonopolyStaffFModel : public Core::UI::IViewModel {
 public:
  engine::Shared<BranchStoreData> BranchData;
};

// One work slot of a store: who works there, an empty place, or a lock. A tap selects the slot, so that the list of
// candidates below can fill it, or lets it go again.
class MonopolyStaffCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyStaffCell>& type);

  void SetData(engine::Shared<BranchStoreData> store, int index, bool isSelected, std::function<void(int)> backCall);
  // The slot's button.
  void OpenMonopolyStaffWork();
  bool IsUnlock() const { return _isUnlock; }
  int StaffId() const { return _staffId; }
  int Index() const { return _index; }

 private:
  void ShowStaff(const StaffData& staff);

  engine::Ref<engine::Image> _imgFetter, _imgJob, iconImage, qualityImage;
  engine::Ref<engine::Node> noneNode, workNode, noUnlockNode, selectedNode;
  engine::Ref<engine::Label> nameText, scoreText, unlockText;
  engine::Shared<BranchStoreData> _branchStoreData;
  engine::Shared<StaffData> _staffData;
  std::function<void(int)> _backCall;
  int _staffId = 0;
  int _index = -1;
  int _unlockLevel = 0;
  int _job = 0;
  bool _isUnlock = false;
  bool _isSelected = false;
};

// A store in the staff panel: what it earns, the bonus of its leading character and its slots.
class MonopolyStaffFAreaCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyStaffFAreaCell>& type);

  void SetData(engine::Shared<BranchStoreData> store);
  // Selects a slot (-1: none) and draws the slots again.
  void OnSelected(int index);
  // Taps the first free slot of the first half, else the first slot.
  void PreSelect();
  // The tips button: what the same-character bonus is.
  void OnTips();
  int SelectedIndex() const { return _selectedIndex; }

 private:
  void FillSlot(const engine::ListCell& cell);

  engine::Ref<engine::Label> _txtScore, _txtEarnings, _txtTypeName, _txtStaffNum, _txtAddition, _txtLock;
  engine::Ref<engine::Image> _imgStaffType;
  engine::Ref<engine::ListView> listView;
  engine::Ref<engine::Node> unlockNode, lockNode, tipsNode, typeNode;
  engine::Shared<BranchStoreData> _branchStoreData;
  std::string _titleStr;
  bool _isShowTips = false;
  int _selectedIndex = -1;
};

class MonopolyStaffFPanelUIBind : public UIBind {
 public:
  static void Describe(engine::Type<MonopolyStaffFPanelUIBind>& type);

  engine::Ref<engine::Label> _txtName, _txtShoplevel, _txtStoreScore;
  engine::Ref<engine::Image> _imgShopicon;
  engine::Ref<MonopolyStaffFAreaCell> staffFAreaCell;
  engine::Ref<MonopolyStaffWorkView> staffWorkView;
};

// The branch staff panel: one store at a time, with its slots and the staff who can be posted there; the arrows go
// through the open stores.
class MonopolyStaffFPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyStaffFPanel>& type);

  void OnShow(const std::any&) override;
  void OnRefreshUI();
  // The next and previous open store.
  void OnRight();
  void OnLeft();
  engine::Shared<BranchStoreData> Store() const { return _branchStoreData; }
  int Index() const { return _index; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowAt(int index);
  void OnStaffEmploy(engine::Shared<StaffData> staff);
  void OnBranchStaffWork(int job, int staffId, bool isSelected);

  engine::Ref<MonopolyStaffFPanelUIBind> _ui;
  engine::Shared<BranchStoreData> _branchStoreData;
  engine::List<engine::Shared<BranchStoreData>> _listData;
  int _index = -1;
};
