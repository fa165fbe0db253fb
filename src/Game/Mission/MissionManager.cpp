/*
 * Builds the stage, daily and weekly missions from their tables, hands progress reports to them
 * and settles claims. A report enters through CountMission and reaches the stage and daily
 * missions; the bars above them are fed when a mission is claimed. Claim offers a mission to one
 * group after another, and the group that accepts it decides which bars are paid. Claiming a step
 * of the top mission, unless it completes that mission, replaces the current set. The groups hold
 * nothing until InitStageMission and InitPeriodicMission have run, and a cloud load empties them
 * again.
 */
#include "Game/Mission/MissionManager.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/SoundManager.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/KenroSdk/Event.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/UserData/GameManager.h"
#include "Game/UserData/UserData.h"
#include "Game/UserData/UserDataManager.h"

namespace fizz {
namespace {

using enum MissionCategoryType;

// A new player gets through this many missions before the first interstitial advertisement.
constexpr int LastMissionWithoutAds = 10;

// Both ends belong to the range: 1000 and 1999 pass, 999 and 2000 do not.
bool IsTutorialCategory(int missionCategory)
{
    return missionCategory >= 1000 && missionCategory <= 1999;
}

int StageIndex()
{
    return UserData::Instance().userStageData.stageIndex;
}

// Gives null for a position past the end and also for a mission of another type, so callers have
// to test the result.
template <class T>
std::shared_ptr<T> MissionAt(const MissionGroup& group, size_t position)
{
    const std::vector<MissionPtr>& missions = group.MissionList();
    return position < missions.size() ? std::dynamic_pointer_cast<T>(missions[position]) : nullptr;
}

// A table without rows gives a group without a name. The reset has to come before the
// registration, because missions are built from their records and would otherwise start with the
// counts of the period that is over.
template <class Table>
MissionGroup MakePeriodicGroup(std::string name, bool isReset)
{
    const std::span<const MissionTableData> rows = GetTable<Table>().GetCategoryMission(Table::Category);
    MissionGroup group = rows.empty() ? MissionGroup() : MissionGroup(std::move(name));
    if (isReset) {
        group.ResetMissionGroup();
    }
    group.RegisterMissions(rows);
    return group;
}

} // namespace

void MissionManager::InitManager()
{
    MissionManager& manager = InitInstance("MissionManager");
    if (const Ref<GameScene> game = GameScene::Instance()) {
        game->cloudLoadCallBack.ConnectOnce(&manager, &MissionManager::DropGroups);
    }
}

// Until the stage has loaded, a report would write the old records over those of a cloud copy.
void MissionManager::DropGroups()
{
    _stageProgressMissionGroup = _stageMissionGroup = {};
    _weeklyProgressMissionGroup = _dailyProgressMissionGroup = _dailyMissionGroup = {};
    // With the flag down, a return from a pause cannot renew the periodic missions while the
    // groups are empty. InitPeriodicMission raises it again.
    _isInitPeriodicMission = false;
}

// The bars and the top mission get nothing from here, as Claim and OnStageMissionClaimed feed
// them. Without a manager the report is dropped.
void MissionManager::CountMission(MissionCategoryType category, int conditionValue, int addConditionCount)
{
    if (const Ref<MissionManager> manager = Instance()) {
        manager->_stageMissionGroup.TryProgressMissionCountAndGetTotal(category, conditionValue, addConditionCount);
        manager->_dailyMissionGroup.TryProgressMissionCountAndGetTotal(category, conditionValue, addConditionCount);
    }
}

// The mission is held by value, so it can still be read after the claim, even if the claim has
// renewed the current set.
void MissionManager::GetMissionReward(MissionPtr mission, const Node& origin, int index)
{
    // The batch lives as long as this if statement: it spans the whole claim and has ended before
    // the save is requested. A refused claim leaves without a save, a sound or a log entry.
    if (const GameManager::BatchScope batch; !Claim(*mission, origin, index)) {
        return;
    }
    UserDataManager::RequestSave();
    if (mission == StageTopMission()) {
        PlaySound(SFXType::SFX_Top_Mission_Complete);
    }
    if (const MissionTableData& row = mission->MissionData(); IsTutorialCategory(row.MissionCategory)) {
        // The number is padded to two digits, so an Index of 7 gives Tutorial_Complete_07, while
        // 1203 is written in full.
        KenroSdk::Event::LogTutorialEnd(row.Index, fmt::format("Tutorial_Complete_{:02}", row.Index));
    }
}

// Stops at the first group that accepts, and returns false when none does, which GetMissionReward
// takes as nothing claimed.
bool MissionManager::Claim(Mission& mission, const Node& origin, int index)
{
    // The claim may move the mission on to its next row.
    const MissionTableData row = mission.MissionData();

    if (_stageProgressMissionGroup.GetMissionReward(mission, origin, index)) {
        // A completed top mission has no further set to bring, so the last one stays. Otherwise
        // the order matters: ReleaseSteps needs the old list, which RegistrationStageGroupMission
        // clears before it builds the new one.
        if (mission.Category() == STAGE_TOP_MISSION && mission.State() != MissionState::Complete) {
            _stageMissionGroup.ReleaseSteps(_currentStageMissionList);
            _stageMissionGroup.ResetNonAccMissions();
            RegistrationStageGroupMission();
        }
        return true;
    }
    if (_stageMissionGroup.GetMissionReward(mission, origin, index)) {
        OnStageMissionClaimed(row);
        return true;
    }
    if (_dailyMissionGroup.GetMissionReward(mission, origin, index)) {
        // The reward value is the number of points, and it goes in full to both bars: a row worth
        // 10 adds 10 to the daily and 10 to the weekly one.
        _dailyProgressMissionGroup.TryProgressMissionCountAndGetTotal(DAILY_MISSION, 0, row.RewardValue.ToInt());
        _weeklyProgressMissionGroup.TryProgressMissionCountAndGetTotal(WEEKLY_MISSION, 0, row.RewardValue.ToInt());
        return true;
    }
    return _weeklyProgressMissionGroup.GetMissionReward(mission, origin, index) ||
           _dailyProgressMissionGroup.GetMissionReward(mission, origin, index);
}

// Each claim counts one for the top mission, whatever it pays. Only a star reward goes further:
// for 3 stars the star bar gets 3, and so do the daily missions that count stars.
void MissionManager::OnStageMissionClaimed(const MissionTableData& row)
{
    PlaySound(SFXType::SFX_Mission_Complete);
    _stageProgressMissionGroup.TryProgressMissionCountAndGetTotal(STAGE_TOP_MISSION, 0, 1);
    if (row.RewardType == int(GoodsType::StarRating)) {
        _stageProgressMissionGroup.TryProgressMissionCountAndGetTotal(STAGE_MISSION, 0, row.RewardValue.ToInt());
        _dailyMissionGroup.TryProgressMissionCountAndGetTotal(STAGE_MISSION, 0, row.RewardValue.ToInt());
    }
    // Sent after the counting, so that listeners find the top mission and the star bar already
    // moved on.
    onCompleteStageMission(row.ConditionType, row.ConditionValue);
    FirebaseManager::LogEvent("mission_complete", {{"mission_index", std::to_string(row.Index)},
                                                   {"stage_index", std::to_string(StageIndex())}});
}

void MissionManager::InitStageMission()
{
    _stageProgressMissionGroup = MissionGroup(std::string(StageProgressMissionGroupName));
    _stageMissionGroup = MissionGroup(std::string(StageMissionGroupName));
    // The star bar has to be registered before the top mission, because StageProgressMission and
    // StageTopMission look for them at positions 0 and 1.
    _stageProgressMissionGroup.RegisterMissions(GetTable<StageProgressTable>().GetStageProgress(StageIndex()));

    // What can happen only once is counted from the start, whichever set asks for it.
    for (const MissionTableData& top : GetTable<StageTopMissionTable>().GetStageMission(StageIndex())) {
        _stageProgressMissionGroup.RegisterMission(top);
        for (const MissionTableData& row : GetTable<StageMissionTable>().GetCategoryMission(top.Index)) {
            // Such missions are registered here for all sets of the stage, not just for the
            // current one. RegistrationStageGroupMission skips them later and only looks them up.
            if (IsNonNormalTypeMission(row.ConditionType)) {
                _stageMissionGroup.RegisterMission(row, true);
            }
        }
    }
    RegistrationStageGroupMission();
}

// This wipes but builds nothing; InitStageMission has to follow before the stage has missions
// again.
void MissionManager::ResetStageMission()
{
    if (const Ref<MissionManager> manager = Instance()) {
        manager->_stageProgressMissionGroup.ResetMissionGroup();
        manager->_stageMissionGroup.ResetMissionGroup();
    }
}

int MissionManager::GetCurrentTopMissionCategoryNumber() const
{
    const MissionPtr top = _stageProgressMissionGroup.GetMission({MissionConditionType::STAGE_TOP_MISSION_ACC, 0});
    return top ? top->MissionData().Index : 0;
}

MissionPtr MissionManager::FindStageMission(int index)
{
    if (const Ref<MissionManager> manager = Instance()) {
        for (const MissionPtr& mission : manager->_currentStageMissionList) {
            if (mission->MissionData().Index == index) {
                return mission;
            }
        }
    }
    return nullptr;
}

// Builds the set that belongs to the top mission's current row, so the top mission must be
// registered, and moved on to its next step, before this is called.
void MissionManager::RegistrationStageGroupMission()
{
    _currentStageMissionList.clear();
    const int category = GetCurrentTopMissionCategoryNumber();
    // Without a top mission the list stays empty, and listeners are not told.
    if (category <= 0) {
        return;
    }
    const std::span<const MissionTableData> rows = GetTable<StageMissionTable>().GetCategoryMission(category);
    for (const MissionTableData& row : rows) {
        if (!IsNonNormalTypeMission(row.ConditionType)) {
            _stageMissionGroup.RegisterMission(row, true);
        }
        // The lookup serves both the missions registered just now and those that InitStageMission
        // registered. It may find nothing; the cast below then gives null as well, and the list
        // gets no entry.
        const MissionPtr mission = _stageMissionGroup.GetMission(MissionKeyOf(row));
        // A chain with a held step is loaded at its first one, and would pay the held step again.
        if (auto* steps = dynamic_cast<StageStepMission*>(mission.get())) {
            steps->SetMissionData(row.ConditionCount);
        }
        if (mission) {
            _currentStageMissionList.push_back(mission);
        }
    }
    // Needs the finished list, whose completed missions it counts, and runs before the signal so
    // that listeners see counts that agree.
    SynchronizeTopMission();
    // The first row decides for the whole set: an Index of 10 brings no advertisement, 11 does.
    if (!rows.empty() && rows.front().Index > LastMissionWithoutAds) {
        TEMP_AD::RunInterstitialADProcess(false);
    }
    onUpdateStageMissionList();
}

// Makes the top mission agree with the set's finished missions, as it may not after the tables have changed.
void MissionManager::SynchronizeTopMission()
{
    // Not null here: the only caller has already left if there is no top mission.
    const MissionPtr top = _stageProgressMissionGroup.GetMission({MissionConditionType::STAGE_TOP_MISSION_ACC, 0});
    // The top mission counts through the whole stage, so this takes out the share of the current
    // set. With sets of 5, a count of 12 and a target of 15, it is 12 - 15 + 5 = 2. If 3 missions
    // of the set are complete, 1 is missing.
    const int64_t counted = top->Count() - top->GetTargetCount() + GameConfig::StageMissionCount;
    const int missing =
        int(std::ranges::count(_currentStageMissionList, MissionState::Complete, &Mission::State) - counted);
    _stageProgressMissionGroup.TryProgressMissionCountAndGetTotal(STAGE_TOP_MISSION, 0, missing);
    if (missing > 0 && !_currentStageMissionList.empty()) {
        const int stars = _currentStageMissionList.front()->MissionData().RewardValue.ToInt();
        _stageProgressMissionGroup.TryProgressMissionCountAndGetTotal(STAGE_MISSION, 0, stars);
    }
}

void MissionManager::InitPeriodicMission()
{
    _isInitPeriodicMission = true;
    UserTimeData& time = UserData::Instance().userTimeData;
    const bool isNewWeek = time.IsWeeklyChanged();
    // A new week counts as a new day too, so the daily missions start over together with the
    // weekly ones.
    const bool isNewDay = isNewWeek || time.IsDayChanged();
    InitWeeklyMission(isNewWeek);
    InitDailyMission(isNewDay);
}

// Week and day are handled one after the other, so a check that finds both over sends the signal
// twice. Listeners must bear being called again.
void MissionManager::CheckPeriodicMission()
{
    if (!_isInitPeriodicMission) {
        return;
    }
    UserTimeData& time = UserData::Instance().userTimeData;
    if (time.IsWeeklyChanged()) {
        InitWeeklyMission(true);
        onInitPeriodicMission();
    }
    if (time.IsDayChanged()) {
        InitDailyMission(true);
        onInitPeriodicMission();
    }
}

void MissionManager::OnApplicationPause(bool isPaused)
{
    // The day or week may have ended while the game was in the background, so the check is made on
    // the return.
    if (!isPaused) {
        CheckPeriodicMission();
    }
}

void MissionManager::InitWeeklyMission(bool isReset)
{
    _weeklyProgressMissionGroup = MakePeriodicGroup<WeeklyProgressTable>("WeeklyProgressMission", isReset);
}

// The bar and the missions that pay into it share one flag, so points and missions start over
// together.
void MissionManager::InitDailyMission(bool isReset)
{
    _dailyProgressMissionGroup = MakePeriodicGroup<DailyProgressTable>("DailyProgressMission", isReset);
    _dailyMissionGroup = MakePeriodicGroup<DailyMissionTable>("DailyMission", isReset);
}

std::shared_ptr<LineMission> MissionManager::StageProgressMission() const
{
    return MissionAt<LineMission>(_stageProgressMissionGroup, 0);
}

std::shared_ptr<StepMission> MissionManager::StageTopMission() const
{
    return MissionAt<StepMission>(_stageProgressMissionGroup, 1);
}

std::shared_ptr<LineMission> MissionManager::DailyProgressMission() const
{
    return MissionAt<LineMission>(_dailyProgressMissionGroup, 0);
}

std::shared_ptr<LineMission> MissionManager::WeeklyProgressMission() const
{
    return MissionAt<LineMission>(_weeklyProgressMissionGroup, 0);
}

} // namespace fizz
