#include "Game/UserData/UserData.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Store.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Table/CostumeTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/StageTables.h"
#include "Game/Upgrade/UpgradeRules.h"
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

// A stage of the tables, in its own theme.
bool IsSound(Place place)
{
    const MapThemaTable& themes = GetTable<MapThemaTable>();
    const int number = StageNumberOf(place.stage);
    return place.stage >= 1 && themes.Contains(place.theme) && ThemaOf(place.stage) == place.theme && number >= 1 &&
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

// How a warning tells where a mended value came from.
std::string_view Whence(bool isGoodCopys)
{
    return isGoodCopys ? ", as the good copy has it" : "";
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

// The last price level that play reaches: the one that the upgrade screen stops at, or else the end of the price
// list; no bound for a product that the tables lack or give no levels.
int LastPriceLevelOf(int productIndex)
{
    const ProductTable& products = GetTable<ProductTable>();
    if (products.Contains(productIndex)) {
        if (const int last = GetLastPriceLevel(productIndex); last >= 1) {
            return last;
        }
        const int priceIndex = products.GetData(productIndex).PriceIndex;
        if (const int listed = GetTable<ProductPriceTable>().GetMaxLevel(priceIndex); listed >= 1) {
            return listed;
        }
    }
    return std::numeric_limits<int>::max();
}

// A price level that play cannot reach takes the good copy's when play reaches that one, and else the nearest one
// that it reaches. Whether it mended any.
bool MendProductLevels(IdMap<ProductLevel>& products, const IdMap<ProductLevel>& goodCopy)
{
    bool isMended = false;
    for (auto entry = products.begin(); entry != products.end(); ++entry) {
        const int top = LastPriceLevelOf(entry->first);
        const auto isReached = [top](int level) { return level >= 1 && level <= top; };
        const int level = entry->second.level;
        if (isReached(level)) {
            continue;
        }
        const int copied = ValueOr(goodCopy, entry->first).level;
        const bool isCopied = isReached(copied);
        const int mended = isCopied ? copied : std::clamp(level, 1, top);
        log::Warning("The record holds product {} at price level {}, which play cannot reach; it is now at level {}{}",
                     entry->first, level, mended, Whence(isCopied));
        entry.value().level = mended;
        isMended = true;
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

// A level outside the rows of the costume's grade takes the good copy's level of that costume when that one is within
// them, and else the nearest of them; so does the highest level that a costume has reached, which is also no lower
// than a level owned now. A slot that wears a costume that is not owned, or one of another slot, wears what the good
// copy's slot wears when that one is sound here, and is emptied otherwise.
void MendCostumes(UserCostumeData& costumes, const UserCostumeData& goodCopy)
{
    for (auto entry = costumes.costumeInventoryData.begin(); entry != costumes.costumeInventoryData.end(); ++entry) {
        const CostumeUserData& costume = entry->second;
        const int top = TopLevelOf(costume.costumeIndex);
        const auto isWithin = [top](int level) { return level >= 1 && level <= top; };
        if (isWithin(costume.costumeLevel)) {
            continue;
        }
        const CostumeUserData copied = ValueOr(goodCopy.costumeInventoryData, entry->first);
        const bool isCopied = copied.costumeIndex == costume.costumeIndex && isWithin(copied.costumeLevel);
        const int mended = isCopied ? copied.costumeLevel : std::clamp(costume.costumeLevel, 1, top);
        log::Warning("The record holds costume number {} at level {}, which its grade does not have; it is now at "
                     "level {}{}",
                     costume.idNumber, costume.costumeLevel, mended, Whence(isCopied));
        entry.value().costumeLevel = mended;
    }
    for (auto entry = costumes.costumeHistoryLevelData.begin(); entry != costumes.costumeHistoryLevelData.end();
         ++entry) {
        const int top = TopLevelOf(entry->first);
        if (entry->second <= top) {
            continue;
        }
        const int copied = ValueOr(goodCopy.costumeHistoryLevelData, entry->first);
        const bool isCopied = copied <= top && copied >= std::max(costumes.GetCostumeLevel(entry->first), 1);
        const int mended = isCopied ? copied : top;
        log::Warning("The record holds costume {} as having reached level {}, which its grade does not have; it "
                     "now holds level {}{}",
                     entry->first, entry->second, mended, Whence(isCopied));
        entry.value() = mended;
    }
    const auto isWearable = [&](int id, CostumeType slot) {
        const auto owned = costumes.costumeInventoryData.find(id);
        return owned != costumes.costumeInventoryData.end() &&
               GetTable<CostumeTable>().GetData(owned->second.costumeIndex).Type == slot;
    };
    for (auto slot = costumes.equipedCostumeData.begin(); slot != costumes.equipedCostumeData.end(); ++slot) {
        const int id = slot->second;
        if (id == 0 || isWearable(id, slot->first)) {
            continue;
        }
        const int copied = ValueOr(goodCopy.equipedCostumeData, slot->first);
        const bool isCopied = copied != 0 && isWearable(copied, slot->first);
        log::Warning("The record wears costume number {} in the slot {}, {}; {}", id, ToString(slot->first),
                     costumes.costumeInventoryData.contains(id) ? "which is not its slot" : "but does not own it",
                     isCopied ? fmt::format("the slot now wears number {}, as the good copy has it", copied)
                              : std::string("the slot is now empty"));
        slot.value() = isCopied ? copied : 0;
    }
}

// An offer of a group that the tables lack is dropped. After a clock set back, or on a copy from a device whose clock
// ran ahead, a running offer may seem to begin later than now: it
// begins when the good copy's offer of that group began, if that was not later than now, and else now, so that it
// still ends. Whether it changed any.
bool MendTimedOffers(IdMap<int64_t>& offers, const IdMap<int64_t>& goodCopy)
{
    const int64_t now = TimeHelper::GetUniversalTime();
    bool isMended = false;
    for (auto entry = offers.begin(); entry != offers.end();) {
        if (!GetTable<GroupTable>().Contains(entry->first)) {
            log::Warning("The record holds an offer of group {}, which the game does not have; it is dropped",
                         entry->first);
            entry = offers.erase(entry);
            isMended = true;
            continue;
        }
        if (entry->second > now) {
            const auto copied = goodCopy.find(entry->first);
            const bool isCopied = copied != goodCopy.end() && copied->second <= now;
            log::Warning("The record holds an offer of group {} that begins later than now; it begins {}", entry->first,
                         isCopied ? "when the good copy has it begin" : "now");
            entry.value() = isCopied ? copied->second : now;
            isMended = true;
        }
        ++entry;
    }
    return isMended;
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
    // What the good copy held of the records that can be mended. A cloud copy has none: this stays fresh, and the
    // nearest sound values stand in.
    UserData goodCopy;
    if (isGoodCopyOfThisRecord) {
        goodCopy.userStageData.Fields().LoadGoodCopy();
        goodCopy.userCostumeData.Fields().LoadGoodCopy();
        goodCopy.userShopData.Fields().LoadGoodCopy();
        WrapperOf(goodCopy._userGoodsData).LoadGoodCopy();
        WrapperOf(goodCopy._userItemInventoryData).LoadGoodCopy();
    }

    const bool isRepriced = MendStage(goodCopy.userStageData);
    if (MendProductLevels(userStageData._currentProductData, goodCopy.userStageData._currentProductData) ||
        isRepriced) {
        userStageData.InitProductPrice();
    }
    MendCostumes(userCostumeData, goodCopy.userCostumeData);
    // On a cloud copy the offers are handed to the HUD once the copy has been saved.
    if (MendTimedOffers(userShopData.userTimingPackageRemainTimeData,
                        goodCopy.userShopData.userTimingPackageRemainTimeData) &&
        isGoodCopyOfThisRecord) {
        userShopData.LoadTimingPackageRemainTime();
    }
    MendAmounts("goods", _userGoodsData.Contents(), goodCopy._userGoodsData.Contents());
    MendAmounts("item", _userItemInventoryData.Contents(), goodCopy._userItemInventoryData.Contents());
}

bool UserData::MendStage(UserStageData& goodCopy)
{
    const Place place{userStageData.themeIndex, userStageData.stageIndex};
    const Place copied{goodCopy.themeIndex, goodCopy.stageIndex};
    if (place.stage == 0) {
        UserStageData newPlayers;
        if (userStageData.Fields().Write() == newPlayers.Fields().Write()) {
            return false;
        }
        // Which stage the progress is of cannot be told, so the stage goes on with its own progress only.
        const bool isCopied = IsSound(copied);
        const Place mended = isCopied ? copied : NearestSound({}); // Or else the first stage of all.
        userStageData.Fields().Read(isCopied ? goodCopy.Fields().Write() : Json());
        userStageData.themeIndex = mended.theme;
        userStageData.stageIndex = mended.stage;
        log::Warning("The record names no stage, but holds the progress of one; it goes on at stage {}, {}",
                     userStageData.stageIndex, isCopied ? "as the good copy has it" : "the first, from its start");
        return true;
    }
    if (IsSound(place)) {
        return false;
    }
    const auto [mended, how] = [&]() -> std::pair<Place, std::string_view> {
        // The stage's own progress is in the record, so a stage of the tables keeps it in its own theme.
        if (const Place ownTheme{ThemaOf(place.stage), place.stage}; IsSound(ownTheme)) {
            return {ownTheme, "in the theme of that stage"};
        }
        if (IsSound(copied)) {
            return {copied, "as the good copy has it"};
        }
        return {NearestSound(place), "the nearest"};
    }();
    log::Warning("The record names theme {} and stage {}, which the game does not have; it goes on at stage {}, {}",
                 place.theme, place.stage, mended.stage, how);
    userStageData.themeIndex = mended.theme;
    userStageData.stageIndex = mended.stage;
    return true;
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
