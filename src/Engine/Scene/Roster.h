#pragma once

#include "Engine/Base/Ref.h"

#include <vector>

namespace fizz {

// The components that one system steps, in the order in which they joined. One joins when it wakes and leaves with
// its destruction.
template <class T>
class Roster {
public:
    void Add(T& component) { _members.emplace_back(component); }

    // Visits those that are running. A visit may add, switch and destroy components, and may itself walk the roster.
    template <class F>
    void ForEach(F visit)
    {
        for (size_t i = 0; i < _members.size(); ++i) {
            if (T* member = _members[i].Get(); member && member->IsRunning()) {
                visit(*member);
            }
        }
    }

    // Forgets the destroyed; not during a walk.
    void Prune()
    {
        std::erase_if(_members, [](const Ref<T>& member) { return !member; });
    }

private:
    std::vector<Ref<T>> _members;
};

} // namespace fizz
