#pragma once

#include "Game/Mission/Mission.h"
#include "Game/UserData/MissionSaveData.h"

namespace fizz {

// The saved records of one mission group. Every change rewrites the missions' part of the player's record.
class MissionGroupData {
public:
    // Takes over what the player's record holds under that name.
    explicit MissionGroupData(std::string name);

    // "PRODUCT_SELL-0"
    static std::string GetKey(MissionKey key);

    // Null when there is none.
    std::shared_ptr<MissionSaveData> GetMissionSaveData(MissionKey key) const;
    bool IsCompleteMission(MissionKey key) const;
    // Here and below, `missionIndex` counts the rows from 1.
    bool IsGetRewarded(MissionKey key, int missionIndex) const;

    // For each row that is registered: makes the record of its key, which gets a flag for the row unless it was loaded.
    std::shared_ptr<MissionSaveData> SetMissionData(MissionKey key);
    void AddMissionCount(MissionKey key, int count);
    // Flags a row and holds it, until ProgressMission.
    void CompleteMission(MissionKey key, int missionIndex);
    void ProgressMission(MissionKey key);

    void ResetAllMissionData();
    // Removes the records of Normal conditions.
    void ResetNonAccMissionData();

private:
    void SaveMissionData();

    std::string _name;
    std::shared_ptr<MissionSaveTable> _records;
};

} // namespace fizz
