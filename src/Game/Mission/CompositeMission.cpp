/*
 * Implements missions that hold several rows, either as one bar with points or as a chain of
 * steps. Rows are added one at a time, and each addition lets the current index catch up with the
 * saved count and flags before the state is worked out again. Later, counts raise signals and
 * claims pay a row, after which the kinds differ in when they move on.
 */
#include "Game/Mission/CompositeMission.h"

#include "Game/UserData/MissionSaveData.h"

#include <ranges>

namespace fizz {

// One step for each added row is enough, because rows come with rising counts. With a count of 25
// and rows of 10, 20 and 30, adding 20 moves to index 1 and adding 30 to index 2. The row is
// stored first so that the new index exists.
void CompositeMission::AddMissionData(const MissionTableData& row)
{
    _rows.push_back(row);
    if (HasPassedCurrentRow()) {
        ++_index;
    }
}

// The base constructor judges the state by the count, but a bar is complete only by its claimed
// flags, so the state is set again here.
LineMission::LineMission(MissionTableData row, std::shared_ptr<MissionSaveData> record)
    : CompositeMission(std::move(row), std::move(record))
{
    RestoreState();
}

// In whole numbers, so that a point is reached at exactly its count.
RewardButtonState LineMission::GetRewardState(int index) const
{
    if (IsMissionComplete(index)) {
        return RewardButtonState::Complete;
    }
    const bool isPoint = index >= 0 && index < std::ssize(_rows);
    // RewardPosition is a percentage of the bar: with a target of 200, position 25 is reached at
    // 50, since 5000 >= 5000, and not at 49.
    const bool isReached =
        isPoint && (IsTargetReached() || _count * 100 >= _rows[size_t(index)].RewardPosition * GetTargetCount());
    return isReached ? RewardButtonState::Reward : RewardButtonState::Progress;
}

void LineMission::AddMissionData(const MissionTableData& row)
{
    CompositeMission::AddMissionData(row);
    RestoreState();
}

int64_t LineMission::AddCount(int add)
{
    _count += add;
    if (HasPassedCurrentRow()) {
        _index += IsLastMission() ? 0 : 1;
        onGetReward(_index);
    }
    onChangeCount(_count);
    return _count;
}

void LineMission::GetReward(const Node& origin, int index)
{
    Pay(origin, index);
    onChangeCount(_count);
    if (IsAllMissionComplete()) {
        Complete();
    }
}

bool LineMission::IsAllMissionComplete() const
{
    return std::ranges::all_of(std::views::iota(0, int(_rows.size())),
                               [this](int index) { return IsMissionComplete(index); });
}

void LineMission::RestoreState()
{
    _state = IsAllMissionComplete() ? MissionState::Complete : MissionState::Progress;
}

void SteppedMission::AddMissionData(const MissionTableData& row)
{
    CompositeMission::AddMissionData(row);
    RecomputeState();
}

// The count runs on past the target, since later steps use it too. The state check makes the
// reward signal fire once for a step, not again for each further report.
int64_t SteppedMission::AddCount(int add)
{
    _count += add;
    if (IsTargetReached() && _state == MissionState::Progress) {
        _state = MissionState::Reward;
        onGetReward(_index);
    }
    onChangeCount(_count);
    return _count;
}

void SteppedMission::SetMissionData(int conditionCount)
{
    // The binary search relies on the rising counts. For rows of 10, 20 and 30, a count of 15
    // selects index 1, and 35 changes nothing.
    const auto step = std::ranges::lower_bound(_rows, conditionCount, {}, &MissionTableData::ConditionCount);
    if (step != _rows.end()) {
        _index = int(step - _rows.begin());
        RecomputeState();
    }
}

void SteppedMission::MoveOn()
{
    if (IsLastMission()) {
        return Complete();
    }
    ++_index;
    // The kept count may already satisfy the new step, which is then claimable at once.
    RecomputeState();
}

void StepMission::GetReward(const Node& origin, int index)
{
    Pay(origin, index);
    MoveOn();
    onChangeCount(_count);
}

void StageStepMission::GetReward(const Node& origin, int index)
{
    Pay(origin, index);
    // The index stays on the claimed row until EndContinueMission. Only the last step signals
    // completion, as the chain goes on after the others.
    _state = MissionState::Complete;
    if (IsLastMission()) {
        onCompleteMission();
    }
    onChangeCount(_count);
}

bool StageStepMission::HasPassedCurrentRow() const
{
    // A hold at or beyond the current index keeps a restored mission on its claimed row. At index
    // 2, a holdIndex of 2 or 3 stays and 1 lets it pass.
    return SteppedMission::HasPassedCurrentRow() && _record->holdIndex < _index;
}

} // namespace fizz
