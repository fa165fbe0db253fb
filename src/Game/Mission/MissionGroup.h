#pragma once

#include "Game/Mission/MissionGroupData.h"

namespace fizz {

// A named set of missions with their saved records. It makes missions of rows, and routes reports and claims to them.
// One that is made without a name holds nothing, and never touches the player's record.
class MissionGroup {
public:
    MissionGroup() = default;
    explicit MissionGroup(std::string name) : _data(std::in_place, std::move(name)) {}

    // Rows of one key become one mission.
    void RegisterMission(const MissionTableData& row, bool isStageMission = false);
    void RegisterMissions(std::span<const MissionTableData> rows);

    // In the order of registration.
    const std::vector<MissionPtr>& MissionList() const { return _missionList; }
    // Null when there is none.
    MissionPtr GetMission(MissionKey key) const;
    bool IsVaildMission(const Mission& mission) const { return GetMission(mission.Key()).get() == &mission; }
    const MissionGroupData* GroupData() const { return _data ? &*_data : nullptr; }

    // Counts a report. Returns the sum of the new counts.
    int64_t TryProgressMissionCountAndGetTotal(MissionCategoryType category, int conditionValue, int add);
    // Brings a mission to its target.
    void SetMissionReward(Mission& mission);

    // False, with nothing changed, unless it is this group's mission and the reward is there to be claimed.
    bool GetMissionReward(Mission& mission, const Node& origin, int index);

    // The end of a set: the held steps move on, and the Normal missions go with their records.
    void ReleaseSteps(std::span<const MissionPtr> set);
    void ResetNonAccMissions();
    void ResetMissionGroup();

private:
    int64_t AddCount(Mission& mission, int add);

    std::vector<MissionPtr> _missionList;
    std::map<MissionCategoryType, std::vector<MissionPtr>> _missionDic;
    std::optional<MissionGroupData> _data;
};

} // namespace fizz
