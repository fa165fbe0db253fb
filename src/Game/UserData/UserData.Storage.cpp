#include "Game/UserData/UserData.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Store.h"
#include "Game/Core/GameConfig.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/StageTables.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/UserData/GameManager.h"
#include "Game/UserData/SavedFields.h"
#include "Game/UserData/SavedNumbers.h"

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

// How a warning tells where a mended value came from.
std::string_view Whence(bool isGoodCopys)
{
    return isGoodCopys ? ", as the good copy has it" : "";
}

// Each number outside its bounds takes the good copy's when that is within them, and else the nearest sound value of
// its kind. In a copy from another device's clock, a moment later than this device's clock allows reads as the latest
// that it can be here (now, or the next boundary from now): so it is paid no absence, and no wait from it lasts longer
// than its length.
class Mend : public NumberWalk {
public:
    explicit Mend(bool isFromElsewhere) : _isFromElsewhere(isFromElsewhere) {}

    void Visit(std::string_view what, const std::string& key, NumberRef value, std::optional<BigInt> copy,
               const Bounds& bounds) override
    {
        const BigInt held = value.Get();
        if (bounds.IsSound(held)) {
            if (_isFromElsewhere && bounds.latest && held > bounds.latest()) {
                const BigInt latest = bounds.latest();
                log::Warning("The copy holds {}{}{} at {}, later than this device's clock allows; it now holds {}",
                             what, key.empty() ? "" : " ", key, held, latest);
                value.Set(latest);
            }
            return;
        }
        const BigInt mended = bounds.Mended(held, copy);
        const bool isCopied = copy && mended == *copy;
        log::Warning("The record holds {}{}{} at {}, which no play makes; it now holds {}{}", what,
                     key.empty() ? "" : " ", key, held, mended, Whence(isCopied));
        value.Set(mended);
    }

private:
    bool _isFromElsewhere;
};

// A copy that comes back holds no moment earlier than it held when this device sent it, where that is not later than
// this device's clock allows: a device whose clock was behind read the copy's later moments as its own now, and they
// would begin a day, a week or a wait again here, and pay an absence that never was.
class KeepWhatWasReached : public NumberWalk {
public:
    void Visit(std::string_view, const std::string&, NumberRef value, std::optional<BigInt> sent,
               const Bounds& bounds) override
    {
        if (bounds.latest && sent && bounds.IsSound(*sent) && *sent <= bounds.latest() && value.Get() < *sent) {
            value.Set(*sent);
        }
    }
};

// An offer of a group that the tables lack is dropped.
void DropUnknownOffers(IdMap<int64_t>& offers)
{
    for (auto entry = offers.begin(); entry != offers.end();) {
        if (GetTable<GroupTable>().Contains(entry->first)) {
            ++entry;
            continue;
        }
        log::Warning("The record holds an offer of group {}, which the game does not have; it is dropped",
                     entry->first);
        entry = offers.erase(entry);
    }
}

// Puts back the entries of a map that play only ever adds to which the good copy holds and the map lacks, in the
// copy's order, which is the order in which play added them.
template <class Map>
void TakeLostEntries(std::string_view what, Map& map, const Map& copy)
{
    std::string lost;
    Map whole;
    for (const auto& [key, entry] : copy) {
        const auto held = map.find(key);
        if (held == map.end()) {
            lost += fmt::format("{}{}", lost.empty() ? "" : ", ", key);
        }
        whole.emplace(key, held != map.end() ? held->second : entry);
    }
    if (lost.empty()) {
        return;
    }
    for (const auto& [key, entry] : map) {
        whole.emplace(key, entry);
    }
    map = std::move(whole);
    log::Warning("The record lacks {} {}, which play never takes out; the good copy's stands in", what, lost);
}

// The stage whose products the progress holds, when they are all of one stage of the tables; else 0.
int StageOfProducts(const IdMap<ProductLevel>& products)
{
    int stage = 0;
    for (const auto& [productIndex, product] : products) {
        const int own =
            GetTable<ProductTable>().Contains(productIndex) ? GetTable<ProductTable>().GetData(productIndex).Stage : 0;
        if (own == 0 || (stage != 0 && own != stage)) {
            return 0;
        }
        stage = own;
    }
    return UserStageData::IsPlayable(stage) ? stage : 0;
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
    userSettingData.MendLanguage();
    // The record holds nothing now that the good copy must still stand in for.
    Engine::Get().store().ReleaseGoodCopy();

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

bool UserData::SetAllUserData(std::string_view text, std::string_view sentText)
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
    std::optional<UserData> sent;
    if (!sentText.empty()) {
        try {
            sent.emplace().ReadWhole(Json::Parse(sentText));
        } catch (const JsonError& error) {
            log::Warning("The record that this device last sent to the cloud cannot be read: {}", error.what());
            sent.reset();
        }
    }

    ForgetUnsaved();
    ReadWhole(whole);
    userCostumeData.InitCostumeData();
    MendImpossibleValues(false);
    if (sent) {
        KeepWhatWasReached keep;
        WalkNumbers(keep, *sent);
    }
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
    // What the good copy holds, over this record's own values where it holds none, so that those never pass for the
    // copy's. A cloud copy has no good copy, and the nearest sound values stand in.
    UserData goodCopy;
    goodCopy.ReadWhole(Json::Parse(GetAllUserData()));
    if (isGoodCopyOfThisRecord) {
        goodCopy.ForEachRecord(Overloaded{
            []<class T>(const char*, Stored<T>& collection) { LoadGoodCopy(collection); },
            [](const char*, const SavedFields& subRecord) { subRecord.LoadGoodCopy(); },
        });
        goodCopy.userStageData.LoadProductCount(true);
    }

    MendStage(goodCopy);
    // What the copy holds of another stage belongs to that one: a step of one stage is not the same step of another.
    if (goodCopy.userStageData.stageIndex != userStageData.stageIndex) {
        goodCopy.TakeStageRecords(*this);
    }
    userCostumeData.MendEntriesFromGoodCopy(goodCopy.userCostumeData);
    // A copy that the save's history does not hold, as beside a save put back from a backup, is kept aside as the
    // store opens: what it holds besides is another history's, not what this one lost.
    if (isGoodCopyOfThisRecord && Engine::Get().store().KeptAside().empty()) {
        TakeLostEntries(goodCopy);
    }
    // Only a cloud copy has no good copy of its own, and it comes from another device's clock.
    const bool isFromElsewhere = !isGoodCopyOfThisRecord;
    Mend mend(isFromElsewhere);
    userTimeData.HoldTheClock(mend, goodCopy.userTimeData, !isFromElsewhere);
    WalkNumbers(mend, goodCopy);
    userStageData.InitProductPrice();
    // After the mend, so that a damaged start takes the good copy's before it seems over. On a cloud copy the offers
    // are handed to the HUD once the copy has been saved.
    DropUnknownOffers(userShopData.userTimingPackageRemainTimeData);
    if (isGoodCopyOfThisRecord) {
        userShopData.LoadTimingPackageRemainTime();
    }
}

void UserData::WalkNumbers(NumberWalk& walk, const UserData& copy)
{
    walk.Each("the amount of goods", _userGoodsData, copy._userGoodsData, Amount());
    walk.Each("the count of item", _userItemInventoryData, copy._userItemInventoryData, Amount());
    // A level list begins with the row of level 0.
    const auto listTop = [](auto levels) { return UpTo([=] { return std::max<int64_t>(std::ssize(levels) - 1, 0); }); };
    walk.Each("the level of the stage's upgrade", _userMartStageUpgradeData, copy._userMartStageUpgradeData,
              [&](int buff, int) { return listTop(GetTable<UpgradeStageTable>().GetBuffList(buff)); });
    walk.Each("the level of the making time of product", _userProductMakeTimeUpgradeData,
              copy._userProductMakeTimeUpgradeData, [&](int product, int) {
                  return GetTable<ProductTable>().Contains(product)
                             ? listTop(GetTable<ProductMakeTimeTable>().GetProductMakeTimeList(
                                   GetTable<ProductTable>().GetData(product).UpradeMakeTime))
                             : Amount();
              });
    walk.Each("the level of the staff", _userHireNpcUpgradeData, copy._userHireNpcUpgradeData, Amount());
    for (Coupon& coupon : _userCouponeData) {
        static const std::vector<Coupon::Reward> none;
        const auto copied = std::ranges::find(copy._userCouponeData, coupon.id, &Coupon::id);
        walk.EachItem(fmt::format("the count of the reward of coupon {}, its", coupon.id), coupon.rewards,
                      copied != copy._userCouponeData.end() ? copied->rewards : none, Amount(), &Coupon::Reward::count);
    }
    walk.Each("the state of the button", _userButtonShowData, copy._userButtonShowData,
              Within(ShowButtonState::Shown, ShowButtonState::Hidden, ShowButtonState::Hidden));
    // Level L of a manager's list stands at position L - 1.
    walk.Each("the level of the manager's upgrade", _userManagerUpgradeData, copy._userManagerUpgradeData,
              [](int buff, int) {
                  return UpTo([=] { return std::ssize(GetTable<ManagerUpgradeTable>().GetBuffLevelList(buff)); });
              });
    walk.Each("the seconds of the hire for an advertisement", _userADSHireTimeData, copy._userADSHireTimeData,
              UpTo(GetTopHireSeconds));
    walk.Each("the price jump of product", _userProductJumpUpgradeData, copy._userProductJumpUpgradeData,
              [](int product, int) {
                  return GetTable<ProductTable>().Contains(product) ? UpTo([=] { return GetTopPriceJump(product); })
                                                                    : Amount();
              });
    // Its list's position L leads from level L to the next; the older screen of hires stops at its own count.
    walk.Each("the level of the stage's hire", _userMartStageHireUpgradeData, copy._userMartStageHireUpgradeData,
              [stage = userStageData.stageIndex](int staff, int) {
                  const auto levels = GetTable<UpgradeStageHireTable>().GetLevelList(stage, staff);
                  return UpTo(
                      [=] { return std::max<int64_t>(std::ssize(levels), GameConfig::Const_Upgrade_Staff_Count()); });
              });
    userStageData.Numbers(walk, copy.userStageData);
    userCostumeData.Numbers(walk, copy.userCostumeData);
    userTimeData.Numbers(walk, copy.userTimeData);
    userTutorialData.Numbers(walk, copy.userTutorialData);
    userSettingData.Numbers(walk, copy.userSettingData);
    userShopData.Numbers(walk, copy.userShopData);
    userOtherData.Numbers(walk, copy.userOtherData);
    walk.Each("the count of", _userInteractionCountData, copy._userInteractionCountData, Amount());
    walk.Each("the log count of", _userLogCount, copy._userLogCount, Amount());
    for (auto& [group, records] : _userMissionGroupData) {
        static const MissionSaveTable none;
        const auto copied = copy._userMissionGroupData.find(group);
        const MissionSaveTable& copyRecords = copied != copy._userMissionGroupData.end() ? *copied->second : none;
        const auto member = [](auto pointer) {
            return [pointer](const auto& record) -> auto& { return *record.*pointer; };
        };
        walk.Each(fmt::format("the count of the {} mission", group), *records, copyRecords, Amount(),
                  member(&MissionSaveData::count));
        walk.Each(fmt::format("the row of the {} mission", group), *records, copyRecords, AnyValue(),
                  member(&MissionSaveData::missionDataIndex));
        walk.Each(
            fmt::format("the held step of the {} mission", group), *records, copyRecords,
            [](const std::string&, const auto& record) {
                // A claim holds the step whose flag it has just set.
                return Within(MissionSaveData::NotHeld, std::ssize(record->completeList), MissionSaveData::NotHeld);
            },
            member(&MissionSaveData::holdIndex));
    }
}

void UserData::TakeLostEntries(const UserData& copy)
{
    const auto take = []<class T>(std::string_view what, Stored<T>& map, const Stored<T>& copied) {
        fizz::TakeLostEntries<T>(what, map.Contents(), copied);
    };
    take("the goods", _userGoodsData, copy._userGoodsData);
    take("the items", _userItemInventoryData, copy._userItemInventoryData);
    take("the buttons", _userButtonShowData, copy._userButtonShowData);
    take("the managers' upgrades", _userManagerUpgradeData, copy._userManagerUpgradeData);
    take("the counts", _userInteractionCountData, copy._userInteractionCountData);
    take("the rewards of the publisher's games", _userInhouseRewardData, copy._userInhouseRewardData);
    take("the log counts", _userLogCount, copy._userLogCount);
    // A new day, week or stage empties a group of missions; none is ever taken out.
    take("the groups of missions", _userMissionGroupData, copy._userMissionGroupData);
    fizz::TakeLostEntries("the highest levels of costumes", userCostumeData.costumeHistoryLevelData,
                          copy.userCostumeData.costumeHistoryLevelData);
    fizz::TakeLostEntries("the purchases of", userShopData._userPurchaseHistory,
                          copy.userShopData._userPurchaseHistory);
    fizz::TakeLostEntries("the look book's buffs", userShopData._lookBookBuffHistory,
                          copy.userShopData._lookBookBuffHistory);
    fizz::TakeLostEntries("the look book's rewards", userOtherData.lookBookRewardList,
                          copy.userOtherData.lookBookRewardList);
}

void UserData::MendStage(UserData& goodCopy)
{
    UserStageData& stage = userStageData;
    const int named = stage.stageIndex;
    const int theme = stage.themeIndex;
    // Tables without stages give none to go on at.
    if ((named == 0 ? stage.IsFresh() : stage.IsSound()) || !UserStageData::IsPlayable(StageId(1, 1))) {
        return;
    }
    const bool isOwnProgress = UserStageData::IsPlayable(named) && stage.IsProgressOf(named);
    const auto [mended, how] = [&]() -> std::pair<int, std::string_view> {
        // The stage's own progress is in the record, so a stage of the tables keeps it in its own theme.
        if (isOwnProgress) {
            return {named, "in the theme of that stage"};
        }
        // The stage goes with all that belongs to it: the good copy's stage with the good copy's record of it.
        if (goodCopy.userStageData.IsSound()) {
            const int copied = goodCopy.userStageData.stageIndex;
            TakeStageRecords(goodCopy);
            return {copied, "as the good copy has it, with the good copy's record of it"};
        }
        // Else a stage that the record shows reached. The products of the progress name their stage, and the
        // progress goes on there; a theme is entered at its first stage, which starts afresh.
        if (const int own = StageOfProducts(stage.GetCurrentProducts()); own != 0 && stage.IsProgressOf(own)) {
            return {own, "the stage of the products that its progress holds"};
        }
        UserData fresh;
        TakeStageRecords(fresh);
        if (const int first = StageId(theme, 1); UserStageData::IsPlayable(first)) {
            return {first, "the first of its theme, from its start"};
        }
        return {StageId(1, 1), "the first of all, from its start"};
    }();
    if (named == 0) {
        log::Warning("The record names no stage, but holds the progress of one; it goes on at stage {}, {}", mended,
                     how);
    } else if (UserStageData::IsPlayable(named) && !isOwnProgress) {
        log::Warning("The record names stage {}, but holds progress of another; it goes on at stage {}, {}", named,
                     mended, how);
    } else {
        log::Warning("The record names theme {} and stage {}, which the game does not have; it goes on at stage {}, {}",
                     theme, named, mended, how);
    }
    stage.themeIndex = ThemaOf(mended);
    stage.stageIndex = mended;
}

void UserData::TakeStageRecords(UserData& from)
{
    userStageData.Fields().Read(from.userStageData.Fields().Write());
    std::apply(
        [&](auto&... mine) {
            std::apply([&](auto&... theirs) { ((mine.Contents() = theirs.Contents()), ...); }, from.StageUpgrades());
        },
        StageUpgrades());
    for (const std::string_view group : {StageProgressMissionGroupName, StageMissionGroupName}) {
        const std::string name(group);
        if (const auto copied = from._userMissionGroupData.find(name); copied != from._userMissionGroupData.end()) {
            _userMissionGroupData[name] = std::make_shared<MissionSaveTable>(*copied->second);
        } else {
            _userMissionGroupData.erase(name);
        }
    }
    userShopData.userCurrentStageGroupData = from.userShopData.userCurrentStageGroupData;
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
