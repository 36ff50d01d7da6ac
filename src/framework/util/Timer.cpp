/*
 * Keeps timers in a map under growing ids and, on each Update, fires those whose time has come.
 */
#include "framework/util/Timer.h"

namespace Korvel {
namespace {

float Now() { return static_cast<float>(engine::Time::Now()); }

}  // namespace

int Timer::AddTimer(float delayed, int count, engine::Callback func) {
  if (!func.IsSet()) return 0;
  infos[++id] = {Now() + delayed, count, delayed, std::move(func)};
  return id;
}

int Timer::AddTimer(float delayed, int count, ArgCallback func, std::any arg) {
  if (!func.IsSet()) return 0;
  return AddTimer(delayed, count, [func, arg] { func(arg); });
}

void Timer::Update() {
  // The due ids are collected before any callback runs, because callbacks may add or remove timers
  // and so change the map under the loop. A timer added by a callback waits for a later Update.
  engine::List<int> due;
  for (const auto& [timerId, info] : infos) {
    if (info.time <= Now()) due.push_back(timerId);
  }
  for (const int timerId : due) Fire(timerId);
}

// Any callback may remove any timer, its own included.
void Timer::Fire(int timerId) {
  if (const Info* info = infos.Find(timerId)) engine::Guard("Timer", info->func);
  // Looked up afresh, as the pointer from before the callback may no longer hold.
  Info* info = infos.Find(timerId);
  if (!info) return;
  // A count of 1 was the last call. Counts of 0 or less are never lowered, so they keep repeating.
  if (info->count == 1) {
    infos.Remove(timerId);
    return;
  }
  if (info->count > 1) --info->count;
  info->time = Now() + info->delayed;
}

}  // namespace Korvel
