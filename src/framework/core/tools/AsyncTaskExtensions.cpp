/*
 * Races a routine against a cancel token and hands the routine's exception to whoever awaits the
 * result.
 */
#include "framework/core/tools/AsyncTaskExtensions.h"

namespace Core::AsyncTaskExtensions {
namespace {

// The error slot is shared because after a cancel the task runs on and may still write to it when
// the awaiter is gone.
engine::Routine RunCatching(engine::Routine task, std::shared_ptr<std::exception_ptr> error) {
  try {
    co_await task;
  } catch (const std::exception&) {
    *error = std::current_exception();
  }
}

}  // namespace

engine::Task<bool> AsTaskCancel(engine::Routine task, std::optional<engine::CancelToken> cancel) {
  const auto error = std::make_shared<std::exception_ptr>();
  const engine::RoutineHandle running = engine::StartRoutine(RunCatching(std::move(task), error));
  const engine::Wait wait = engine::WaitFor(running).Or(cancel.value_or(engine::CancelToken()));
  const bool cancelled = co_await wait;
  if (!cancelled && *error) std::rethrow_exception(*error);
  co_return cancelled;
}

}  // namespace Core::AsyncTaskExtensions
