#pragma once

#include <functional>

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/IViewModel.h"

namespace Korvel {
struct MapConfig;
}  // namespace Korvel
namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
class Node;
}  // namespace engine
class StaffData;
struct BranchStoreData;

// The slot that the player has picked: its store's map, its holder and its index.
class MonopolyStaffWorkModel : public Core::UI::IViewModel {
 public:
  int _staffId = 0;
  int _workIndex = -1;
  engine::Ptr<const Korvel::MapConfig> _mapConfig;
};

// A staff member who could work in the picked slot.
class MonopolyStaffWorkCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyStaffWorkCell>& type);

  void SetData(engine::Shared<StaffData> staff, int index, bool isSelected, std::function<void(int)> onSelected);
  // The cell's button.
  void OnSelected();
  engine::Shared<StaffData> Staff() const { return _staffData; }

 private:
  engine::Ref<engine::Image> jobIconImage, iconImage, qualityImage, fetterImg;
  engine::Ref<engine::Node> workingNode, selectedNode;
  engine::Ref<engine::Label> nameText, scoreText, levelText, starText;
  engine::Shared<StaffData> _staffData;
  std::function<void(int)> _onSelected;
  int _index = -1;
  bool _isSelected = false;
};

// The candidates for a slot, best first: all staff while no slot is picked, else those of the slot's job, of whom a
// tap posts one at once.
class MonopolyStaffWorkView : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyStaffWorkView>& type);

  void Show(engine::Shared<BranchStoreData> store, int job, int staffId, bool isSelected);
  void OnSelected(int index);
  bool IsSelected() const { return _isSelected; }
  const engine::List<engine::Shared<StaffData>>& Candidates() const { return _listDatas; }

 private:
  void FillCell(const engine::ListCell& cell);

  engine::Ref<engine::ListView> listView;
  engine::Ref<engine::Node> confirmNode;
  engine::Ref<engine::Label> hintText;
  engine::List<engine::Shared<StaffData>> _listDatas;
  engine::Shared<BranchStoreData> _branchStoreData;
  engine::Shared<StaffData> _staffData;
  int _staffId = 0;
  int _job = 0;
  bool _isSelected = false;
};

// The candidates of the picked slot on a page of their own: the slot's holder above, and a button that posts the
// chosen one.
class MonopolyStaffWorkPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyStaffWorkPanel>& type);

  void OnShow(const std::any&) override;
  void OnSelected(int index);
  // Posts the chosen candidate, unless they already work in a branch store.
  void OnConfirm();

 private:
  void FillCell(const engine::ListCell& cell);

  engine::Ref<engine::ListView> listView;
  engine::Ref<MonopolyStaffWorkCell> infoCell;
  engine::Ref<engine::Node> emptyInfo;
  engine::Ref<engine::Label> titleText;  // the store's name
  engine::List<engine::Shared<StaffData>> _listDatas;
  engine::Shared<BranchStoreData> _branchStoreData;
  int _selectedIndex = -1;
};
