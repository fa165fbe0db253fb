#include "Game/UserData/UserData.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Store.h"
#include "Game/UserData/GameManager.h"
#include "Game/UserData/SavedFields.h"

namespace fizz {
namespace {

// Written after every load at start-up, and never read by the game.
constexpr std::string_view BackupKey = "UserDataBackup";

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

} // namespace

UserData& UserData::Instance()
{
    return Engine::Get().Shared<UserData>();
}

UserData::UserData() = default;
UserData::~UserData() = default;

// The members of the whole record, in its order: each a Stored collection, or the SavedFields of a sub-record.
void UserData::ForEachRecord(auto&& visit)
{
    visit("_userGoodsData", _userGoodsData);
    visit("_userItemInventoryData", _userItemInventoryData);
    visit("_userMartStageUpgradeData", _userMartStageUpgradeData);
    visit("_userProductMakeTimeUpgradeData", _userProductMakeTimeUpgradeData);
    visit("_userHireNpcUpgradeData", _userHireNpcUpgradeData);
    visit("_userCouponeData", _userCouponeData);
    visit("_userStageManagementUpgradeData", _userStageManagementUpgradeData);
    visit("_userStageManagementIndividualUpgradeData", _userStageManagementIndividualUpgradeData);
    visit("_userButtonShowData", _userButtonShowData);
    visit("_userManagerUpgradeData", _userManagerUpgradeData);
    visit("_userADSHireTimeData", _userADSHireTimeData);
    visit("_userProductJumpUpgradeData", _userProductJumpUpgradeData);
    visit("_userMartStageHireUpgradeData", _userMartStageHireUpgradeData);
    visit("userStageData", userStageData.Fields());
    visit("userCostumeData", userCostumeData.Fields());
    visit("userTimeData", userTimeData.Fields());
    visit("userTutorialData", userTutorialData.Fields());
    visit("userSettingData", userSettingData.Fields());
    visit("userShopData", userShopData.Fields());
    visit("userOtherData", userOtherData.Fields());
    visit("_userInteractionCountData", _userInteractionCountData);
    visit("_userInhouseRewardData", _userInhouseRewardData);
    visit("_userSimpleLogData", _userSimpleLogData);
    visit("_userLogCount", _userLogCount);
    visit("_userMissionGroupData", _userMissionGroupData);
}

void UserData::LoadAllUserData(const Callback<>& done)
{
    ForEachRecord(Overloaded{
        []<class T>(const char*, Stored<T>& collection) { Load(collection); },
        [](const char*, const SavedFields&) {},
    });
    userStageData.LoadStageData();
    userCostumeData.LoadCostumeData();
    userTutorialData.LoadTutorialData();
    userSettingData.LoadSettingData();
    userShopData.LoadShopData();
    userOtherData.LoadOtherData();
    userTimeData.LoadTimeData();

    NotifyAllGoods();
    SetAllBuff();
    userSettingData._onChangeLanguage();
    SaveToJson();

    done();
}

// One flush takes all of it, so that the disk never holds half of one record set and half of another.
void UserData::SaveAllUserData()
{
    ForEachRecord(Overloaded{
        []<class T>(const char*, Stored<T>& collection) { Save(collection); },
        [](const char*, const SavedFields& subRecord) { subRecord.Save(); },
    });
    userStageData.SaveProductCount();
    userCostumeData.SaveCostumeHistory();
    GameManager::ForceSave();
}

void UserData::SaveToJson()
{
    SaveAllUserData();
    GameManager::SavePlayerPrefs(BackupKey, GetAllUserData());
}

void UserData::RemoveUserData()
{
    Engine::Get().store().RemoveAll();
    Engine::Get().RequestQuit();
}

std::string UserData::GetAllUserData()
{
    Json whole;
    ForEachRecord(Overloaded{
        [&]<class T>(const char* name, Stored<T>& collection) { whole.Set(name, ToJson(collection.Contents())); },
        [&](const char* name, const SavedFields& subRecord) { whole.Set(name, subRecord.Write()); },
    });
    return whole.ToString();
}

bool UserData::SetAllUserData(std::string_view text)
{
    Json whole;
    try {
        whole = Json::Parse(text);
        if (!whole["userStageData"].IsObject()) {
            throw JsonError("It has no stage record");
        }
        // A trial on a spare record, so that a fault halfway cannot leave this one half replaced.
        UserData().ReadWhole(whole);
    } catch (const JsonError& error) {
        log::Warning("The copy of the player's record cannot be read: {}", error.what());
        return false;
    }

    ForgetUnsaved();
    ReadWhole(whole);
    userCostumeData.InitCostumeData();
    userSettingData.MendLanguage();
    userShopData.SetDayChangeCallback();
    SetAllBuff();
    NotifyAllGoods();
    return true;
}

void UserData::ReadWhole(const Json& whole)
{
    ForEachRecord(Overloaded{
        [&]<class T>(const char* name, Stored<T>& collection) { collection.Contents() = FromJson<T>(whole[name]); },
        [&](const char* name, const SavedFields& subRecord) { subRecord.Read(whole[name]); },
    });
}

void UserData::ForgetUnsaved()
{
    userStageData = {};
    userCostumeData.newCostumes.clear();
    userTimeData.ForgetUnsaved();
    userShopData.ForgetUnsaved();
    _currentThemaOnlyBuffs.clear();
}

} // namespace fizz
