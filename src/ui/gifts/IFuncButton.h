#pragma once

#include <cstdint>

#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "framework/core/entities/Entity.h"

namespace engine {
class Node;
}
namespace Korvel {
struct BtnConfig;
}
class FuncButtonUI;

// The kinds of offer button on the home screen; a BtnConfig row's `function`.
enum class EFuncButtonType { GiftPop = 1, GiftNewbie = 2, Passport = 3, AdGift = 4, NewGift = 5, FortuneCat = 6 };

// A time-limited offer on the home screen. The button itself lives for the run; its view belongs to the area that
// shows it and is built again whenever the area refreshes. Each kind opens its own feature's panel when tapped.
class IFuncButton : public Core::Entity {
 public:
  // Kinds with something to remember (a gift type, a pass or an activity) keep it here.
  virtual void SetData(int /*value*/) {}

  void InnerSetId(int btnId);
  // Builds the view under `parent` unless it is built already.
  void LoadBtn(engine::Ref<engine::Node> parent);
  // Name, icon, badge and countdown from the row and the end time.
  void SetBtnCommonData();
  void RefreshUI();
  // Fires the view's tap exactly as a finger would; nothing without a view.
  void InvokeTap();
  // A built view's countdown follows a new end at once, so that what it shows is what the save keeps.
  void SetEndTime(int64_t time);

  virtual void OnTap() = 0;
  // By default the offer is over and its button goes.
  virtual void OnTimeEnd();
  virtual void OnUpdateBtn() {}

  engine::Ref<FuncButtonUI> ui;
  int id = 0;
  int sortId = 0;
  engine::Ptr<const Korvel::BtnConfig> cfg;
  int64_t endTime = 0;  // Unix milliseconds; 0 or less never ends

 protected:
  void OnDestroy() override;
};
