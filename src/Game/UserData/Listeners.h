#pragma once

#include "Engine/Base/Signal.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {

// A signal for each id. As with any signal, a listener ends with its owner, and may add and remove others as it runs.
template <class... Args>
class Listeners {
public:
    // Holds the handler once for that id, and returns it ready to call.
    template <class Owner, class F>
    Callback<Args...> Add(int id, Owner* owner, F handler)
    {
        return _signals[id].ConnectOnce(owner, std::move(handler));
    }

    template <class F>
    void Remove(int id, const Object* owner, const F& handler)
    {
        if (_signals.contains(id)) {
            _signals[id].Disconnect(owner, handler);
        }
    }

    void Notify(int id, Args... args) const { ValueOr(_signals, id)(args...); }

    // A copy, in the order of first registration.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& [id, signal] : _signals) {
            ids.push_back(id);
        }
        return ids;
    }

private:
    IdMap<Signal<Args...>> _signals;
};

} // namespace fizz
