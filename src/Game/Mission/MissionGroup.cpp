/*
 * Builds missions from table rows and keeps each in step with its saved record. A mission is filed
 * twice, in a list that gives order and identity and in a map by category that reports are routed
 * through, so both must change together. Counts and claims go to the record first and to the
 * mission second, because the mission raises signals whose listeners may look at either.
 */
#include "Game/Mission/MissionGroup.h"

#include "Game/Mission/CompositeMission.h"
#include "Game/UserData/UserDataManager.h"

namespace fizz {
namespace {

MissionPtr MakeMission(const MissionTableData& row, std::shared_ptr<MissionSaveData> record, bool isStageMission)
{
    // The condition type is tested before the guide type, so a row of that sort becomes a chain of
    // steps even if it also has a guide type.
    if (IsACCTypeMission(row.ConditionType)) {
        if (isStageMission) {
            return std::make_shared<StageStepMission>(row, std::move(record));
        }
        return std::make_shared<StepMission>(row, std::move(record));
    }
    if (row.GuideType != MissionGuideType::None) {
        return std::make_shared<LineMission>(row, std::move(record));
    }
    return std::make_shared<Mission>(row, std::move(record));
}

} // namespace

void MissionGroup::RegisterMission(const MissionTableData& row, bool isStageMission)
{
    const std::optional<MissionCategoryType> category = MissionTypeHelper::GetCategory(row.ConditionType);
    if (!_data || !category) {
        return;
    }
    // Done for a known key too, because each registered row needs its own flag in the record.
    std::shared_ptr<MissionSaveData> record = _data->SetMissionData(MissionKeyOf(row));
    if (const MissionPtr known = GetMission(MissionKeyOf(row))) {
        // Rows of one key must arrive with rising counts, since the mission steps through them in
        // that order.
        return known->AddMissionData(row);
    }
    _missionList.push_back(MakeMission(row, std::move(record), isStageMission));
    _missionDic[*category].push_back(_missionList.back());
}

void MissionGroup::RegisterMissions(std::span<const MissionTableData> rows)
{
    for (const MissionTableData& row : rows) {
        RegisterMission(row);
    }
}

// Every row of a mission shares its key, so the result does not depend on the row it is working
// on.
MissionPtr MissionGroup::GetMission(MissionKey key) const
{
    const auto found = std::ranges::find(_missionList, key, &Mission::Key);
    return found != _missionList.end() ? *found : nullptr;
}

int64_t MissionGroup::TryProgressMissionCountAndGetTotal(MissionCategoryType category, int conditionValue, int add)
{
    const auto filed = _missionDic.find(category);
    if (add == 0 || filed == _missionDic.end()) {
        return 0;
    }
    // Over a copy, since a mission's listeners may do anything.
    int64_t total = 0;
    // The copied pointers also keep a mission alive if a listener drops it from the group during
    // the loop.
    for (const MissionPtr& mission : std::vector(filed->second)) {
        if (mission->IsCounting() && mission->MissionData().ConditionValue == conditionValue) {
            total += AddCount(*mission, add);
        }
    }
    return total;
}

void MissionGroup::SetMissionReward(Mission& mission)
{
    if (IsVaildMission(mission) && mission.State() == MissionState::Progress) {
        // Reports just the missing part: at 30 of 100 it adds 70. This way the record and the
        // signals follow the usual path.
        AddCount(mission, int(mission.GetTargetCount() - mission.Count()));
    }
}

int64_t MissionGroup::AddCount(Mission& mission, int add)
{
    // The data is there whenever a mission is, as RegisterMission adds nothing without it.
    _data->AddMissionCount(mission.Key(), add);
    UserDataManager::RequestSave();
    return mission.AddCount(add);
}

bool MissionGroup::GetMissionReward(Mission& mission, const Node& origin, int index)
{
    // The caller's index matters only to a bar with points; the other kinds answer with their
    // current row. It has to be settled before the reward state is asked for.
    index = mission.ClaimedIndex(index);
    if (!IsVaildMission(mission) || mission.GetRewardState(index) != RewardButtonState::Reward) {
        return false;
    }
    // The record counts rows from 1, so the row at index 0 is completed as 1.
    _data->CompleteMission(mission.Key(), index + 1);
    mission.GetReward(origin, index);
    return true;
}

void MissionGroup::ReleaseSteps(std::span<const MissionPtr> set)
{
    for (const MissionPtr& mission : set) {
        if (auto* steps = dynamic_cast<StageStepMission*>(mission.get())) {
            // The hold is lifted in the record before the mission moves on, so that both leave the
            // claimed row. Missions of other kinds in the set are passed over.
            _data->ProgressMission(steps->Key());
            steps->EndContinueMission();
        }
    }
}

void MissionGroup::ResetNonAccMissions()
{
    const auto isNormal = [](const MissionPtr& mission) { return !IsNonNormalTypeMission(mission->Key().first); };
    // A screen may still hold an erased mission, but IsVaildMission no longer finds it here, so it
    // can be neither claimed nor brought to its target.
    std::erase_if(_missionList, isNormal);
    for (auto& [category, missions] : _missionDic) {
        std::erase_if(missions, isNormal);
    }
    if (_data) {
        _data->ResetNonAccMissionData();
    }
}

void MissionGroup::ResetMissionGroup()
{
    _missionList.clear();
    _missionDic.clear();
    if (_data) {
        _data->ResetAllMissionData();
    }
}

} // namespace fizz
