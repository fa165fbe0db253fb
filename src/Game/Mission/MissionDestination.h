#pragma once

#include "Engine/Base/Callback.h"
#include "Game/Table/Enums/Mission.h"

namespace fizz {

class FacilityBase;
class Mission;

// Where a go-to button stands. The three differ a little in where they lead.
enum class MissionScreen { Hud, StageList, DailyList };

// Where a mission can be advanced: at a facility of the stage, or on a screen.
struct MissionDestination {
    enum class Kind { Nowhere, Facility, StageUpgrades, Products, Shop, ManagerUpgrades, Wardrobe };

    Kind kind = Kind::Nowhere;
    int target = 0; // The mission's linked target.
    Ref<FacilityBase> facility = {};
    MissionCategoryType guide = MissionCategoryType::NONE; // The row of the target product that an arrow points at.

    explicit operator bool() const { return kind != Kind::Nowhere; }

    // Opens the screen, or points the facility out and has the camera visit it. Only a visit calls back.
    void Go(Callback<> onArrived = {}) const;

    // Whether the list that it was asked from has to close.
    bool LeavesList() const;
};

MissionDestination FindDestination(const Mission& mission, MissionScreen screen);

} // namespace fizz
