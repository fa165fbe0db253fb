#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fizz {

// The saved progress of one mission key.
struct MissionSaveData {
    static constexpr int NotHeld = -1;

    int count = 0;
    std::vector<bool> completeList; // For each row of the key, whether its reward was claimed.
    bool isLoaded = false;          // False for a record made in this run.
    int missionDataIndex = 0;
    int holdIndex = NotHeld; // One more than the index of the claimed step that is being held.

    void AddCompleteData() { completeList.push_back(false); }
    // Sets a flag if there is one; the safe form first adds those that are missing.
    void CompleteMission(int missionIndex);
    void SafeCompleteMission(int missionIndex);
    // A flag that does not exist is not set, and a record without flags is not complete.
    bool IsMissionComplete(int missionIndex) const;
    bool IsAllCompleteMission() const;

    void AddMissionCount(int amount);
    void Hold(int index) { holdIndex = index; }
    void Progress() { holdIndex = NotHeld; }
    bool IsHold() const { return holdIndex != NotHeld; }

    void Load() { isLoaded = true; }
    void ResetMissionSaveData() { *this = {}; }

    static void Members(auto& self, auto&& member)
    {
        member("count", self.count);
        member("completeList", self.completeList);
        member("isLoaded", self.isLoaded);
        member("missionDataIndex", self.missionDataIndex);
        member("holdIndex", self.holdIndex);
    }
};

// The groups whose records end with their stage.
inline constexpr std::string_view StageProgressMissionGroupName = "StageProgressMission";
inline constexpr std::string_view StageMissionGroupName = "StageMission";

// The records of one mission group, by keys like "PRODUCT_SELL-0". A group shares the table with the player's record,
// and a mission shares its record with the table, so that neither goes away under its holder.
using MissionSaveTable = tsl::ordered_map<std::string, std::shared_ptr<MissionSaveData>>;

} // namespace fizz
