#include "Game/Mission/MissionManager.h"

namespace fizz {

void MissionManager::CountMission(MissionCategoryType, int, int)
{
    // TODO(missions): TryProgressMissionCountAndGetTotal on the stage mission group, then on the daily one.
}

} // namespace fizz
