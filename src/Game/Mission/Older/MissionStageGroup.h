#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Mission/MissionGroupData.h"

// The earlier forms of the mission group and of the plain mission. Nothing makes one at present.
namespace fizz {

// It holds one mission for each condition, whatever the value, and counts only reports of the value 0.
class MissionStageGroup {
public:
    // Without a count above 0 it holds nothing, and never touches the player's record.
    MissionStageGroup(std::string name, int missionCount);

    // Rows of one condition become one mission.
    void RegisterMission(const MissionTableData& row);

    const std::vector<MissionPtr>& MissionList() const { return _missionList; }
    const MissionGroupData* GroupData() const { return _data ? &*_data : nullptr; }
    bool IsVaildMission(const Mission& mission) const { return Find(mission.Key().first).get() == &mission; }
    int GetMissionIndex(MissionConditionType condition) const; // Of its current row; 0 when there is none.

    const std::map<MissionConditionType, MissionPtr>& EnableMissionDic() const { return _enableMissionDic; }
    void EnableMission(MissionConditionType condition);
    void DisableAllMission() { _enableMissionDic.clear(); }

    // A report for all of a category's running missions, with the sum of their new counts; and for the first alone.
    int64_t TryProgressMissionCountAndGetTotal(MissionCategoryType category, int conditionValue, int add);
    bool TryProgressMissionCount(MissionCategoryType category, int conditionValue, int add);

    bool GetMissionReward(Mission& mission, const Node& origin, int index);
    void ResetMissionGroup();

private:
    MissionPtr Find(MissionConditionType condition) const;
    std::vector<MissionPtr> Running(MissionCategoryType category) const;
    std::optional<int64_t> Count(Mission& mission, int conditionValue, int add);

    std::vector<MissionPtr> _missionList;
    std::map<MissionConditionType, MissionPtr> _enableMissionDic;
    std::optional<MissionGroupData> _data;
};

// A plain mission whose reward always flies as one icon. It takes no claim by index.
class StageMission final : public Mission {
public:
    using Mission::Mission;

    void GetReward(const Node& origin);
    void GetReward(const Node& /*origin*/, int /*index*/) override {}
};

// Marks a node as belonging to the missions, and does no more.
class MissionHandler final : public Component {};

} // namespace fizz
