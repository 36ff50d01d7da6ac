#pragma once

#include <optional>

#include "data/config/rows/WorkRows.h"
#include "framework/ui/panels/BaseUI.h"
#include "ui/widgets/FrameCover.h"

class StaffData;
class StaffFace;
class StaffManagementCell;
namespace engine {
class ListView;
struct ListCell;
}  // namespace engine

// The choice of who works at one post.
class StaffWorkPanel : public Korvel::BaseUI {
 public:
  using Staffs = engine::List<engine::Shared<StaffData>>;
  // The panel's parameter.
  struct Post {
    int workId;
    std::optional<engine::Vec3> flyPos;  // where the score that is gained flies from
  };

  static void Describe(engine::Type<StaffWorkPanel>& type);
  // The hired staff of the post's job, best first.
  static Staffs CandidatesFor(const Korvel::WorkConfig& post);

  void OnShow(const std::any& post) override;
  void OnSelected(int index);
  // Posts the selected one, and closes. When they leave another post for an occupied one, the two swap.
  void OnWork();
  // From an empty list: nobody does this job yet, so the way on is the recruit page.
  void OnRecruit();
  void UpdateList();

 private:
  void OnGetItemByRowColumn(const engine::ListCell& entry);
  // Assign looks able only while someone is chosen.
  void ShowAssignable();

  engine::Ref<engine::ListView> grid;
  engine::Ref<StaffManagementCell> header;
  engine::Ref<engine::Node> assignButton;
  Post post_{};
  Staffs candidates_;
  int selected_ = -1;
  FrameCover cover_;  // over the staff panel, only one close button shows
};

// One candidate for a post.
class StaffWorkCell : public engine::Component {
 public:
  static void Describe(engine::Type<StaffWorkCell>& type);

  void UpdateData(const StaffData& staff, int index, bool selected, engine::Delegate<void(int)> onSelected);
  void OnSelected() { onSelected_(index_); }

 private:
  engine::Ref<StaffFace> face;
  engine::Ref<engine::Node> selectedNode;
  engine::Ref<engine::Button> detailButton;
  int index_ = 0;
  engine::Delegate<void(int)> onSelected_;
};
