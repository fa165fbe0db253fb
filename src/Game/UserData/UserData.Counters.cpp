/*
 * Keeps the player's small keyed records, such as button states, counters, one-time markers and
 * mission groups. Each change saves just the collection that it touched.
 */
#include "Game/UserData/UserData.h"

#include "Game/Table/ConfigTables.h"
#include "Game/UserData/SavedFields.h"

namespace fizz {

int UserData::GetButtonShowState(IdOf<ButtonType> button)
{
    // A button not seen before is entered as Hidden, but that entry is not saved by this call.
    return _userButtonShowData.try_emplace(button.value, ShowButtonState::Hidden).first->second;
}

void UserData::SetButtonShowState(IdOf<ButtonType> button, int state)
{
    _userButtonShowData[button] = state;
    Save(_userButtonShowData);
}

void UserData::SetADSHireTime(int hireKey, int seconds)
{
    _userADSHireTimeData[hireKey] = seconds;
    Save(_userADSHireTimeData);
}

void UserData::AddUserInteractionCount(int key, int count)
{
    // Stops at the limit of int instead of wrapping round to a negative count.
    _userInteractionCountData[key] = SaturatingAdd(GetUserInteractionCount(key), count);
    Save(_userInteractionCountData);
}

void UserData::AddInhouseReward(int key)
{
    _userInhouseRewardData[key] = true;
    Save(_userInhouseRewardData);
}

bool UserData::HasSimpleLogData(std::string_view marker) const
{
    return Contains(_userSimpleLogData, marker);
}

void UserData::SetSimpleLogData(std::string_view marker)
{
    if (!HasSimpleLogData(marker)) {
        _userSimpleLogData.emplace_back(marker);
        Save(_userSimpleLogData);
    }
}

int UserData::AddLogCount(LogCountType type)
{
    // A new type starts at 0, so its first call returns 1.
    const int count = ++_userLogCount[type];
    Save(_userLogCount);
    return count;
}

std::shared_ptr<MissionSaveTable> UserData::LoadMissionGroupData(const std::string& groupName)
{
    // An unknown group gives a new empty table that the record does not hold yet; it is kept only
    // once SaveMissionGroupData is called with it.
    const auto table = ValueOr(_userMissionGroupData, groupName, std::make_shared<MissionSaveTable>());
    for (const auto& [key, record] : *table) {
        record->Load();
    }
    return table;
}

void UserData::SaveMissionGroupData(const std::string& groupName, std::shared_ptr<MissionSaveTable> table)
{
    _userMissionGroupData[groupName] = std::move(table);
    Save(_userMissionGroupData);
}

} // namespace fizz
