#pragma once

#include "engine/core/TextCodec.h"

// Where a reward stands; each value is one bit of a widget's state mask.
enum class EActiveUIState { None = 0, NotAchieved = 2, CanActivate = 4, Activated = 8 };
ENGINE_ENUM_NAMES(EActiveUIState, None, NotAchieved, CanActivate, Activated)

// TODO(join): class ActivateUIState : public EUI::UIStateT<EActiveUIState> {}; beside that base, and register it
