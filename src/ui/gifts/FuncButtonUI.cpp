/*
 * Draws one offer button and passes its taps on to the IFuncButton given to SetInfo. The countdown
 * widget counts plain seconds, but the owner's endTime is what holds: whenever the view is enabled
 * or the game returns to the foreground, the countdown starts again from the time really left.
 * When it runs out, the stored callback is used up and called.
 */
#include "ui/gifts/FuncButtonUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/reddot/RedDotItem.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/util/widgets/EngineEx.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/IFuncButton.h"

void FuncButtonUI::Describe(engine::Type<FuncButtonUI>& type) {
  type.Base<UIBind>()
      .Required("btnTap", &FuncButtonUI::btnTap)
      .Required("imgIcon", &FuncButtonUI::imgIcon)
      .Required("txtName", &FuncButtonUI::txtName)
      .Field("objTimeBg", &FuncButtonUI::objTimeBg)
      .Field("objDone", &FuncButtonUI::objDone)
      .Field("txtTime", &FuncButtonUI::txtTime)
      .Field("time", &FuncButtonUI::time)
      .Field("redDot", &FuncButtonUI::redDot)
      .Action("OnTap", &FuncButtonUI::OnTap);
}

void FuncButtonUI::Awake() {
  // Both the handlers added in code and the authored ones go, so that one tap runs OnTap once.
  btnTap->onClick.Clear();
  btnTap->onClick.authored.clear();
  btnTap->onClick.Add({this, &FuncButtonUI::OnTap});
  Korvel::LocalizationManager::Instance().Add(this);
  if (const auto manager = game::manager()) manager->AddPauseAction({this, &FuncButtonUI::OnAppPause});
}

void FuncButtonUI::OnAppPause(bool paused) {
  // A view that is out of sight is left alone here, as OnEnable resyncs it when it comes back.
  if (!paused && GetNode().IsActiveInHierarchy()) Resync();
}

void FuncButtonUI::Resync() {
  // Without an owner, an end time or a waiting callback there is no countdown to resume.
  if (!info || info->endTime <= 0 || !onTimeEnd) return;
  // This may bring info->endTime forward, so it has to run before the time left is worked out.
  FuncBtnLoadData::KeepEndsWithinLengths();
  // Fractions of a second are dropped: 1,999 ms left gives 1, while 999 ms gives 0 and ends the
  // offer.
  const int64_t left = (info->endTime - engine::Clock::UnixMilliseconds()) / 1000;
  // Ending the offer takes the view down, which must wait until it has come back.
  if (left <= 0) {
    game::timer().Delay(this, 0, {this, &FuncButtonUI::OnCountDownEnd});
    return;
  }
  time->Play(static_cast<int>(left), 0, {}, {this, &FuncButtonUI::OnCountDownEnd});
}

void FuncButtonUI::OnDestroy() {
  if (const auto languages = Korvel::LocalizationManager::Find()) languages->Remove(this);
  if (const auto manager = game::manager()) manager->RemovePauseAction({this, &FuncButtonUI::OnAppPause});
}

void FuncButtonUI::SetInfo(IFuncButton* button) { info = button; }

void FuncButtonUI::SetIcon(const std::string& sprite) { EngineEx::SetSprite(imgIcon, sprite); }

void FuncButtonUI::SetName(int textId) {
  // The id is kept so that OnLocalization can look the caption up again in the new language.
  nameId = textId;
  txtName->SetText(Korvel::LocalizationManager::GetString(textId));
}

void FuncButtonUI::OnLocalization() {
  if (nameId > 0) txtName->SetText(Korvel::LocalizationManager::GetString(nameId));
}

void FuncButtonUI::SetRemainTime(int seconds, engine::Callback callback) {
  if (seconds <= 0 || !time) return;
  onTimeEnd = std::move(callback);
  // The widget gets OnCountDownEnd and not the callback itself, so that Resync can restart it
  // without touching the callback.
  time->Play(seconds, 0, {}, {this, &FuncButtonUI::OnCountDownEnd});
}

void FuncButtonUI::OnCountDownEnd() {
  // The callback may destroy this view.
  const engine::Callback callback = std::exchange(onTimeEnd, {});
  if (callback) callback();
}

void FuncButtonUI::ShowTime(bool shown) {
  if (objTimeBg) objTimeBg->SetActive(shown);
}

void FuncButtonUI::ShowRenewed() {
  if (!objTimeBg || !objTimeBg->IsActiveInHierarchy()) return;
  engine::Tweens::PunchScaleAfresh(*objTimeBg, engine::Vec3(0.35f, 0.35f, 0), 0.6f, 6, 0.5f);
}

void FuncButtonUI::ShowDone(bool done) {
  if (objDone) objDone->SetActive(done);
  // This works one way: ShowDone(false) takes the tick off but does not bring the countdown back.
  if (done) ShowTime(false);
}

void FuncButtonUI::ResetData() {
  if (objDone) objDone->SetActive(false);
  if (time) time->Stop();
  // With the callback gone, Resync leaves the countdown stopped even if the owner still has an end
  // time.
  onTimeEnd = {};
  if (redDot) redDot->ResetData();
}

void FuncButtonUI::SetRedDotFuncId(const engine::List<int>& ids, bool anyShow) {
  if (!redDot) return;
  engine::List<RedDotFuncId> funcIds;
  for (const int id : ids) funcIds.push_back(static_cast<RedDotFuncId>(id));
  redDot->SetData(RedDotFuncId::none, std::move(funcIds), anyShow);
  game::red().AddRedItem(redDot);
}

void FuncButtonUI::OnTap() {
  if (!info) {
    engine::Log::Error("未设置 IFuncButton,没有可执行的方法");
    return;
  }
  info->OnTap();
}
