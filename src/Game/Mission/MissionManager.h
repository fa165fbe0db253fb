#pragma once

#include "Game/Table/Enums.h"

namespace fizz {

// The hub of the missions.
class MissionManager {
public:
    // The progress report of the whole game: every running mission of that category and condition value adds the
    // amount.
    static void CountMission(MissionCategoryType category, int conditionValue, int addConditionCount);
};

} // namespace fizz
