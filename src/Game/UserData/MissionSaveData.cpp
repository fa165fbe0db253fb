/*
 * Keeps the claim flags and the count of a mission's record, where an index without a flag reads
 * as not claimed.
 */
#include "Game/UserData/MissionSaveData.h"

#include "Game/UserData/RecordTypes.h"

#include <algorithm>

namespace fizz {

void MissionSaveData::CompleteMission(int missionIndex)
{
    if (missionIndex >= 0 && missionIndex < std::ssize(completeList)) {
        completeList[missionIndex] = true;
    }
}

void MissionSaveData::SafeCompleteMission(int missionIndex)
{
    // With two flags, index 4 adds three unclaimed ones; a negative index adds none, and
    // CompleteMission then ignores it.
    while (missionIndex >= std::ssize(completeList)) {
        AddCompleteData();
    }
    CompleteMission(missionIndex);
}

bool MissionSaveData::IsMissionComplete(int missionIndex) const
{
    return missionIndex >= 0 && missionIndex < std::ssize(completeList) && completeList[missionIndex];
}

bool MissionSaveData::IsAllCompleteMission() const
{
    return !completeList.empty() && std::ranges::count(completeList, false) == 0;
}

void MissionSaveData::AddMissionCount(int amount)
{
    count = SaturatingAdd(count, amount);
}

} // namespace fizz
