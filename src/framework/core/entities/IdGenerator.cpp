/*
 * Builds 64-bit ids by packing a 32-bit stamp above a counter that steps before each use, so the
 * first id carries 1.
 */
#include "framework/core/entities/IdGenerator.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/services/Clock.h"
#include "framework/core/Game.h"
#include "online/GameTime.h"

namespace Core {

std::string IdStruct::ToString() const { return fmt::format("process: {}, time: {}, value: {}", Process, Time, Value); }

std::string InstanceIdStruct::ToString() const { return fmt::format("time: {}, value: {}", Time, Value); }

int64_t IdGenerator::GenerateId() {
  // The remainder keeps the counter between 0 and 1048574, going back to 0 after that, so it
  // cannot reach the stamp at bit 30.
  value = (value + 1) % Mask20bit;
  return int64_t{TimeSince2022()} << 30 | value;
}

int64_t IdGenerator::GenerateInstanceId() {
  return static_cast<int64_t>(uint64_t{TimeSince2022()} << 32 | ++instanceIdValue);
}

uint32_t IdGenerator::TimeSince2022() {
  constexpr int64_t kTicksPerStamp = 1000;
  if (!game::isPlaying()) return static_cast<uint32_t>(engine::Time::FrameCount());
  return static_cast<uint32_t>(GameTime::UtcNow().Ticks() / kTicksPerStamp);
}

}  // namespace Core
