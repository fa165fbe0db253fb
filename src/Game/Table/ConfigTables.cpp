/*
 * Looks up a text column by language, and start offers by country through the country's group.
 */
#include "Game/Table/ConfigTables.h"

namespace fizz {

std::string StringTableData::* StringTableData::ColumnOf(Language language)
{
    using Row = StringTableData;

    // In the order of the enumeration.
    static constexpr std::string Row::* Columns[] = {
        &Row::String_En,    &Row::String_Ko,    &Row::String_Ja,    &Row::String_DE, &Row::String_ES,
        &Row::String_Fr,    &Row::String_ID,    &Row::String_pt_PT, &Row::String_th, &Row::String_vi,
        &Row::String_zh_CN, &Row::String_zh_TW, &Row::String_Ru};
    // None is 0 and has no column, so _String_En (1) takes position 0 and _String_ru (13) position
    // 12.
    return language >= Language::_String_En && language <= Language::_String_ru ? Columns[int(language) - 1] : nullptr;
}

int LangControlTable::GetGroup(std::string_view country) const
{
    const std::span<const Row> rows = DataList();
    // The first row whose text equals the country exactly wins; "us" does not find "US".
    const auto found = std::ranges::find(rows, country, &Row::Language);
    return found != rows.end() ? found->Group : DefaultCountryGroup;
}

std::span<const StartPopupTableData> StartPopupTable::GetStartPopupData(int countryGroup) const
{
    return Group(GroupSize(countryGroup) > 0 ? countryGroup : DefaultCountryGroup);
}

} // namespace fizz
