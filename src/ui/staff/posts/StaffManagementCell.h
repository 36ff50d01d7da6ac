#pragma once

#include "data/config/rows/WorkRows.h"
#include "framework/ui/panels/UIBind.h"

class StaffFace;

// One post: locked, empty, or with its holder. A tap opens the choice of staff for it.
class StaffManagementCell : public engine::Component {
 public:
  static void Describe(engine::Type<StaffManagementCell>& type);

  void UpdateData(engine::Ptr<const Korvel::WorkConfig> post);
  void RefreshUI();
  void OnWorkPanel();

 private:
  void SetGuide();
  void ShowLockTips();

  engine::Ref<engine::Node> lockNode, emptyNode, redDot, flyAnchor;
  engine::Ref<engine::Node> markNode;  // round a post that the member of staff whose profile opened the page can take
  engine::Ref<StaffFace> holderFace;
  engine::Ref<engine::Image> lockIcon, idleIcon;
  engine::Ref<engine::Label> lockTipsText, descriptionText;
  engine::Ref<engine::Button> detailButton;
  engine::Ptr<const Korvel::WorkConfig> post_;
};
