#pragma once

#include "engine/services/DateTime.h"

// The Unix time of a reading of the device's local clock. The reading's own kind is not consulted.
namespace DateTimeEx {

inline int64_t TotalMilliseconds(engine::DateTime time) {
  return time.WithKind(engine::DateTimeKind::Local).ToUniversalTime().UnixMilliseconds();
}

inline int64_t TotalSeconds(engine::DateTime time) { return TotalMilliseconds(time) / 1000; }

}  // namespace DateTimeEx
