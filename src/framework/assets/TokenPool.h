#pragma once

#include <unordered_map>

#include "engine/core/Routine.h"

namespace Core {

// The cancellation sources of running operations, by cancel id. An id below 1 never has one.
class TokenPool {
 public:
  // The id's source, made when it has none.
  std::optional<engine::CancelToken> Get(int64_t id);
  // Forgets the id's source.
  void RecycleToken(int64_t id) { sources_.erase(id); }
  // Cancels and forgets the id's source and sets `id` to 0; without a source nothing changes.
  void Cancel(int64_t& id);
  bool IsCanCancel(int64_t id) const { return sources_.contains(id); }

 private:
  std::unordered_map<int64_t, engine::CancelToken> sources_;
};

}  // namespace Core
