#pragma once

#include "framework/ui/panels/UIManager.h"

class StaffFace;
namespace engine {
class UiFigure;
}

// Introduces the staff who have just joined, one after the other; one drawn again is shown with the badges they became.
class StaffNoticePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<StaffNoticePanel>& type);
  // Opens when somebody waits to be introduced.
  static void ShowIfAny(int layer = Korvel::PanelLayer::kMain);

  void OnShow(const std::any&) override { RefshUI(); }
  // Goes on to the next one, and closes after the last.
  void OnHidePanel();
  // When no post of the job is open yet, when one opens: at a level, or with a room still to buy. Empty otherwise.
  static std::string PostOpeningLine(int job);

 private:
  void RefshUI();

  engine::Ref<StaffFace> face;
  engine::Ref<engine::UiFigure> figure;
  engine::Ref<engine::Label> descriptionText, jobText, postText, againText;
  engine::Ref<engine::Node> newTitle, knownTitle, welcomeButton, againButton;
};
