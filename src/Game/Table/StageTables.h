#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/Table/Table.h"

// The stages and the themes that group them.
namespace fizz {

// A stage's id is its theme's number times 100 plus its number within the theme; both count from 1.
constexpr int StageId(int thema, int number)
{
    return thema * 100 + number;
}

constexpr int ThemaOf(int stageId)
{
    return stageId / 100;
}

constexpr int StageNumberOf(int stageId)
{
    return stageId % 100;
}

// The values of a step's ContentType. Any other is a plain facility.
namespace StepContent {
inline constexpr int Product = 2;
inline constexpr int ObjectUpgrade = 3;
inline constexpr int Staff = 4;
inline constexpr int NextStage = 6;
} // namespace StepContent

// One purchase of a stage.
struct StageTableData {
    int Stage = 0;
    int Level = 0;       // From 1; also the place of its facility in the stage's template.
    int ContentType = 0; // A StepContent.
    int ValueId1 = 0;    // The product, NPC or facility that the step is about.
    int ValueId2 = 0;
    int UnlockLevel = 0;    // The step whose purchase offers this one; 0 from the start.
    int UnlockUICamera = 0; // From 1 on, the camera visits the step first.
    BigInt UnlockCost;      // A step that costs 0 is bought as soon as it is offered.
    int RewardType = 0;
    int RewardValue = 0;
    int StaffValue = 0;
    int FacilityValue = 0;

    KeyPair GetKey() const { return {Stage, Level}; }
};

class StageTable : public GroupedTable<StageTableData, &StageTableData::Stage, KeyPair> {
public:
    // Level L stands at position L - 1.
    std::span<const Row> GetStageData(int stageIndex) const { return Group(stageIndex); }

    // How many of the stage's steps have a price.
    int GetStageCostFacilityCount(int stageIndex) const;

    // How many stages have steps.
    int MaxLevel() const { return int(GroupKeys().size()); }
};

// The look of a stage.
struct StageTypeTableData {
    int Index = 0;       // The stage id.
    std::string Concept; // The folder of its template and its machines.
    std::string Color;   // Hexadecimal, without "#".
    std::string Icon;    // In the world-map atlas.
    std::string BGM;
};

class StageTypeTable : public Table<StageTypeTableData> {};

// An entry of the stage list.
struct StageListTableData {
    static constexpr bool HasTypedColumnNames = true;

    int Index = 0; // The stage id.
    int ThemaIndex = 0;
    int StageTitle = 0;
    std::string StageTableIndex;
    std::string StageIcon;   // In the world-map atlas.
    int StageRewardType = 0; // 0 an item, 1 a costume.
    int StageRewardID = 0;
    int StageRewardValue = 0;
};

class StageListTable : public GroupedTable<StageListTableData, &StageListTableData::ThemaIndex> {
public:
    std::span<const Row> GetStageListData(int themaIndex) const { return Group(themaIndex); }
};

// A theme. Theme t stands at position t - 1.
struct MapThemaTableData {
    static constexpr bool HasTypedColumnNames = true;

    int ThemaIndex = 0;
    int ThemaTitle = 0; // A text id.
    int MaxStageCount = 0;
    std::string ThemaBannerImg; // In the world-map atlas.
    int ThemaEventScene = 0;
    float ProductUpgradeCost = 0; // The factor on the prices of upgrades.
    float StageManagementUpgradeCost = 0;
    int TrashChance = 0; // The percentage of customers who drop trash.
    int TrashCount = 0;  // The most trash that lies about at once.

    int GetKey() const { return ThemaIndex; }
};

class MapThemaTable : public Table<MapThemaTableData> {
public:
    // A stage's running number over all themes.
    int GetStageCount(int stageIndex) const;

    float GetProductUpgradeCost(int themaIndex) const { return GetData(themaIndex).ProductUpgradeCost; }
    float GetStageManagementUpgradeCost(int themaIndex) const { return GetData(themaIndex).StageManagementUpgradeCost; }
    int GetTrashChance(int themaIndex) const { return GetData(themaIndex).TrashChance; }
    int GetTrashCount(int themaIndex) const { return GetData(themaIndex).TrashCount; }
};

// The values of a stage reward's Condition.
namespace StageRewardCondition {
inline constexpr int Progress = 1;
inline constexpr int AllFacilities = 2;
inline constexpr int AllProducts = 3;
} // namespace StageRewardCondition

struct StageRewardTableData {
    int Index = 0;
    int Stage = 0;
    int Condition = 0; // A StageRewardCondition.
    int ConValue = 0;  // A progress reward's place on the gauge, in percent.
    int RewardId1 = 0;
    int RewardValue1 = 0;
    int RewardId2 = 0; // 0 for none.
    int RewardValue2 = 0;
};

class StageRewardTable : public GroupedTable<StageRewardTableData, &StageRewardTableData::Stage> {
public:
    std::vector<Row> GetStageProgressRewards(int stage) const;
    const Row& GetStageFacilityReward(int stage) const;
    const Row& GetStageProductReward(int stage) const;

    // The ids of all the stage's rewards.
    std::vector<int> GetStageRewards(int stage) const;

private:
    const Row& FirstReward(int stage, int condition) const;
};

struct FacilityTableData {
    int Index = 0;
    int FacilityType = 0;
    std::string Prefab; // The key of a template.
};

class FacilityTable : public Table<FacilityTableData> {};

struct StageHireStaffTableData {
    int Index = 0;
    int Stage = 0;
    int StaffValue = 0;
};

class StageHireStaffTable : public Table<StageHireStaffTableData> {};

} // namespace fizz
