#pragma once

#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/BaseUI.h"
#include "game/managers/commissions/CommissionMgr.h"

class PropItemUI;
class StaffFace;
namespace Korvel {
class StarLevelSlider;
}
namespace engine {
class ListView;
struct ListCell;
}  // namespace engine

// Where the player chooses who goes on a commission: its requirements, the markings still short, the slots and the
// staff who may fill them. Accepting sends them.
class CommissionDetailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<CommissionDetailPanel>& type);

  // The parameter is the CommissionMgr::Commission.
  void OnShow(const std::any& param) override;
  void SetStaffSelected(const StaffData& staff, bool add);
  void GetTask();

  const IntList& NeedJobs() const { return _needJobs; }
  const CommissionMgr::Staffs& Candidates() const { return candidates_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Recount();
  void OnCleanSelected(int staffId);
  void HideJobTips();
  void FillJobTag(const engine::ListCell& cell);
  void FillCandidate(const engine::ListCell& cell);
  void FillSlot(const engine::ListCell& cell);

  engine::Ref<engine::Label> nameText, desText, levelText, qualityText;
  engine::Ref<engine::Image> qualityImage;
  engine::Ref<PropItemUI> rewardCell;
  engine::Ref<Korvel::StarLevelSlider> stars;
  engine::Ref<engine::ListView> jobList, staffList, slotList;

  CommissionMgr::Commission commission_;
  engine::OrderedMap<int, int> _jobSelectedMap;
  IntList _needJobs;
  CommissionMgr::Staffs candidates_;
};

// A staff member who may go: job, name, level, face and quality. A tap adds them to the choice.
class CommissionStaffCell : public ListItemCell {
 public:
  using OnSelect = engine::Delegate<void(const StaffData&, bool)>;

  static void Describe(engine::Type<CommissionStaffCell>& type);

  void SetData(engine::Shared<StaffData> staff, OnSelect onSelect);
  void OnSelected();

 private:
  engine::Ref<StaffFace> face;
  engine::Ref<engine::Node> selectedMark;
  engine::Shared<StaffData> staff_;
  OnSelect onSelect_;
  bool isSelected_ = false;
};

// One slot of the commission: empty with its plus, or the face of who was chosen, whom a tap takes out again.
class CommissionTaskStaffIconCell : public ListItemCell {
 public:
  static void Describe(engine::Type<CommissionTaskStaffIconCell>& type);

  // 0 for an empty slot.
  void SetData(int staffId);
  void CleanSelected();

 private:
  engine::Ref<engine::Node> addMark, filled;
  engine::Ref<StaffFace> face;
  int staffId_ = 0;
};
