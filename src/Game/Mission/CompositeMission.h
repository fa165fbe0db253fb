#pragma once

#include "Game/Mission/Mission.h"

// The missions of several rows, all of one key and with rising counts.
namespace fizz {

// Its current row is the first that has not been passed, or else the last.
class CompositeMission : public Mission {
public:
    using Mission::Mission;

    void AddMissionData(const MissionTableData& row) override;

protected:
    virtual bool HasPassedCurrentRow() const { return _count >= MissionData().ConditionCount; }
};

// A bar with a reward point for each row. It is in progress until every point has been claimed, in any order.
class LineMission final : public CompositeMission {
public:
    LineMission(MissionTableData row, std::shared_ptr<MissionSaveData> record);

    int64_t GetTargetCount() const override { return _rows.back().ConditionCount; }
    RewardButtonState GetRewardState(int index) const override;

    void AddMissionData(const MissionTableData& row) override;
    int64_t AddCount(int add) override;
    int ClaimedIndex(int index) const override { return index; }
    void GetReward(const Node& origin, int index) override;

private:
    bool IsAllMissionComplete() const;
    void RestoreState();
};

// A chain of steps that are claimed in turn. It counts in every state.
class SteppedMission : public CompositeMission {
public:
    using CompositeMission::CompositeMission;

    void AddMissionData(const MissionTableData& row) override;
    bool IsCounting() const override { return true; }
    int64_t AddCount(int add) override;

    // Goes to the first step that asks for at least that count, if there is one.
    void SetMissionData(int conditionCount);

protected:
    bool HasPassedCurrentRow() const override { return IsTargetReached() && IsMissionComplete(_index); }
    // To the next step; after the last, the mission is complete.
    void MoveOn();
};

// A claim leads straight to the next step. A stage's top mission is one.
class StepMission final : public SteppedMission {
public:
    using SteppedMission::SteppedMission;

    void GetReward(const Node& origin, int index) override;
};

// Each step belongs to another set of the stage's missions, so a claimed one is held until its set ends.
class StageStepMission final : public SteppedMission {
public:
    using SteppedMission::SteppedMission;

    void GetReward(const Node& origin, int index) override;
    void EndContinueMission() { MoveOn(); }

private:
    bool HasPassedCurrentRow() const override;
};

} // namespace fizz
