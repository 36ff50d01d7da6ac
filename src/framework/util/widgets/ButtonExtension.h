#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// Click listeners added by code; those that a template wrote are never touched. Nothing without a live button.
namespace ButtonExtension {

// Never adds the same listener twice, however often a panel is shown. `isRemoveAll` first drops all the others.
void AddListener(engine::Ref<engine::Button> button, const engine::Callback& action, bool isRemoveAll = false);
void RemoveListener(engine::Ref<engine::Button> button, const engine::Callback& action);
void RemoveAllListeners(engine::Ref<engine::Button> button, const engine::Callback& ignored = {});

}  // namespace ButtonExtension
