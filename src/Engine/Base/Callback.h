#pragma once

#include "Engine/Base/Ref.h"

#include <functional>

namespace fizz {

// One replaceable callback. Calling an empty one, or one whose owner is gone, does nothing; it may be replaced or
// destroyed while it runs.
//
//     Callback<int> onLanded{this, [this](int count) { ... }};   // ends with `this`
//     Callback<> onDone = [amount] { ... };                      // captures nothing that can go away
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> F>
        requires(!std::same_as<F, Callback>)
    Callback(F function) : _function(std::make_shared<Function>(std::move(function)))
    {
    }

    template <std::invocable<Args...> F>
    Callback(Ref<const Object> owner, F function)
        : _function(std::make_shared<Function>(std::move(function))), _owner(std::move(owner)), _isOwned(true)
    {
    }

    template <class Owner, class Class, class Result, class... Parameters>
    Callback(Owner* owner, Result (Class::*method)(Parameters...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); })
    {
    }

    // Whether a call would run anything.
    explicit operator bool() const { return _function && (!_isOwned || _owner); }

    const Object* Owner() const { return _owner.Get(); }

    void operator()(Args... args) const
    {
        if (*this) {
            const Callback running = *this;
            Guarded(running._owner, [&] { (*running._function)(args...); });
        }
    }

private:
    using Function = std::function<void(Args...)>;

    std::shared_ptr<Function> _function;
    Ref<const Object> _owner;
    bool _isOwned = false;
};

} // namespace fizz
