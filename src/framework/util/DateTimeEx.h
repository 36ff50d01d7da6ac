#pragma once

#include "engine/services/DateTime.h"

// The Unix time of a reading of the device's local clock. The reading's own kind is not consulted.
namespace DateTimeEx {

inline int64_t TotalMilliseconds(engine::DateTime time) {
  return time.WithKind(engine::DateTimeKind::Local).ToUniversalTime().UnixMilliseconds();
}

inline int64_t TotalSeconds(engine::DateTime time) { return TotalMilliseconds(time) / 1000; }

// The moment that a date text of the tables names, once parsed: a text that ends in "Z" names that moment in UTC, any
// other is a reading of the device's local clock. Compare it with the clock's Unix milliseconds.
inline int64_t MomentMilliseconds(engine::DateTime parsed) {
  return parsed.Kind() == engine::DateTimeKind::Utc ? parsed.UnixMilliseconds() : TotalMilliseconds(parsed);
}

}  // namespace DateTimeEx
