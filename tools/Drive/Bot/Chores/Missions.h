#pragma once

#include "Game/Table/Enums/Mission.h"

namespace fizz::drive {

// Whether a mission of the current set is still waiting for such reports. Other chores put first what is asked for.
bool IsAskedFor(MissionCategoryType category, int conditionValue);

} // namespace fizz::drive
