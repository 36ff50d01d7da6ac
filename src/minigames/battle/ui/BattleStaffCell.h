#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/UIBind.h"

class StaffData;
namespace engine {
class Image;
class Label;
}  // namespace engine

// A staff member's card: face, quality frame, job, name and score. A tap opens the staff member's details.
class BattleStaffCell : public UIBind {
 public:
  static void Describe(engine::Type<BattleStaffCell>& type);

  void ShowStaffInfo(engine::Shared<StaffData> staff);
  // The card's button.
  void OnClickDetail();

  engine::Shared<StaffData> staffData() const { return _staff; }

 private:
  engine::Shared<StaffData> _staff;
  engine::Ref<engine::Image> imgQuality, imgHead, imgJob;
  engine::Ref<engine::Label> txtScore, txtName;
};
