#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
}

// Large-number texts, packed colours, seeded draws and a small process clock.
namespace Korvel::Util {

// 999, 1.2k, 1.2m, then b, t, a, and from 10^18 on the capitals A to Z, BA, BB and so on.
std::string NumToStringUtil(double num);
// For an integer of any size, given as its decimal text: up to `length` + 1 grouped digits, and for a longer number
// also one decimal, not rounded, and its unit: "1,234.5k".
std::string NumToStringUtil(std::string_view num, int length);

// Eight bits to a channel, red highest. Packing truncates and does not clamp.
engine::Color HexToRGBA(int hex);
engine::Color HexToRGB(int hex);
int RGBAToHex(engine::Color col);
int RGBToHex(engine::Color col);

int64_t GenerateId();

// Each reseeds the game's main random stream, which changes every later draw. Both ends of a range are included.
int Range(int seed, int min, int max);
float Range(int seed, float min, float max);
int RandomInt(int seed);
float RandomFloat(int seed);

// A point along the width of the box. Its y is half the box's height, not counted from the box's position.
engine::Vec3 GetRandomPos(const engine::BoxCollider& range);
// The nearest walkable point within `maxDistance`, or else `pos`. All ground is of area 0, the lowest bit of `layer`.
engine::Vec3 GetNearestReachable(engine::Vec3 pos, float maxDistance, int layer = -1);

// Seconds since this clock was first used.
float GetCurrentTime();
// That moment, in milliseconds of the local clock from the year 1.
double BeginTime();
// Seconds of the local clock since 2000-01-01 00:00.
int CurrentTimeToSeconds();
// One shared stopwatch. EndWatch gives its milliseconds and resets it.
void BeginWatch();
double EndWatch();

}  // namespace Korvel::Util
