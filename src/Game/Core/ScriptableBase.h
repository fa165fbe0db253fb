#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Engine.h"

namespace fizz {

// Base of a registry that the boot loads once, from the address T::Address.
template <class T>
class ScriptableBase : public Object {
public:
    // Empty until it has been loaded, and when that failed.
    static Ref<T> Instance() { return Loaded(); }

    static Routine Init()
    {
        co_await Engine::Get().assets().LoadAsync<T>(T::Address, [](T* registry) { Loaded() = registry; });
    }

    // The same at once.
    static void InitLocal() { Loaded() = Engine::Get().assets().Get<T>(T::Address); }

    // Makes an empty registry at its address, to be filled before it is loaded.
    static T& Register() { return Engine::Get().assets().Register(T::Address, std::make_shared<T>()); }

private:
    static Ref<T>& Loaded() { return Engine::Get().Shared<Ref<T>>(); }
};

} // namespace fizz
