#pragma once

#include "Engine/Scene/Node.h"
#include "Game/Table/Enums/Screen.h"

#include <functional>

namespace fizz {

// Says whether a red dot should be on. Any of three forms will do:
//
//     [this] { return CanBuy(); }
//     [](bool isInit) { return !isInit; }                         // `isInit`: it is being registered.
//     [this](bool, const ReddotCheckDelegate::SetRemainTime& set) // Off now, but on after that many seconds.
class ReddotCheckDelegate {
public:
    using SetRemainTime = std::function<void(double seconds)>;

    ReddotCheckDelegate() = default;
    template <std::invocable<bool, const SetRemainTime&> F>
        requires(!std::same_as<F, ReddotCheckDelegate>)
    ReddotCheckDelegate(F check) : _check(std::move(check))
    {
    }
    template <std::invocable<bool> F>
    ReddotCheckDelegate(F check) : _check([check](bool isInit, const SetRemainTime&) { return check(isInit); })
    {
    }
    template <std::invocable F>
    ReddotCheckDelegate(F check) : _check([check](bool, const SetRemainTime&) { return check(); })
    {
    }

    bool IsOn(bool isInit, const SetRemainTime& setRemainTime) const { return _check && _check(isInit, setRemainTime); }

private:
    std::function<bool(bool, const SetRemainTime&)> _check;
};

// One entry of the HUD's registry of red dots.
struct Reddot {
    ReddotType type = ReddotType::None;
    int subID = 0;
    Ref<Node> object;
    ReddotCheckDelegate check;
    double remainSeconds = 0; // Above 0 while it counts down.
    bool isOn = false;
    bool hasObject = false; // It was given an object, which may have gone since.

    // A dot whose row has gone keeps its entry for the row that is built again, but lights no group meanwhile.
    bool HasLostObject() const { return hasObject && (!object || object->IsDestroyed()); }
};

// The dot that is on while any of this kind is, or None.
ReddotType GetReddotGroupType(ReddotType type);

} // namespace fizz
