#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/Table/Table.h"

// The buffs and the upgrades that raise them. In a level list it is a row's position that says its level.
namespace fizz {

// The values of a buff's ValueType: how an amount of it is written.
namespace BuffValueType {
inline constexpr int Plain = 0;
inline constexpr int Increase = 1;
inline constexpr int Decrease = 2; // The lists of upgrades write this one as a factor.
} // namespace BuffValueType

struct BuffTableData {
    int Index = 0;     // A BuffType.
    int Name = 0;      // A text id.
    std::string Des;   // A text id, in decimal.
    int ValueType = 0; // A BuffValueType.
    std::string Icon;  // In the UI icon atlas.

    // "+3", "+15%" or "-15%". They differ only in a percentage of 0 or less, which the second writes as "0%".
    std::string GetBuffedString(int value) const;
    std::string GetBuffValueString(int value) const;
};

class BuffTable : public Table<BuffTableData> {};

// A table of buff levels whose lists begin with an all-zero row for level 0, so that level L stands at position L.
template <class Row, int Row::* BuffColumn, int Row::* ValueColumn, class Key = int>
class BuffLevelTable : public Table<Row, Key> {
public:
    void Load() override
    {
        Table<Row, Key>::Load();
        _levels.Clear();
        for (const Row& row : this->DataList()) {
            if (_levels.Of(row.*BuffColumn).empty()) {
                _levels.Add(row.*BuffColumn, {});
            }
            _levels.Add(row.*BuffColumn, row);
        }
    }

    // The buffs that have rows, and the levels of one.
    std::vector<int> GetBuffList() const { return _levels.Keys(); }
    std::span<const Row> GetBuffList(int buffIndex) const { return _levels.Of(buffIndex); }

    // A level past the highest keeps the highest value.
    int GetBuffValue(int buffIndex, int level) const
    {
        const std::span<const Row> levels = GetBuffList(buffIndex);
        return RowAt(levels, std::min(level, int(levels.size()) - 1)).*ValueColumn;
    }

private:
    Groups<int, Row> _levels;
};

// A level of an upgrade of the mart.
struct UpgradeTableData {
    int Index = 0;
    int BuffIndex = 0;
    int Level = 0;
    int Value = 0;   // The buff's value at this level.
    int BuyType = 0; // A goods id.
    BigInt BuyPrice;
};

class UpgradeTable : public BuffLevelTable<UpgradeTableData, &UpgradeTableData::BuffIndex, &UpgradeTableData::Value> {};

// A level of an upgrade that lasts for one stage.
struct UpgradeStageTableData {
    int UpgradeStageType = 0; // The page: 1 the mart, 2 the staff.
    int Level = 0;
    int ValueId1 = 0; // The buff's value at this level.
    int ValueId2 = 0; // The buff.
    int BuyType = 0;  // A goods id.
    BigInt BuyPrice;

    KeyPair GetKey() const { return {ValueId2, Level}; }
};

class UpgradeStageTable : public BuffLevelTable<UpgradeStageTableData, &UpgradeStageTableData::ValueId2,
                                                &UpgradeStageTableData::ValueId1, KeyPair> {
public:
    void Load() override;

    // The buffs of a page.
    std::span<const int> GetTypeBuffList(int type) const { return _pageBuffs.Of(type); }
    int GetTypeCount(int type) const { return type > 0 ? int(GetTypeBuffList(type).size()) : 0; }

private:
    Groups<int, int> _pageBuffs;
};

// A level of a staff member's hire upgrade on one stage.
struct UpgradeStageHireTableData {
    int Stage = 0;
    int StaffValue = 0; // An NPC id.
    int Level = 0;
    int ValueId1 = 0;
    int BuyType = 0; // A goods id.
    BigInt BuyPrice;
};

class UpgradeStageHireTable : public Table<UpgradeStageHireTableData> {
public:
    void Load() override;

    // Position L is the purchase that leads from level L to the next. Of rows with one Level, only the first is there.
    std::span<const Row> GetLevelList(int stage, int staffValue) const;
    std::span<const int> GetStaffList(int stage) const { return _staff.Of(stage); }

    using Table::GetData;
    const Row& GetData(int stage, int staffValue, int level) const;

private:
    std::map<KeyPair, std::vector<Row>> _levels;
    Groups<int, int> _staff;
};

// An upgrade of one stage that is bought once, with money.
struct StageManagementUpgradeTableData {
    int Index = 0;
    int StageIndex = 0;
    int BuffIndex = 0; // Also the text id of its title.
    int BuffValue = 0; // What it adds to the buff.
    int BuyType = 0;
    BigInt BuyPrice;     // Before the theme's factor and the discount.
    int TargetIndex = 0; // The one product or NPC that it acts on; 0 for the whole stage.
};

class StageManagementUpgradeTable
    : public GroupedTable<StageManagementUpgradeTableData, &StageManagementUpgradeTableData::StageIndex> {
public:
    int GetBuffValue(int index) const { return GetData(index).BuffValue; }
    int GetBuffType(int index) const { return GetData(index).BuffIndex; }
    int GetTargetIndex(int index) const { return GetData(index).TargetIndex; }

    std::span<const Row> GetStageManagementUpgradeData(int stageIndex) const { return Group(stageIndex); }
    int GetStageManagementUpgradeDataCount(int stageIndex) const { return GroupSize(stageIndex); }
};

// A level of an upgrade that outlasts the stage.
struct ManagerUpgradeTableData {
    int Index = 0;
    int Level = 0;
    int BuffIndex = 0;
    int BuffValue = 0; // The buff's whole value at this level.
    int BuyType = 0;   // A goods id.
    BigInt BuyPrice;
};

class ManagerUpgradeTable : public GroupedTable<ManagerUpgradeTableData, &ManagerUpgradeTableData::BuffIndex> {
public:
    // Level L stands at position L - 1.
    std::span<const Row> GetBuffLevelList(int buffIndex) const { return Group(buffIndex); }
    // The most that the buff's list gives; 0 without one.
    int GetTopBuffValue(int buffIndex) const;
    std::vector<int> GetBuffIndexList() const { return GroupKeys(); }
};

struct StageUpgradeTableData {
    int Index = 0;
    int Lv = 0;
    int Stack = 0;
    float Speed = 0;
};

class StageUpgradeTable : public Table<StageUpgradeTableData> {};

} // namespace fizz
