/*
 * Keeps the saved records of one group in a table keyed by text, and hands the whole table back to
 * the player's data after each change. The records are shared with the missions made from them, so
 * a flag set here is seen there at once. A change to a key without a record does nothing and saves
 * nothing.
 */
#include "Game/Mission/MissionGroupData.h"

#include "Engine/Base/Parse.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// Takes a key apart again: "PRODUCT_SELL-0" gives a condition name and a value. A key that does
// not split in two or names no known condition is not Normal, so a reset keeps it.
bool IsNormalKey(std::string_view key)
{
    const std::vector<std::string_view> parts = Split(key, '-');
    const auto condition = parts.size() == 2 ? ParseEnum<MissionConditionType>(parts[0]) : std::nullopt;
    return condition && MissionTypeHelper::GetMissionType(*condition) == MissionType::Normal;
}

} // namespace

// _name is declared before _records, so it is already filled when the load reads it.
MissionGroupData::MissionGroupData(std::string name)
    : _name(std::move(name)), _records(UserData::Instance().LoadMissionGroupData(_name))
{
}

std::string MissionGroupData::GetKey(MissionKey key)
{
    return fmt::format("{}-{}", ToString(key.first), key.second);
}

std::shared_ptr<MissionSaveData> MissionGroupData::GetMissionSaveData(MissionKey key) const
{
    const auto found = _records->find(GetKey(key));
    return found != _records->end() ? found->second : nullptr;
}

bool MissionGroupData::IsCompleteMission(MissionKey key) const
{
    const auto record = GetMissionSaveData(key);
    return record && record->IsAllCompleteMission();
}

bool MissionGroupData::IsGetRewarded(MissionKey key, int missionIndex) const
{
    const auto record = GetMissionSaveData(key);
    return record && record->count > missionIndex && record->IsMissionComplete(missionIndex - 1);
}

std::shared_ptr<MissionSaveData> MissionGroupData::SetMissionData(MissionKey key)
{
    // This is a reference into the table, so filling a new, null entry stores the record as well.
    std::shared_ptr<MissionSaveData>& record = (*_records)[GetKey(key)];
    if (!record) {
        record = std::make_shared<MissionSaveData>();
    }
    // A loaded record already has the flags of its rows, and further ones would not match them.
    if (!record->isLoaded) {
        record->AddCompleteData();
    }
    SaveMissionData();
    return record;
}

void MissionGroupData::AddMissionCount(MissionKey key, int count)
{
    if (const auto record = GetMissionSaveData(key)) {
        record->AddMissionCount(count);
        SaveMissionData();
    }
}

void MissionGroupData::CompleteMission(MissionKey key, int missionIndex)
{
    if (const auto record = GetMissionSaveData(key)) {
        // Flags count from 0 and missionIndex from 1: for 3, flag 2 is set and 3 is held.
        record->SafeCompleteMission(missionIndex - 1);
        record->Hold(missionIndex);
        SaveMissionData();
    }
}

void MissionGroupData::ProgressMission(MissionKey key)
{
    if (const auto record = GetMissionSaveData(key)) {
        record->Progress();
        SaveMissionData();
    }
}

void MissionGroupData::ResetAllMissionData()
{
    _records->clear();
    SaveMissionData();
}

void MissionGroupData::ResetNonAccMissionData()
{
    for (auto entry = _records->begin(); entry != _records->end();) {
        // Erasing returns the next entry, as the erased iterator can no longer be advanced.
        entry = IsNormalKey(entry->first) ? _records->erase(entry) : std::next(entry);
    }
    SaveMissionData();
}

void MissionGroupData::SaveMissionData()
{
    UserData::Instance().SaveMissionGroupData(_name, _records);
}

} // namespace fizz
