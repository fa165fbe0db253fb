#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/Table/Enums/Mission.h"
#include "Game/Table/Table.h"

// The missions: six tables of one kind of row.
namespace fizz {

struct MissionTableData {
    int Index = 0;
    int MissionCategory = 0; // The group that it belongs to; each table says what that is.
    MissionConditionType ConditionType{};
    int IsStep = 0;
    MissionGuideType GuideType{}; // Other than None, the later rows of the same condition join its mission.
    int ConditionValue = 0;       // The product, facility, staff or upgrade that is counted.
    int ConditionCount = 0;
    int RewardPosition = 0; // Its place along a progress bar, in percent.
    int RewardType = 0;     // An item id.
    BigInt RewardValue;
    int TitleValue = 0;       // A text id.
    std::string LinkedTarget; // The id that its go-to button leads to; empty or "0" for none.
};

// The missions of the first stage that teach the game, by their Index.
namespace TutorialMission {
inline constexpr int Litter = 1;
inline constexpr int Counter = 2;
inline constexpr int Boat = 4;
} // namespace TutorialMission

using MissionTable = GroupedTable<MissionTableData, &MissionTableData::MissionCategory>;

class CategoryMissionTable : public MissionTable {
public:
    std::span<const Row> GetCategoryMission(int category) const { return Group(category); }
    int GetCategoryMissionCount(int category) const { return GroupSize(category); }
};

class DailyMissionTable : public CategoryMissionTable {
public:
    static constexpr int Category = 1001;
};

// The bars that the points of the daily missions fill.
class DailyProgressTable : public CategoryMissionTable {
public:
    static constexpr int Category = 1;
};

class WeeklyProgressTable : public CategoryMissionTable {
public:
    static constexpr int Category = 1;
};

// The sets of a stage's missions. A set's category is the Index of its row in the top-mission table.
class StageMissionTable : public CategoryMissionTable {};

// The rewards along a stage's bar of stars. The category is the stage id.
class StageProgressTable : public MissionTable {
public:
    std::span<const Row> GetStageProgress(int stageIndex) const { return Group(stageIndex); }
    int GetStageProgressCount(int stageIndex) const { return GroupSize(stageIndex); }
};

// The steps of the mission that ends a stage, one for each set. The category is the stage id.
class StageTopMissionTable : public MissionTable {
public:
    std::span<const Row> GetStageMission(int stageIndex) const { return Group(stageIndex); }
    int GetStageTopMissionCount(int stageIndex) const { return GroupSize(stageIndex); }
    int GetConditionCount(int index) const { return GetData(index).ConditionCount; }
};

} // namespace fizz
