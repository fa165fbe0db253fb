#pragma once

#include "Game/Table/Enums/Mission.h"

#include <optional>
#include <vector>

// What a mission's condition decides: the category of the reports that advance it, and how it counts them.
//
//     Normal  counts while its set is the current one, and starts from 0 in every set.
//     Limit   counts from the start of the stage, up to its target.
//     ACC     counts from the start of the stage and never stops; its rows are the steps of one mission.
namespace fizz::MissionTypeHelper {

// Nothing for NONE, and for a number that is no condition.
std::optional<MissionCategoryType> GetCategory(MissionConditionType condition);
std::optional<MissionType> GetMissionType(MissionConditionType condition);

// In the order of their declaration.
std::vector<MissionConditionType> GetOptionTypesByCategory(MissionCategoryType category);
std::vector<MissionConditionType> GetOptionTypesByMissionType(MissionType type);

} // namespace fizz::MissionTypeHelper

namespace fizz {

inline MissionCategoryType GetMissionCategoryType(MissionConditionType condition)
{
    return MissionTypeHelper::GetCategory(condition).value_or(MissionCategoryType::NONE);
}

inline bool IsACCTypeMission(MissionConditionType condition)
{
    return MissionTypeHelper::GetMissionType(condition) == MissionType::ACC;
}

// Whether it outlasts the renewal of a set.
inline bool IsNonNormalTypeMission(MissionConditionType condition)
{
    return MissionTypeHelper::GetMissionType(condition).value_or(MissionType::Normal) != MissionType::Normal;
}

} // namespace fizz
