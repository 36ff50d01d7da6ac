/*
 * Keeps an offer button's row and end time, and builds, fills and removes its view. InnerSetId has
 * to find the row before LoadBtn can build anything; later changes go through RefreshUI, which
 * does nothing until a view exists.
 */
#include "ui/gifts/IFuncButton.h"

#include <utility>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "engine/services/Clock.h"
#include "engine/ui/Button.h"
#include "framework/assets/Assets.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/FuncButtonUI.h"

void IFuncButton::InnerSetId(int btnId) {
  id = btnId;
  cfg = Korvel::ConfigMgr::Get<Korvel::BtnConfig>(btnId);
  sortId = cfg ? cfg->id : btnId;
}

void IFuncButton::LoadBtn(engine::Ref<engine::Node> parent) {
  if (ui || !cfg) return;
  const engine::Ref<engine::Node> view = Assets::Instantiate(cfg->res, parent);
  if (!view) return;
  view->SetName("offer" + std::to_string(id));  // scripts find a button by its id
  view->SetLocalPosition(engine::Vec3(0, 0, 0));
  view->SetLocalRotation(0);
  view->SetLocalScale(engine::Vec3(1, 1, 1));
  view->SetActive(true);
  ui = view->GetComponent<FuncButtonUI>();
  if (!ui) throw engine::Error(" " + view->Name() + " 没有脚本：FuncButtonUI");
  SetBtnCommonData();
  // Runs after the common data, since SetBtnCommonData begins by resetting the view and is to
  // leave alone what a kind adds.
  OnUpdateBtn();
}

void IFuncButton::SetBtnCommonData() {
  if (!ui || !cfg) return;
  ui->ResetData();
  ui->SetInfo(this);
  ui->SetIcon(cfg->ico);
  ui->SetName(cfg->name);
  ui->ShowTime(endTime > 0);
  ui->SetRedDotFuncId(cfg->redDotFuncIds, cfg->redDotAnyShow == 1);
  if (endTime <= 0) return;
  const int64_t seconds = (endTime - engine::Clock::UnixMilliseconds()) / 1000;
  ui->SetRemainTime(static_cast<int>(seconds), {this, &IFuncButton::OnTimeEnd});
}

void IFuncButton::SetEndTime(int64_t time) {
  const int64_t was = std::exchange(endTime, time);
  if (was == time) return;
  RefreshUI();
  // A raise gives a waiting offer its full time again; the countdown then says so instead of seeming to slip back.
  if (ui && was > 0 && time > was) ui->ShowRenewed();
}

void IFuncButton::RefreshUI() {
  if (!ui) return;
  SetBtnCommonData();
  OnUpdateBtn();
}

void IFuncButton::InvokeTap() {
  if (ui && ui->btnTap) ui->btnTap->onClick.Invoke();
}

void IFuncButton::OnTimeEnd() { FuncBtnManager::Instance().Remove(id, /*refresh=*/true); }

void IFuncButton::OnDestroy() {
  if (ui) {
    ui->ResetData();
    Assets::Destroy(ui->GetNode());
  }
  ui = nullptr;
  endTime = 0;
}
