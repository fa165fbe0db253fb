#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace fizz {

// A stream of random numbers that is the same for the same seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    // A seed that differs from run to run.
    static uint64_t FreshSeed();

    uint64_t Next();

    // From `min` up to but without `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    // From 0 up to but without 1.
    float Value();

    // One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list)
    {
        return list.at(Range(0, int(std::size(list))));
    }

    // A version 4 GUID in its usual lower-case form.
    std::string Guid();

private:
    uint64_t _state;
};

} // namespace fizz
