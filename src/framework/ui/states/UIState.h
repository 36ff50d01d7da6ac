#pragma once

#include "framework/ui/panels/UIBind.h"

// A widget with a few looks: a holder keeps one state, and state components each set one property for it.
namespace EUI {

// Each state is one bit. Templates join several with "+".
enum class EUIStateFlag { None = 0, s1 = 2, s2 = 4, s3 = 8, s4 = 16, s5 = 32, s6 = 64, s7 = 128, All = 254 };
ENGINE_ENUM_NAMES(EUIStateFlag, None, s1, s2, s3, s4, s5, s6, s7, All)
using EUIState = EUIStateFlag;

enum class ERewardUIState { None = 0, NotObtain = 2, CanObtain = 4, Obtained = 8 };
ENGINE_ENUM_NAMES(ERewardUIState, None, NotObtain, CanObtain, Obtained)

enum class ESelectUIState { UnSelected = 0, Selected = 2 };
ENGINE_ENUM_NAMES(ESelectUIState, UnSelected, Selected)

// Sets one property, or several of a kind, for a state.
class IUIStateComponent : public engine::Component {
 public:
  virtual void SetState(EUIStateFlag flag) = 0;
};

// Keeps the state. The widget looks as it was authored until the state first changes.
class IUIState : public UIBind {
 public:
  static void Describe(engine::Type<IUIState>& type);

  void SetState(int flag);
  void RefreshState();
  int state() const { return _state; }
  // 1 for s1 up to 7 for s7; -1 without a state.
  int stateIndex() const;

  engine::List<engine::Ref<IUIStateComponent>> list;

 protected:
  // A template that lists no components means all of them on and below this node.
  void OnLoaded() override;

 private:
  std::string comment;
  int _state = 0;
};

// A holder whose states are an enumeration's.
template <class T>
class UIStateT : public IUIState {
 public:
  using IUIState::SetState;
  void SetState(T typed) { SetState(static_cast<int>(typed)); }
  T State() const { return static_cast<T>(state()); }
};

class UIState : public UIStateT<EUIState> {};
class RewardUIState : public UIStateT<ERewardUIState> {};
class SelectUIState : public UIStateT<ESelectUIState> {};

}  // namespace EUI
