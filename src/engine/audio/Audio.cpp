/*
 * Keeps the run's master volume and group levels, and combines them into the factor that scales a
 * sound.
 */
#include "engine/audio/Audio.h"

#include <map>
#include <string>

#include "engine/audio/Speaker.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace engine::Audio {
namespace {

struct Desk {
  float master = 1;
  std::map<std::string, float, std::less<>> groups;
};

}  // namespace

bool OpenDevice() { return PerRun<Speaker>().Open(); }

float MasterVolume() { return PerRun<Desk>().master; }

void SetMasterVolume(float volume) { PerRun<Desk>().master = Clamp01(volume); }

float GroupVolume(std::string_view group) {
  // Asking for a group does not add it; 0 decibels leaves a sound unchanged.
  const auto& groups = PerRun<Desk>().groups;
  const auto found = groups.find(group);
  return found == groups.end() ? 0 : found->second;
}

void SetGroupVolume(std::string_view group, float decibels) {
  PerRun<Desk>().groups[std::string(group)] = Clamp(decibels, kSilentDecibels, kMaxDecibels);
}

float Gain(std::string_view group) {
  const float decibels = GroupVolume(group);
  // With a master of 0.5, -20 decibels give 0.5 * 0.1 = 0.05. The lowest level is cut to exact
  // silence, where the formula would leave 0.0001.
  return decibels > kSilentDecibels ? MasterVolume() * std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace engine::Audio
