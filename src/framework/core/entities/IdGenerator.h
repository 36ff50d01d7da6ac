#pragma once

#include <cstdint>
#include <string>

#include "framework/core/singletons/SingletonBase.h"

namespace Core {

// The parts of an id, for display.
struct IdStruct {
  std::string ToString() const;

  int16_t Process = 0;
  uint32_t Time = 0;
  uint32_t Value = 0;
};

// The two halves of an id from GenerateInstanceId.
struct InstanceIdStruct {
  explicit InstanceIdStruct(int64_t id) : Time(static_cast<uint32_t>(id >> 32)), Value(static_cast<uint32_t>(id)) {}

  int64_t ToLong() const { return static_cast<int64_t>(uint64_t{Time} << 32 | Value); }
  std::string ToString() const;

  uint32_t Time;
  uint32_t Value;
};

// Makes 64-bit ids from a time stamp and a counter.
class IdGenerator : public SingletonBase<IdGenerator> {
 public:
  static constexpr int MaxZone = 1024;
  static constexpr uint32_t Mask14bit = 0x3FFF;
  static constexpr uint32_t Mask20bit = 0xFFFFF;
  static constexpr uint32_t Mask30bit = 0x3FFFFFFF;

  // An entity's id: the stamp from bit 30 up, and a 20-bit counter.
  int64_t GenerateId();
  // The stamp in the high half, and a 32-bit counter.
  int64_t GenerateInstanceId();
  // The low bits of the time in tenths of a millisecond; the frame count until the game plays.
  static uint32_t TimeSince2022();

 private:
  uint32_t value = 0;
  uint32_t instanceIdValue = 0;
};

}  // namespace Core
