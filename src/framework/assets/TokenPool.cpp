/*
 * Hands out one cancellation source per id, made on first request.
 */
#include "framework/assets/TokenPool.h"

namespace Core {

std::optional<engine::CancelToken> TokenPool::Get(int64_t id) {
  if (id < 1) return std::nullopt;
  return sources_[id];
}

void TokenPool::Cancel(int64_t& id) {
  const auto source = sources_.extract(id);
  if (!source) return;
  // The entry and the id are cleared first, so code woken by the cancel sees neither.
  id = 0;
  source.mapped().Cancel();
}

}  // namespace Core
