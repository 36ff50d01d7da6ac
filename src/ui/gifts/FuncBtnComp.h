#pragma once

#include "engine/scene/Component.h"
#include "engine/core/List.h"

class IFuncButton;

// An area of a screen that shows offer buttons: those whose BtnConfig row names its `btnPanelId`, highest id first.
class FuncBtnComp : public engine::Component {
 public:
  static void Describe(engine::Type<FuncBtnComp>& type);

  // Lays the area's buttons out again, building the views that are missing.
  virtual void RefreshBtn();

  int btnPanelId = 0;
  engine::Ref<engine::Node> btnParent;
  int initSortNum = 0;  // the child position of the first button under `btnParent`
  engine::List<engine::Ref<IFuncButton>> btns;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered = false;
};

// The home screen's gift area; it differs from any other area only in name.
class GiftButtonComp : public FuncBtnComp {
 public:
  static void Describe(engine::Type<GiftButtonComp>& type);
};
