/*
 * Keeps one mission for each condition, and beside them a record of their counts and claims. Each
 * registered row either makes a mission or extends the one that has its condition. Reports pass
 * through Running, which picks the missions that may still count, and then Count, which updates
 * the record and the mission. Without a record RegisterMission turns every row away, so the list
 * stays empty and neither reports nor claims get as far as the record. StageMission stands apart
 * and pays its own reward.
 */
#include "Game/Mission/Older/MissionStageGroup.h"

#include "Game/Core/EffectManager.h"
#include "Game/Mission/CompositeMission.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The guide type is asked first, so a row without one becomes a plain mission even when its IsStep
// is 1.
MissionPtr MakeMission(const MissionTableData& row, std::shared_ptr<MissionSaveData> record)
{
    if (row.GuideType == MissionGuideType::None) {
        return std::make_shared<Mission>(row, std::move(record));
    }
    if (row.IsStep == 1) {
        return std::make_shared<StepMission>(row, std::move(record));
    }
    return std::make_shared<LineMission>(row, std::move(record));
}

// A chain of steps goes on counting while a reward waits to be claimed; any other mission stops
// counting there.
bool IsEligible(const Mission& mission)
{
    return mission.State() == MissionState::Progress ||
           (mission.State() == MissionState::Reward && dynamic_cast<const StepMission*>(&mission));
}

} // namespace

MissionStageGroup::MissionStageGroup(std::string name, int missionCount)
{
    if (missionCount > 0) {
        _data.emplace(std::move(name));
    }
}

void MissionStageGroup::RegisterMission(const MissionTableData& row)
{
    if (!_data || !MissionTypeHelper::GetCategory(row.ConditionType)) {
        return;
    }
    // Done for every row, also for one that only extends a known mission; the returned record is
    // used just for a new one.
    std::shared_ptr<MissionSaveData> record = _data->SetMissionData(MissionKeyOf(row));
    if (const MissionPtr known = Find(row.ConditionType)) {
        known->AddMissionData(row);
    } else {
        _missionList.push_back(MakeMission(row, std::move(record)));
    }
}

MissionPtr MissionStageGroup::Find(MissionConditionType condition) const
{
    // Only the condition half of the key is compared, so rows that differ in their value alone
    // meet in one mission.
    const auto found =
        std::ranges::find(_missionList, condition, [](const MissionPtr& mission) { return mission->Key().first; });
    return found != _missionList.end() ? *found : nullptr;
}

int MissionStageGroup::GetMissionIndex(MissionConditionType condition) const
{
    const MissionPtr mission = Find(condition);
    return mission ? mission->MissionData().Index : 0;
}

void MissionStageGroup::EnableMission(MissionConditionType condition)
{
    if (const MissionPtr mission = Find(condition)) {
        // Enabling a condition twice keeps the first entry, as emplace does not replace.
        _enableMissionDic.emplace(condition, mission);
    }
}

// Returns a copy that shares the missions, so a caller's loop is not disturbed if counting leads
// to a change of the list.
std::vector<MissionPtr> MissionStageGroup::Running(MissionCategoryType category) const
{
    std::vector<MissionPtr> running = _missionList;
    std::erase_if(running,
                  [&](const MissionPtr& mission) { return mission->Category() != category || !IsEligible(*mission); });
    return running;
}

// An empty result means that the report was refused, which a returned count of 0 would not tell.
std::optional<int64_t> MissionStageGroup::Count(Mission& mission, int conditionValue, int add)
{
    if (conditionValue != 0 || mission.MissionData().ConditionValue != 0) {
        return std::nullopt;
    }
    _data->AddMissionCount(mission.Key(), add);
    return mission.AddCount(add);
}

// With two running missions at 3 and 7, a report of 2 gives 5 + 9 = 14. A mission that refuses the
// report adds 0.
int64_t MissionStageGroup::TryProgressMissionCountAndGetTotal(MissionCategoryType category, int conditionValue, int add)
{
    int64_t total = 0;
    for (const MissionPtr& mission : Running(category)) {
        total += Count(*mission, conditionValue, add).value_or(0);
    }
    return total;
}

// Only the first running mission is asked; if it refuses, the ones behind it get no turn.
bool MissionStageGroup::TryProgressMissionCount(MissionCategoryType category, int conditionValue, int add)
{
    const std::vector<MissionPtr> running = Running(category);
    return !running.empty() && Count(*running.front(), conditionValue, add).has_value();
}

bool MissionStageGroup::GetMissionReward(Mission& mission, const Node& origin, int index)
{
    // The mission may put another index in place of the caller's, so the check, the record and the
    // payment below all have to use this one.
    index = mission.ClaimedIndex(index);
    if (!IsVaildMission(mission) || mission.GetRewardState(index) != RewardButtonState::Reward) {
        return false;
    }
    // The record takes the index plus one: a claim of index 0 passes 1, and one of index 2 passes
    // 3.
    _data->CompleteMission(mission.Key(), index + 1);
    mission.GetReward(origin, index);
    return true;
}

void MissionStageGroup::ResetMissionGroup()
{
    _missionList.clear();
    _enableMissionDic.clear();
    if (_data) {
        _data->ResetAllMissionData();
    }
}

// The goods are added with or without an effect manager; only the flying icon depends on it.
void StageMission::GetReward(const Node& origin)
{
    if (State() != MissionState::Reward) {
        return;
    }
    const MissionTableData& row = MissionData();
    _record->SafeCompleteMission(0);
    UserData::Instance().AddItems(row.RewardType, row.RewardValue.ToInt());
    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
        effects->EarnGoodsEffect(row.RewardType, 1, origin);
    }
    Complete();
}

} // namespace fizz
