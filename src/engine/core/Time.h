#pragma once

#include <cstdint>

// Frame time, in seconds. It moves only when the loop steps; dates and the wall clock are `Clock`'s.
namespace engine::Time {

// The length of this frame in game time: capped, then multiplied by the time scale.
float DeltaTime();
float UnscaledDeltaTime();
// Game time and real time since the start, as of this frame.
double Now();
double RealNow();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

inline constexpr float kFixedDeltaTime = 0.02f;
// After a stall the game moves on by no more than this.
inline constexpr float kMaxDeltaTime = 1.0f / 3;

// Begins a frame; called by the loop.
void Advance(double realSeconds);

}  // namespace engine::Time
