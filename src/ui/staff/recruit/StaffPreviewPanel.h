#pragma once

#include "framework/ui/panels/UIBind.h"

namespace engine {
class ListView;
struct ListCell;
}  // namespace engine

// A page over the recruit panel with everybody whom a draw can bring, those not yet hired first.
class StaffPreviewPanel : public engine::Component {
 public:
  static void Describe(engine::Type<StaffPreviewPanel>& type);
  // The largest is listed first.
  static int Sort(int staffId);

  void OnShow();
  void SetStaffListDatas();
  // How many of those listed are hired.
  int UnlockFoodCount() const;

 private:
  void onItemRender(const engine::ListCell& entry);

  engine::Ref<engine::ListView> grid;
  engine::Ref<engine::Label> countText;
  engine::List<int> staffIds_;
};
