#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

// The scene's node for rewards. It keeps nothing: granting and showing them is PropsManager's work.
class RewardManager : public Korvel::ComponentSingleton<RewardManager> {};
