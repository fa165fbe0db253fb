/*
 * Each draw advances one 64-bit state, so adding or dropping a call shifts all later results of
 * that stream.
 */
#include "Engine/Base/Random.h"

#include <fmt/format.h>

#include <random>

namespace fizz {

uint64_t Random::FreshSeed()
{
    std::random_device device;
    return uint64_t(device()) << 32 | device();
}

// SplitMix64.
uint64_t Random::Next()
{
    _state += 0x9e3779b97f4a7c15;
    uint64_t mixed = _state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    // Widened to 64 bits because `max - min` can exceed an int.
    return int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Random::Value()
{
    constexpr int floatBits = 24;
    // A float holds 24 bits exactly, so the largest result stays just below 1.
    return float(Next() >> (64 - floatBits)) / (1 << floatBits);
}

std::string Random::Guid()
{
    const uint64_t high = Next();
    const uint64_t low = Next();
    // The literal 4 is the version; 0x8000 above 14 random bits sets the variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffffffffffff);
}

} // namespace fizz
