/*
 * Answers questions about stages and their rewards by filtering the groups that the tables built
 * when they loaded. A stage without rows has an empty group, so counts come out as 0, lists as
 * empty and single rewards as the zero row.
 */
#include "Game/Table/StageTables.h"

namespace fizz {

int StageTable::GetStageCostFacilityCount(int stageIndex) const
{
    return int(std::ranges::count_if(Group(stageIndex), [](const Row& step) { return step.UnlockCost > 0; }));
}

int MapThemaTable::GetStageCount(int stageIndex) const
{
    // With a MaxStageCount of 10 for theme 1, stage 203 gives 3 + 10 = 13. Themes numbered below 1
    // add nothing.
    int count = StageNumberOf(stageIndex);
    for (const int thema : GetKeys()) {
        if (thema >= 1 && thema < ThemaOf(stageIndex)) {
            count += GetData(thema).MaxStageCount;
        }
    }
    return count;
}

std::vector<StageRewardTableData> StageRewardTable::GetStageProgressRewards(int stage) const
{
    std::vector<Row> rewards;
    std::ranges::copy_if(Group(stage), std::back_inserter(rewards),
                         [](const Row& reward) { return reward.Condition == StageRewardCondition::Progress; });
    return rewards;
}

const StageRewardTableData& StageRewardTable::GetStageFacilityReward(int stage) const
{
    return FirstReward(stage, StageRewardCondition::AllFacilities);
}

const StageRewardTableData& StageRewardTable::GetStageProductReward(int stage) const
{
    return FirstReward(stage, StageRewardCondition::AllProducts);
}

std::vector<int> StageRewardTable::GetStageRewards(int stage) const
{
    std::vector<int> ids;
    std::ranges::transform(Group(stage), std::back_inserter(ids), &Row::Index);
    return ids;
}

// A missing reward shows as Condition 0, which no StageRewardCondition uses. The reference into a
// group lasts only until the table is loaded again.
const StageRewardTableData& StageRewardTable::FirstReward(int stage, int condition) const
{
    return FindRow(Group(stage), &Row::Condition, condition);
}

} // namespace fizz
