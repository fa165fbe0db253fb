#pragma once

#include "Engine/Base/Callback.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace fizz {

// A list of handlers, called in order of connection. It fires over a snapshot, so a handler may connect, disconnect,
// clear the signal or destroy it. A connection ends with its owner.
//
// A connection is identified by its owner and its function: a method, or a lambda by the place where it is written.
template <class... Args>
class Signal {
public:
    // `handler` is a method of the owner or any callable. It takes all of the signal's arguments, or none.
    // Returns the handler ready to call, for a listener that is to hear the present state at once.
    template <class Owner, class F>
    Callback<Args...> Connect(Owner* owner, F handler)
    {
        const Identity identity = IdentityOf(handler);
        Add({Callback<Args...>(owner, Bind(owner, std::move(handler))), identity});
        return _slots->back().callback;
    }

    // Adds a ready-made callback, which brings its own owner if it has one.
    void Connect(Callback<Args...> callback) { Add({std::move(callback), {}}); }

    // Connects in place of the owner's earlier connection of the same function, if there is one.
    template <class Owner, class F>
    Callback<Args...> ConnectOnce(Owner* owner, F handler)
    {
        Disconnect(owner, handler);
        return Connect(owner, std::move(handler));
    }

    template <class F>
    void Disconnect(const Object* owner, const F& handler)
    {
        const Identity identity = IdentityOf(handler);
        Remove([&](const Slot& slot) { return slot.callback.Owner() == owner && slot.identity == identity; });
    }

    // Ends all of the owner's connections.
    void Disconnect(const Object* owner)
    {
        Remove([&](const Slot& slot) { return slot.callback.Owner() == owner; });
    }

    void Clear() { _slots.reset(); }

    bool IsEmpty() const
    {
        return !_slots || std::ranges::none_of(*_slots, [](const Slot& slot) { return bool(slot.callback); });
    }

    void operator()(Args... args) const
    {
        if (const auto snapshot = _slots) {
            for (const Slot& slot : *snapshot) {
                slot.callback(args...);
            }
        }
    }

private:
    using Identity = std::array<const void*, 2>;

    struct Slot {
        Callback<Args...> callback;
        Identity identity;
    };

    template <class F>
    static Identity IdentityOf(const F& handler)
    {
        Identity identity{};
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
            static_assert(sizeof handler <= sizeof identity);
            std::memcpy(identity.data(), &handler, sizeof handler);
        } else {
            identity[0] = &typeid(F);
        }
        return identity;
    }

    template <class Owner, class F>
    static auto Bind([[maybe_unused]] Owner* owner, F handler)
    {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return Bind(owner, std::bind_front(handler, owner));
        } else if constexpr (std::invocable<F&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    void Add(Slot slot)
    {
        Remove([](const Slot&) { return false; });
        _slots->push_back(std::move(slot));
    }

    // Leaves a list of this signal's own, without the matching slots and those whose owner is gone.
    template <class Predicate>
    void Remove(Predicate matches)
    {
        if (_slots.use_count() != 1) {
            _slots = std::make_shared<std::vector<Slot>>(_slots ? *_slots : std::vector<Slot>{});
        }
        std::erase_if(*_slots, [&](const Slot& slot) { return !slot.callback || matches(slot); });
    }

    std::shared_ptr<std::vector<Slot>> _slots;
};

} // namespace fizz
