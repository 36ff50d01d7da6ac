/*
 * Gives a closure shared ownership; its last owner runs `destroy`.
 */
#include "engine/core/Delegate.h"

namespace engine::detail {

std::shared_ptr<void> ShareClosure(void* closure, void (*destroy)(void*)) { return {closure, destroy}; }

}  // namespace engine::detail
