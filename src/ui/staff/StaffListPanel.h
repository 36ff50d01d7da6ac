#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/UIBind.h"

class StaffData;
namespace engine {
class ListView;
struct ListCell;
}  // namespace engine

// The staff panel's first page: the staff of one job, and those whom the player has begun to collect.
class StaffListPanel : public engine::Component {
 public:
  static void Describe(engine::Type<StaffListPanel>& type);

  // The tag is the number of a job.
  void OnShow(const std::string& selectedTag);
  void UpdateList();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemRender(const engine::ListCell& entry);

  engine::Ref<engine::ListView> grid;
  engine::Ref<engine::Label> titleText;
  std::string tag_ = "0";
  engine::List<engine::Shared<StaffData>> staffs_;
};
