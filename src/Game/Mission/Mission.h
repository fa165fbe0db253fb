#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Table/MissionConditions.h"
#include "Game/Table/MissionTables.h"

#include <memory>

namespace fizz {

class Node;
struct MissionSaveData;

// What tells the missions of a group apart: the condition, and the value that a report must carry.
using MissionKey = std::pair<MissionConditionType, int>;

inline MissionKey MissionKeyOf(const MissionTableData& row)
{
    return {row.ConditionType, row.ConditionValue};
}

// A goal of one row and one reward, and the base of those that have several. Missions are shared: a screen may still
// hold one that its group has dropped. Screens only read them; counting and claiming go through the MissionManager.
class Mission {
public:
    Mission(MissionTableData row, std::shared_ptr<MissionSaveData> record);
    virtual ~Mission() = default;

    Signal<int64_t> onChangeCount;
    Signal<int> onGetReward; // A reward has come within reach; with the index of the current row.
    Signal<> onCompleteMission;

    // The rows, and the one that is being worked on.
    std::span<const MissionTableData> MissionDataList() const { return _rows; }
    int MissionDataIndex() const { return _index; }
    const MissionTableData& MissionData() const { return _rows[size_t(_index)]; }
    bool IsLastMission() const { return _index + 1 == std::ssize(_rows); }

    MissionKey Key() const { return MissionKeyOf(MissionData()); }
    MissionCategoryType Category() const { return GetMissionCategoryType(MissionData().ConditionType); }

    MissionState State() const { return _state; }
    int64_t Count() const { return _count; }
    virtual int64_t GetTargetCount() const { return MissionData().ConditionCount; }
    float Progress() const; // From 0 to 1.

    // Whether a row's reward has been claimed; and whether it is still to be earned, can be claimed now, or is gone.
    bool IsMissionComplete(int index) const;
    virtual RewardButtonState GetRewardState(int index) const;

    // The rest is for the group, which keeps the record in step.

    // A further row of the same key. A plain mission keeps its first.
    virtual void AddMissionData(const MissionTableData&) {}

    virtual bool IsCounting() const { return _state == MissionState::Progress; }
    // Returns the new count.
    virtual int64_t AddCount(int add);

    // The row that a claim of that index is about.
    virtual int ClaimedIndex(int /*index*/) const { return _index; }
    // Pays a row whose reward state is Reward. Its icons fly from `origin`.
    virtual void GetReward(const Node& origin, int index);

protected:
    bool IsTargetReached() const { return _count >= GetTargetCount(); }
    // The state that follows from the count and the current row's flag.
    void RecomputeState();
    void Pay(const Node& origin, int index);
    void Complete();

    std::vector<MissionTableData> _rows;
    int _index = 0;
    int64_t _count;
    MissionState _state = MissionState::Progress;
    std::shared_ptr<MissionSaveData> _record;
};

using MissionPtr = std::shared_ptr<Mission>;

} // namespace fizz
