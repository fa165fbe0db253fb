#include "Game/UserData/UserData.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Store.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Table/CostumeTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/StageTables.h"
#include "Game/UserData/GameManager.h"
#include "Game/UserData/SavedFields.h"

#include <string_view>
#include <utility>

namespace fizz {
namespace {

// Written after every load at start-up, and never read by the game.
constexpr std::string_view BackupKey = "UserDataBackup";

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

struct Place {
    int theme = 0;
    int stage = 0;
};

// A stage of the tables, in its own theme; or no stage at all, before the first one.
bool IsSound(Place place)
{
    if (place.stage == 0) {
        return true;
    }
    const MapThemaTable& themes = GetTable<MapThemaTable>();
    const int number = StageNumberOf(place.stage);
    return themes.Contains(place.theme) && ThemaOf(place.stage) == place.theme && number >= 1 &&
           number <= themes.GetData(place.theme).MaxStageCount && GetTable<StageTypeTable>().Contains(place.stage);
}

// The nearest theme there is, and in it: the first stage for one before the first of a theme, the stage of the same
// number, or else the last one that there is.
Place NearestSound(Place place)
{
    const MapThemaTable& themes = GetTable<MapThemaTable>();
    const int theme = std::clamp(place.theme, 1, std::max(themes.Count(), 1));
    const int last = std::max(themes.GetData(theme).MaxStageCount, 1);
    const int given = StageNumberOf(place.stage);
    int number = place.stage < 1 || given < 1 ? 1 : ThemaOf(place.stage) == theme ? std::min(given, last) : last;
    while (number > 1 && !GetTable<StageTypeTable>().Contains(StageId(theme, number))) {
        --number;
    }
    return {theme, StageId(theme, number)};
}

// A negative amount takes the good copy's, unless that is negative too.
template <class Amount>
void MendAmounts(std::string_view what, IdMap<Amount>& amounts, const IdMap<Amount>& goodCopy)
{
    for (auto entry = amounts.begin(); entry != amounts.end(); ++entry) {
        if (entry->second < 0) {
            const Amount copied = ValueOr(goodCopy, entry->first);
            const Amount mended = copied < 0 ? Amount() : copied;
            log::Warning("The record holds {} of {} {}, which cannot be; it now holds {}", entry->second, what,
                         entry->first, mended);
            entry.value() = mended;
        }
    }
}

// A price level outside the product's price list, the nearest one in it. Whether it mended any.
bool MendProductLevels(IdMap<ProductLevel>& products)
{
    bool isMended = false;
    for (auto entry = products.begin(); entry != products.end(); ++entry) {
        const int level = entry->second.level;
        const ProductTableData& row = GetTable<ProductTable>().GetData(entry->first);
        const int top = GetTable<ProductTable>().Contains(entry->first)
                            ? GetTable<ProductPriceTable>().GetMaxLevel(row.PriceIndex)
                            : -1;
        const int mended = top >= 1 ? std::clamp(level, 1, top) : std::max(level, 1);
        if (mended != level) {
            log::Warning("The record holds product {} at price level {}, which its price list does not have; it is now "
                         "at level {}",
                         entry->first, level, mended);
            entry.value().level = mended;
            isMended = true;
        }
    }
    return isMended;
}

// The highest level of a costume's grade; none for a costume or grade that the tables lack.
int TopLevelOf(int costumeIndex)
{
    const CostumeTableData& row = GetTable<CostumeTable>().GetData(costumeIndex);
    const int rows = GetTable<CostumeUpgradeTable>().TopLevel(row.Grade);
    return GetTable<CostumeTable>().IsCostume(costumeIndex) && rows > 0 ? rows : std::numeric_limits<int>::max();
}

// A level outside the rows of the costume's grade, the nearest one of them, also as the highest that it has reached;
// a slot that wears a costume that is not owned, or one of another slot, empty.
void MendCostumes(UserCostumeData& costumes)
{
    for (auto entry = costumes.costumeInventoryData.begin(); entry != costumes.costumeInventoryData.end(); ++entry) {
        const CostumeUserData& costume = entry->second;
        const int mended = std::clamp(costume.costumeLevel, 1, TopLevelOf(costume.costumeIndex));
        if (mended != costume.costumeLevel) {
            log::Warning("The record holds costume number {} at level {}, which its grade does not have; it is now at "
                         "level {}",
                         costume.idNumber, costume.costumeLevel, mended);
            entry.value().costumeLevel = mended;
        }
    }
    for (auto entry = costumes.costumeHistoryLevelData.begin(); entry != costumes.costumeHistoryLevelData.end();
         ++entry) {
        if (const int top = TopLevelOf(entry->first); entry->second > top) {
            log::Warning("The record holds costume {} as having reached level {}, which its grade does not have; it "
                         "now holds level {}",
                         entry->first, entry->second, top);
            entry.value() = top;
        }
    }
    for (auto slot = costumes.equipedCostumeData.begin(); slot != costumes.equipedCostumeData.end(); ++slot) {
        const int id = slot->second;
        if (id == 0) {
            continue;
        }
        const auto owned = costumes.costumeInventoryData.find(id);
        const bool isOwned = owned != costumes.costumeInventoryData.end();
        if (!isOwned || GetTable<CostumeTable>().GetData(owned->second.costumeIndex).Type != slot->first) {
            log::Warning("The record wears costume number {} in the slot {}, {}; the slot is now empty", id,
                         ToString(slot->first), isOwned ? "which is not its slot" : "but does not own it");
            slot.value() = 0;
        }
    }
}

// Drops an offer of a group that the tables do not have, or one that begins later than now. Whether it dropped any.
bool MendTimedOffers(IdMap<int64_t>& offers)
{
    const int64_t now = TimeHelper::GetCurrentTime(true);
    bool isDropped = false;
    for (auto entry = offers.begin(); entry != offers.end();) {
        const bool isKnown = GetTable<GroupTable>().Contains(entry->first);
        if (isKnown && entry->second <= now) {
            ++entry;
            continue;
        }
        log::Warning("The record holds an offer of group {} {}; it is dropped", entry->first,
                     isKnown ? "that begins later than now" : "that the game does not have");
        entry = offers.erase(entry);
        isDropped = true;
    }
    return isDropped;
}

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
    MendImpossibleValues(true);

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
    MendImpossibleValues(false);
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

void UserData::MendImpossibleValues(bool isGoodCopyOfThisRecord)
{
    bool isRepriced = false;
    if (const Place place{userStageData.themeIndex, userStageData.stageIndex}; !IsSound(place)) {
        const auto [mended, how] = [&]() -> std::pair<Place, std::string_view> {
            // The stage's own progress is in the record, so a stage of the tables keeps it in its own theme.
            if (const Place ownTheme{ThemaOf(place.stage), place.stage}; IsSound(ownTheme)) {
                return {ownTheme, "in the theme of that stage"};
            }
            UserStageData copy;
            if (isGoodCopyOfThisRecord && copy.Fields().LoadGoodCopy() && IsSound({copy.themeIndex, copy.stageIndex})) {
                return {{copy.themeIndex, copy.stageIndex}, "as the good copy has it"};
            }
            return {NearestSound(place), "the nearest"};
        }();
        log::Warning("The record names theme {} and stage {}, which the game does not have; it goes on at stage {}, {}",
                     place.theme, place.stage, mended.stage, how);
        userStageData.themeIndex = mended.theme;
        userStageData.stageIndex = mended.stage;
        isRepriced = true;
    }
    if (MendProductLevels(userStageData._currentProductData) || isRepriced) {
        userStageData.InitProductPrice();
    }

    MendCostumes(userCostumeData);
    // On a cloud copy the offers are handed to the HUD once the copy has been saved.
    if (MendTimedOffers(userShopData.userTimingPackageRemainTimeData) && isGoodCopyOfThisRecord) {
        userShopData.LoadTimingPackageRemainTime();
    }

    decltype(_userGoodsData) goodGoods(_userGoodsData.key, _userGoodsData.wrapperMember);
    decltype(_userItemInventoryData) goodItems(_userItemInventoryData.key, _userItemInventoryData.wrapperMember);
    if (isGoodCopyOfThisRecord) {
        WrapperOf(goodGoods).LoadGoodCopy();
        WrapperOf(goodItems).LoadGoodCopy();
    }
    MendAmounts("goods", _userGoodsData.Contents(), goodGoods.Contents());
    MendAmounts("item", _userItemInventoryData.Contents(), goodItems.Contents());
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
