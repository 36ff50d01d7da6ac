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
