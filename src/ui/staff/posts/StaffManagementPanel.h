#pragma once

#include <optional>

#include "data/config/rows/WorkRows.h"
#include "framework/ui/display/ListItemCell.h"

class StaffManagementCell;
namespace engine {
class ListView;
}

// The staff panel's page of posts, grouped by work area.
class StaffManagementPanel : public engine::Component {
 public:
  static void Describe(engine::Type<StaffManagementPanel>& type);

  void OnShow();
  // The next opening of the page is for one member of staff, from their profile: it opens at a post of their job, an
  // open one that is free first, and marks the open posts of that job as the ones they can take.
  static void OpenFor(int staffId);
  // The job whose open posts the page marks, 0 for none.
  static int MarkedJob();
  void OnTagSelected();
  void UpdateList();
  void RefreshScoreText();
  // Gives each open post, in their order, the best of its job who has not been placed yet.
  void OnAutoSetStaffToWork();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetWorkConfigMap();
  // The area that the page opens at: the one with the first open post of the job that the story task in hand asks
  // for; nothing (the top) for any other task.
  std::optional<int> AreaToShow() const;
  // The area of the first open post of `job`: a free one first.
  std::optional<int> AreaOfJob(int job) const;
  void OnGetItemByIndex(const engine::ListCell& entry);

  engine::Ref<engine::ListView> areaList;
  engine::Ref<engine::Node> autoButton;
  engine::Ref<engine::Label> scoreText;
  Korvel::RowList<Korvel::StaffWorkConfig> areas_;
  engine::OrderedMap<int, Korvel::RowList<Korvel::WorkConfig>> postsByArea_;
};

// One work area: its name above its posts.
class StaffAreaCell : public engine::Component {
 public:
  static void Describe(engine::Type<StaffAreaCell>& type);

  void UpdateData(const Korvel::StaffWorkConfig& area, Korvel::RowList<Korvel::WorkConfig> posts);
  void UpdateList();

 private:
  engine::Ref<engine::Label> nameText;
  engine::Ref<StaffManagementCell> postTemplate;
  ShownCopies<StaffManagementCell> cells_;
  Korvel::RowList<Korvel::WorkConfig> posts_;
};
