/*
 * Enters a screen area in FuncBtnManager while it lives and, on a refresh, fetches the area's
 * buttons, has each load its view and orders the views.
 */
#include "ui/gifts/FuncBtnComp.h"

#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/FuncButtonUI.h"

void FuncBtnComp::Describe(engine::Type<FuncBtnComp>& type) {
  type.Required("btnPanelId", &FuncBtnComp::btnPanelId)
      .Required("btnParent", &FuncBtnComp::btnParent)
      .Field("initSortNum", &FuncBtnComp::initSortNum);
}

void GiftButtonComp::Describe(engine::Type<GiftButtonComp>& type) { type.Base<FuncBtnComp>(); }

void FuncBtnComp::Awake() {
  FuncBtnManager::Instance().RegisterBtnPanel(*this);
  registered = true;
}

void FuncBtnComp::OnDestroy() {
  if (std::exchange(registered, false)) FuncBtnManager::Instance().RemoveBtnPanel(*this);
}

void FuncBtnComp::RefreshBtn() {
  FuncBtnManager& manager = FuncBtnManager::Instance();
  manager.GetBtnList(btnPanelId, &btns);
  for (const engine::Ref<IFuncButton>& button : btns) button->LoadBtn(btnParent);
  for (int i = 0; i < btns.Count(); ++i) {
    // A button without a view still uses up its position: with initSortNum 2, the views of buttons
    // 0 and 2 go to 2 and 4.
    if (const engine::Ref<FuncButtonUI> view = btns[i]->ui) view->GetNode().SetSiblingIndex(i + initSortNum);
  }
}
