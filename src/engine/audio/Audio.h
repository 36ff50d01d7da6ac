#pragma once

#include <string_view>

// The mixing desk. Every source plays through the group that it names, and every group through the master volume.
namespace engine::Audio {

inline constexpr float kSilentDecibels = -80;
inline constexpr float kMaxDecibels = 20;

// Lets the game be heard. Before this call, or when it is false for want of a device, all plays in silence and on time.
bool OpenDevice();

// From 0 to 1; 1 unless set.
float MasterVolume();
void SetMasterVolume(float volume);

// In decibels, from kSilentDecibels to kMaxDecibels; 0 unless set. A group exists as soon as it is named.
float GroupVolume(std::string_view group);
void SetGroupVolume(std::string_view group, float decibels);

// The factor by which a group and the master volume together scale a sound.
float Gain(std::string_view group);

}  // namespace engine::Audio
