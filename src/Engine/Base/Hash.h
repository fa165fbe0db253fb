#pragma once

#include <cstdint>
#include <string_view>

namespace fizz {

// A number for a name that is the same in every build and on every machine (FNV-1a).
constexpr uint32_t StableHash(std::string_view name)
{
    uint32_t hash = 2'166'136'261;
    for (const unsigned char letter : name) {
        hash = (hash ^ letter) * 16'777'619;
    }
    return hash;
}

} // namespace fizz
