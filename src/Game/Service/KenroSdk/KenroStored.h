#pragma once

#include "Engine/Engine.h"
#include "Engine/Storage/Store.h"

namespace fizz {

// A number that the SDK keeps in the store; 0 while there is none. The SDK never flushes: the game does.
template <class T>
struct KenroStored {
    std::string_view key;

    T Get() const
    {
        if constexpr (std::same_as<T, int>) {
            return Engine::Get().store().GetInt(key);
        } else {
            return Engine::Get().store().GetFloat(key);
        }
    }

    void Set(T value) const
    {
        if constexpr (std::same_as<T, int>) {
            Engine::Get().store().SetInt(key, value);
        } else {
            Engine::Get().store().SetFloat(key, value);
        }
    }
};

} // namespace fizz
