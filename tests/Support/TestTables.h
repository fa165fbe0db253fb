#pragma once

#include "Game/Table/ConfigTables.h"
#include "Game/Table/StageTables.h"
#include "Game/Table/Tables.h"

// A test's own few rows, in the running engine. Tables that it does not fill are empty, unless it has loaded the
// shipped ones with Tables::Create_Editor().
//
//     test::SetRows<ProductTable>({{.Index = 10111, .Stage = 101}});
//     test::SetSettings({{"Const_Player_Speed", 5}});
namespace fizz::test {

template <class T>
T& EditTable()
{
    if (!Tables::IsCreate()) {
        Tables::Instance() = Tables::MakeEmpty();
    }
    return *Tables::Instance().GetTable<T>();
}

template <class T>
const T& SetRows(std::vector<typename T::Row> rows)
{
    EditTable<T>().SetRows(std::move(rows));
    return GetTable<T>();
}

// Adds these settings, or changes them; the others stay.
inline void SetSettings(std::vector<ConfigTableData> settings)
{
    std::ranges::copy(EditTable<ConfigTable>().DataList(), std::back_inserter(settings));
    SetRows<ConfigTable>(std::move(settings));
}

// Themes of five stages, up to the highest theme of these stages, which are the ones that exist.
inline void SetStages(const std::vector<int>& stageIds)
{
    std::vector<StageTypeTableData> stages;
    int themes = 0;
    for (const int stage : stageIds) {
        stages.push_back({.Index = stage});
        themes = std::max(themes, ThemaOf(stage));
    }
    std::vector<MapThemaTableData> rows;
    for (int theme = 1; theme <= themes; ++theme) {
        rows.push_back({.ThemaIndex = theme, .MaxStageCount = 5});
    }
    SetRows<StageTypeTable>(std::move(stages));
    SetRows<MapThemaTable>(std::move(rows));
}

} // namespace fizz::test
