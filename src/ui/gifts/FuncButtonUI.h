#pragma once

#include "data/localization/LocalizationManager.h"
#include "engine/core/Delegate.h"
#include "framework/reddot/RedDotFuncId.h"
#include "framework/ui/panels/UIBind.h"

class IFuncButton;
class UITextCountDown;
namespace Core {
class RedDotItem;
}

// The view of an offer button: icon, caption, countdown and badge. A tap goes to the button that owns the view.
class FuncButtonUI : public UIBind, public Core::ILocalization {
 public:
  static void Describe(engine::Type<FuncButtonUI>& type);

  void SetInfo(IFuncButton* button);
  void SetIcon(const std::string& sprite);
  void SetName(int textId);
  // Counts `seconds` down and then calls `callback`; nothing for 0 seconds or less, or without a countdown widget.
  void SetRemainTime(int seconds, engine::Callback callback);
  void ShowTime(bool shown);
  // The offer's time started over: its countdown springs, so that the new time reads as given, not as a slip.
  void ShowRenewed();
  // An offer with nothing left to take: a tick over its icon in place of its countdown, which still runs to its end.
  void ShowDone(bool done);
  // Stops the countdown, forgets its callback and takes the badge off the red-dot lists.
  void ResetData();
  void SetRedDotFuncId(const engine::List<int>& ids, bool anyShow);
  virtual void OnTap();
  void OnLocalization() override;

  engine::Ref<engine::Button> btnTap;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Label> txtName;
  engine::Ref<engine::Node> objTimeBg;
  engine::Ref<engine::Node> objDone;
  engine::Ref<engine::Label> txtTime;
  engine::Ref<UITextCountDown> time;
  engine::Ref<Core::RedDotItem> redDot;
  engine::Ref<IFuncButton> info;
  engine::Callback onTimeEnd;
  int nameId = 0;

 protected:
  void Awake() override;
  // A countdown stops while its screen is away, and counts no time while the game is in the background; it picks up
  // the time that is left when either comes back.
  void OnEnable() override { Resync(); }
  void OnDestroy() override;

 private:
  void Resync();
  void OnAppPause(bool paused);
  void OnCountDownEnd();
};
