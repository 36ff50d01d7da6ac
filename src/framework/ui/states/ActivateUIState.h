#pragma once

#include "framework/ui/states/UIState.h"

enum class EActiveUIState { None = 0, NotAchieved = 2, CanActivate = 4, Activated = 8 };
ENGINE_ENUM_NAMES(EActiveUIState, None, NotAchieved, CanActivate, Activated)

// The three looks of something that can be activated once it is achieved.
class ActivateUIState : public EUI::UIStateT<EActiveUIState> {};
