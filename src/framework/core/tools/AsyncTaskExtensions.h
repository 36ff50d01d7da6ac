#pragma once

#include "engine/core/Routine.h"

namespace Core::AsyncTaskExtensions {

// Waits for the task, or only until `cancel` is cancelled: it then yields true, and the task runs on unwatched.
// The task's errors pass to the awaiter.
engine::Task<bool> AsTaskCancel(engine::Routine task, std::optional<engine::CancelToken> cancel = {});

}  // namespace Core::AsyncTaskExtensions
