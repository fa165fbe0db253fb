#pragma once

#include "Game/Core/SceneSingleton.h"
#include "Game/Mission/CompositeMission.h"
#include "Game/Mission/MissionGroup.h"
#include "Game/Table/Enums.h"

namespace fizz {

// The hub of the missions. The game reports to it, and the screens claim through it.
//
// A stage has sets of five missions, one set at a time. A claimed mission pays stars, which fill the star bar, and
// counts for the top mission, whose steps are the sets: claiming a step brings the next set, and the last ends the
// stage. A claimed daily mission pays points, which fill the daily and the weekly bar.
class MissionManager : public SceneSingleton<MissionManager> {
public:
    static void InitManager();

    Signal<> onUpdateStageMissionList; // The current set has been built or renewed.
    Signal<> onInitPeriodicMission;    // A new day or week has replaced its missions.
    Signal<MissionConditionType, int> onCompleteStageMission;

    // The progress report of the whole game: every running mission of that category and exactly that condition value
    // adds the amount.
    static void CountMission(MissionCategoryType category, int conditionValue, int addConditionCount);

    // Claims a reward, whose icons fly from `origin`; nothing happens unless it is there to be claimed. `index` names
    // the point of a bar; any other mission pays its current row.
    void GetMissionReward(MissionPtr mission, const Node& origin, int index = 0);
    // Brings a mission of the stage to its target.
    void SetMissionReward(Mission& mission) { _stageMissionGroup.SetMissionReward(mission); }

    // The stage's missions are built from their records at every load; a change of stage first wipes those.
    void InitStageMission();
    static void ResetStageMission();

    // The current set in table order, and its id: the Index of the top mission's current row, or 0.
    const std::vector<MissionPtr>& CurrentStageMissionList() const { return _currentStageMissionList; }
    int GetCurrentTopMissionCategoryNumber() const;
    // The mission of the current set whose row has that Index, or null.
    static MissionPtr FindStageMission(int index);

    // The daily and weekly missions: built at every stage load, and renewed when a check finds their time over.
    void InitPeriodicMission();
    void CheckPeriodicMission();

    // Each is null when its table has no rows.
    std::shared_ptr<LineMission> StageProgressMission() const; // The star bar.
    std::shared_ptr<StepMission> StageTopMission() const;
    std::shared_ptr<LineMission> DailyProgressMission() const;
    std::shared_ptr<LineMission> WeeklyProgressMission() const;

    const MissionGroup& StageProgressMissionGroup() const { return _stageProgressMissionGroup; }
    const MissionGroup& StageMissionGroup() const { return _stageMissionGroup; }
    const MissionGroup& DailyMissionGroup() const { return _dailyMissionGroup; }

private:
    void OnApplicationPause(bool isPaused) override;

    void DropGroups();
    void InitWeeklyMission(bool isReset);
    void InitDailyMission(bool isReset);
    void RegistrationStageGroupMission();
    void SynchronizeTopMission();

    bool Claim(Mission& mission, const Node& origin, int index);
    void OnStageMissionClaimed(const MissionTableData& row);

    MissionGroup _stageProgressMissionGroup; // The star bar and the top mission.
    MissionGroup _stageMissionGroup;
    MissionGroup _weeklyProgressMissionGroup;
    MissionGroup _dailyProgressMissionGroup;
    MissionGroup _dailyMissionGroup;
    std::vector<MissionPtr> _currentStageMissionList;
    bool _isInitPeriodicMission = false;
};

} // namespace fizz
