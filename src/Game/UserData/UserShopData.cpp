/*
 * Records what the player has bought and decides from it what may be offered next. Purchases pass
 * through RecordPurchase, which counts them, notifies by index and saves; the condition and limit
 * checks read the counts back. InitPackages builds the package lists from the tables. Timed offers
 * live in a map from group to start time, which RunGroupTiming fills and
 * LoadTimingPackageRemainTime clears of ended ones, saves and hands to the UI. Purchases bound to
 * a theme are kept apart, and ClearThemaOnlyPackage settles them against the current theme.
 */
#include "Game/UserData/UserShopData.h"

#include "Engine/Base/Log.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/StageTables.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/SavedFields.h"
#include "Game/UserData/SavedNumbers.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The shop row that removes the first theme's advertisements; those of the other themes follow it.
constexpr int FirstThemaRemoveAdsIndex = int(ButtonType::RemoveAD_Thema_1);

const UserStageData& Stage()
{
    return UserData::Instance().userStageData;
}

int PackageOfStep(int stepIndex)
{
    return GetTable<StepPackageElementTable>().GetData(stepIndex).PackageID;
}

void TakeBackThemaItems(int package)
{
    for (const PackageTableData& row : GetTable<PackageTable>().GetPackageTableDatas(package)) {
        // Only item rows with an ItemStage of 1 are taken back; what the package's other rows gave
        // stays with the player.
        if (row.Index > 0 && row.ItemStage == 1 && row.ItemType == PackageItemType::Item) {
            UserData::Instance().RemoveItme(row.ItemId, row.ItemValue);
        }
    }
}

void GiveThemaBuffs(int package)
{
    for (const PackageTableData& row : GetTable<PackageTable>().GetPackageTableDatas(package)) {
        if (row.BuffStage == 1 && row.ItemType == PackageItemType::Buff) {
            // The buff is tied to the stage of this moment, so it has to be given after the stage
            // data has moved on, not before.
            UserData::Instance().AddThemaOnlyBuff(row.ItemId, Stage().stageIndex, row.ItemValue);
        }
    }
}

} // namespace

UserShopData::UserShopData() = default;
UserShopData::~UserShopData() = default;

SavedFields UserShopData::Fields()
{
    // The numbers 1 to 8 in braces are each taken once, so the next free one is 9.
    SavedFields fields("UserShop");
    fields.Add(_userPurchaseHistory, "userPurchaseHistory", {1, "purchaseHistory"});
    fields.Add(_userDailyPurchaseHistory, "userDailyPurchaseHistory", {2, "dailyPurchaseHistory"});
    fields.Add(_lookBookBuffHistory, "lookBookBuffHistory", {6, "lookBookBuffHistory"});
    fields.Add(_themaOnlyPurchaseHistory, "themaOnlyPurchaseHistory", {7, "themaOnlyPackage"});
    fields.Add(userCurrentStageGroupData, "userCurrentStageGroupData", {3, "currentStageTimingPackage"});
    fields.Add(userTimingPackageRemainTimeData, "userTimingPackageRemainTimeData", {5, "timingPackageRemainTime"});
    fields.Add(_userDisposableTimingData, "userDisposableTimingData", {4, "disposableTimingPackage"});
    // AddTimingPackageRemainTime stamps offers in universal time, and their time left is measured
    // from that, so local starts from a record without the mark are converted. The times of the
    // purchases remain local.
    fields.AddFormMark(_isUniversalTime, "isUniversalTime", {8, "isUniversalTime"}, [this] {
        for (auto offer = userTimingPackageRemainTimeData.begin(); offer != userTimingPackageRemainTimeData.end();
             ++offer) {
            offer.value() = LocalStampToUniversal(offer->second);
        }
    });
    return fields;
}

void UserShopData::Numbers(NumberWalk& walk, const UserShopData& copy)
{
    walk.Each("the purchases of", _userPurchaseHistory, copy._userPurchaseHistory, Amount(), &Purchase::count);
    // The same history is walked twice, since the count and the time of a purchase have different
    // bounds.
    walk.Each("the last purchase of", _userPurchaseHistory, copy._userPurchaseHistory, Stamp(false, true),
              &Purchase::lastTicks);
    // Only a row with a daily limit counts the day's purchases, and the shop sells none past it.
    walk.Each("the purchases today of", _userDailyPurchaseHistory, copy._userDailyPurchaseHistory, [](int index, int) {
        const ShopTableData& row = GetTable<ShopTable>().GetData(index);
        // The bound carries its own copy of the limit, as it is used after this function has
        // returned.
        return row.LimitedType == ShopLimitedType::Daily ? UsedToday([limit = row.LimitedCount] { return limit; })
                                                         : Amount();
    });
    walk.EachItem("the theme of the theme's purchase", _themaOnlyPurchaseHistory, copy._themaOnlyPurchaseHistory,
                  AnyValue(), &ThemaPurchase::theme);
    walk.EachItem("the theme's purchase", _themaOnlyPurchaseHistory, copy._themaOnlyPurchaseHistory, AnyValue(),
                  &ThemaPurchase::index);
    walk.EachItem("the offer bought on this stage", userCurrentStageGroupData, copy.userCurrentStageGroupData,
                  AnyValue());
    walk.Each("the start of the offer of group", userTimingPackageRemainTimeData, copy.userTimingPackageRemainTimeData,
              Begun());
    walk.EachItem("the group offered once", _userDisposableTimingData, copy._userDisposableTimingData, AnyValue());
}

void UserShopData::SaveShopData()
{
    Fields().Save();
}

void UserShopData::LoadShopData()
{
    SetDayChangeCallback();
    Fields().Load();
    // Reads the purchase history, so it has to follow the load.
    GrantImpliedPurchases(); // The offers' timers are handed on once the record is mended.
}

void UserShopData::ForgetUnsaved()
{
    // Neither list is part of Fields, so a load does not replace them; CollectPackages fills them
    // again from the tables.
    currentEnablePackageData.clear();
    hudPackageData.clear();
}

void UserShopData::AddPurchaseHistory(const ShopTableData& row, int count)
{
    // A purchase of a daily row counts twice over, for today and for good. Today's count goes
    // first because RecordPurchase notifies the listeners and saves, and both need it to be up to
    // date.
    if (row.LimitedType == ShopLimitedType::Daily) {
        _userDailyPurchaseHistory[row.Index] = SaturatingAdd(GetDailyPurchasd(row.Index), count);
    }
    RecordPurchase(row.Index, count);
}

void UserShopData::AddPurchaseHistory(const GroupElementTableData& element, int count)
{
    // Shop rows, group elements and package steps share one history that is keyed by index alone,
    // so an index must not mean two things across those tables. Only shop rows have a count for
    // the day.
    RecordPurchase(element.Index, count);
}

void UserShopData::AddPurchaseHistory(const StepPackageElementTableData& step, int count)
{
    RecordPurchase(step.Index, count);
}

void UserShopData::RecordPurchase(int index, int count)
{
    Purchase& purchase = _userPurchaseHistory[index];
    purchase = {SaturatingAdd(purchase.count, count), TimeHelper::GetCurrentTime(true)};
    // The listeners run once the new count is in place and before the save, so what they change in
    // this record is written with it.
    _purchaseCallBack.Notify(index);
    SaveShopData();
}

// The one package stands for the removal of advertisements in every theme that has such a row.
// This runs with each load, so a theme that is added to the table is granted to earlier buyers as
// well.
void UserShopData::GrantImpliedPurchases()
{
    if (!_userPurchaseHistory.contains(GameConfig::CEOHangOutPackageIndex)) {
        return;
    }
    const ShopTable& shop = GetTable<ShopTable>();
    for (int theme = 0; theme < GetTable<MapThemaTable>().Count(); ++theme) {
        const int index = FirstThemaRemoveAdsIndex + theme;
        // The first test skips a theme without a shop row; the second keeps later loads from
        // counting the purchase again.
        if (shop.Contains(index) && !IsPurchased(index)) {
            AddPurchaseHistory(shop.GetData(index), 1);
        }
    }
}

void UserShopData::SetDayChangeCallback()
{
    UserData::Instance().userTimeData.dayChangeCallback.ConnectOnce(this, &UserShopData::InitDailyPurchaseData);
}

void UserShopData::InitDailyPurchaseData()
{
    // Cleared before the listeners are told, so that they find the new day's empty counts. All the
    // indexes listened to are told, not only the daily ones.
    _userDailyPurchaseHistory.clear();
    SaveShopData();
    for (const int index : _purchaseCallBack.Ids()) {
        _purchaseCallBack.Notify(index);
    }
}

bool UserShopData::CheckShopConditon(const ShopTableData& row) const
{
    if (row.IsEnabled <= 0) {
        return false;
    }
    // ConValue changes its meaning with the type: the index of another purchase for Close and
    // Contain, a stage for Stage, a theme for Thema. A stage condition holds from that stage
    // onwards, a theme condition in that theme alone. Types not named here set no condition.
    switch (row.ConType) {
    case ShopConditionType::Close:
        return !IsPurchased(row.ConValue);
    case ShopConditionType::Contain:
        return IsPurchased(row.ConValue);
    case ShopConditionType::Stage:
        return Stage().stageIndex >= row.ConValue;
    case ShopConditionType::Thema:
        return Stage().themeIndex == row.ConValue;
    default:
        return true;
    }
}

bool UserShopData::CheckShopLimit(const ShopTableData& row) const
{
    if (row.IsEnabled <= 0) {
        return false;
    }
    // Count goes by the purchases of all time, so a row that is used up stays closed. Daily goes
    // by the history that InitDailyPurchaseData clears, so its rows open again with the new day.
    switch (row.LimitedType) {
    case ShopLimitedType::Count:
        return !IsPurchased(row.Index, row.LimitedCount);
    case ShopLimitedType::Daily:
        return !IsDailyPurchased(row.Index, row.LimitedCount);
    default:
        return true;
    }
}

void UserShopData::InitPackages()
{
    hudPackageData.clear();
    // Until this step is cleared nothing is collected, but the HUD is still handed the empty list,
    // so that it does not keep buttons from an earlier call.
    if (UserData::Instance().userTutorialData.IsTutorialCleared(TutorialStep::Guard)) {
        CollectPackages();
    }
    if (const Ref<UIManager> ui = UIManager::Instance()) {
        ui->InitPackageButtons(hudPackageData);
    }
}

// Appends to hudPackageData without clearing it, which InitPackages does beforehand.
void UserShopData::CollectPackages()
{
    const int countryGroup = TEMP_AD::GetNationalGroupID();
    const std::optional<std::vector<int>> promoted =
        ConvertStartPopupData(GetTable<StartPopupTable>().GetStartPopupData(countryGroup));

    currentEnablePackageData.clear();
    // Without start popups, for the player's country or the default one, no package is on offer.
    if (!promoted) {
        return;
    }
    for (const ShopTableData& row : GetTable<ShopTable>().DataList()) {
        if (row.ShopCategory != ShopCategoryType::Package) {
            continue;
        }
        if (CheckShopConditon(row) && CheckShopLimit(row)) {
            currentEnablePackageData.push_back(row);
        }
        // The HUD goes by the start popups' conditions alone.
        for (const int index : *promoted) {
            // The icons come in the order of the shop table, not of the popups, and rows past
            // ShopIconCount are left out. A row without an icon takes no place.
            if (index == row.Index && !row.Icon.empty() && std::ssize(hudPackageData) < GameConfig::ShopIconCount) {
                hudPackageData.push_back(row);
            }
        }
    }
}

bool UserShopData::IsStillOffered(const StartPopupTableData& popup) const
{
    // With a ConValue of 7, a Close popup ends once 7 is bought, and a Contain popup waits until
    // then. Whatever the type, buying the popup's own package ends it.
    const bool isClosed = popup.ConType == ShopConditionType::Close && IsPurchased(popup.ConValue);
    const bool isWaiting = popup.ConType == ShopConditionType::Contain && !IsPurchased(popup.ConValue);
    return !IsPurchased(popup.PackageIndex) && !isClosed && !isWaiting;
}

std::optional<std::vector<int>> UserShopData::ConvertStartPopupData(std::span<const StartPopupTableData> popups) const
{
    // No popups at all gives no value, while popups of which none is still offered give an empty
    // list. CollectPackages tells the two apart: the first leaves no package on offer, the second
    // only leaves the HUD without any.
    if (popups.empty()) {
        return std::nullopt;
    }
    std::vector<int> packages;
    for (const StartPopupTableData& popup : popups) {
        if (popup.PackageIndex != 0 && IsStillOffered(popup)) {
            packages.push_back(popup.PackageIndex);
        }
    }
    return packages;
}

// Returns whether the group was put on offer. The timer starts even when there is no popup manager
// to show it.
bool UserShopData::RunGroupTiming(const GroupTimingTableData& timing, bool isFront)
{
    const GroupTableData& group = GetTable<GroupTable>().GetData(timing.Group);
    if (!IsGroupOffered(group)) {
        return false;
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->ShowTimingPackagePopup(group, -1, isFront);
    }
    AddTimingPackageRemainTime(group);
    return true;
}

bool UserShopData::IsGroupOffered(const GroupTableData& group) const
{
    const auto elements = GetTable<GroupElementTable>().GetGroupElements(group.Index);
    switch (group.LimitedType) {
    case GroupLimitedType::Count:
        // One element that can still be bought is enough to keep the group on offer.
        return std::ranges::any_of(elements, [this](const auto& element) { return CanGroupElement(element); });
    case GroupLimitedType::Open:
        return !Contains(userCurrentStageGroupData, group.Index);
    case GroupLimitedType::ChooseOne:
        // A group without elements has nothing to choose, so an earlier choice does not close it.
        return elements.empty() || !Contains(userCurrentStageGroupData, group.Index);
    default:
        return false;
    }
}

bool UserShopData::CanGroupElement(const GroupElementTableData& element) const
{
    const GroupTableData& group = GetTable<GroupTable>().GetData(element.Group);
    switch (group.LimitedType) {
    case GroupLimitedType::Count:
        return !IsPurchased(element.Index, group.LimitedCount);
    case GroupLimitedType::Open:
        // Looks for the element's own index, where IsGroupOffered looks for the group's; the list
        // can hold either.
        return !Contains(userCurrentStageGroupData, element.Index);
    case GroupLimitedType::ChooseOne:
        // The choice closes the group as a whole, which IsGroupOffered decides, so no single
        // element is refused here.
        return true;
    default:
        return false;
    }
}

void UserShopData::AddTimingPackageRemainTime(const GroupTableData& group)
{
    // Overwrites the start of an offer that is already running, which then has its full length
    // again. Universal time keeps a change of zone from lengthening or shortening it.
    userTimingPackageRemainTimeData[group.Index] = TimeHelper::GetUniversalTime();
    LoadTimingPackageRemainTime(group.Index);
}

void UserShopData::KillTimingPackageRemainTime(const GroupTableData& group)
{
    // A group that was not running needs neither a save nor a new list in the UI.
    if (userTimingPackageRemainTimeData.erase(group.Index) > 0) {
        LoadTimingPackageRemainTime();
    }
}

std::vector<RunningOffer> UserShopData::GetRunningOffers() const
{
    std::vector<RunningOffer> offers;
    for (const auto& [group, start] : userTimingPackageRemainTimeData) {
        // The fraction of a second is dropped: with a length of 3600, an offer begun 3000.9 s ago
        // has 600 s left. One begun 3600.5 s ago still counts as running, with 0 left, and ends at
        // 3601.
        const int64_t elapsed = int64_t(TimeHelper::SecondsSince(start));
        const int64_t length = GetTable<GroupTable>().GetData(group).LimitedDuration;
        if (const int64_t remain = length - elapsed; remain >= 0) {
            offers.push_back({group, remain});
        }
    }
    return offers;
}

// Every change of the timed offers ends here. The map is cut down to the offers that still run
// before it is saved, so that ended ones do not come back with the next load; the UI then gets the
// same list.
void UserShopData::LoadTimingPackageRemainTime(int newIndex)
{
    const std::vector<RunningOffer> offers = GetRunningOffers();
    IdMap<int64_t> running;
    for (const RunningOffer& offer : offers) {
        running[offer.group] = userTimingPackageRemainTimeData.at(offer.group);
    }
    userTimingPackageRemainTimeData = std::move(running);
    SaveShopData();
    if (const Ref<UIManager> ui = UIManager::Instance()) {
        ui->SetTimingPackageDatas(offers, newIndex);
    }
}

void UserShopData::ResumeOffers()
{
    // Each entry gives at most one running offer, so a smaller number means that some have ended
    // since the map was last cut down. Otherwise nothing is saved and the UI is not called.
    if (GetRunningOffers().size() < userTimingPackageRemainTimeData.size()) {
        LoadTimingPackageRemainTime();
    }
}

void UserShopData::AddDisposableTimingGroup(int group)
{
    // Keeps a group from being listed twice.
    if (!IsDisposableTimingGroup(group)) {
        _userDisposableTimingData.push_back(group);
        SaveShopData();
    }
}

const StepPackageTableData& UserShopData::GetAvaliableStepPackageGroup(int stageIndex)
{
    const StepPackageTable& table = GetTable<StepPackageTable>();
    for (const StepPackageTableData& row : table.GetStepPackageData(StepPackageConditionType::Stage)) {
        // A row for exactly this stage wins over the unlock rows below.
        if (row.ConValue == stageIndex) {
            return row;
        }
    }
    for (const StepPackageTableData& row : table.GetStepPackageData(StepPackageConditionType::UnlockStage)) {
        // The first row that is reached wins, so the table's order decides: on stage 12, rows for
        // 5 and 10 in that order give the one for 5.
        if (row.ConValue <= stageIndex) {
            return row;
        }
    }
    // The caller gets a reference even when nothing fits, and has to recognise the zero row by its
    // contents.
    return ZeroRow<StepPackageTableData>();
}

void UserShopData::AddThemaOnlyPackage(int stepPackageIndex)
{
    // The purchase is bound to the theme of this moment, so it must be recorded before the theme
    // changes.
    _themaOnlyPurchaseHistory.push_back({Stage().themeIndex, stepPackageIndex});
    SaveShopData();
}

bool UserShopData::GetIsStepPackagePurchased(int stepPackageIndex) const
{
    // The theme has to match too: the same step bought in another theme does not count here.
    return Contains(_themaOnlyPurchaseHistory, ThemaPurchase{Stage().themeIndex, stepPackageIndex});
}

void UserShopData::ClearThemaOnlyPackage()
{
    const auto isOver = [](const ThemaPurchase& purchase) { return purchase.theme != Stage().themeIndex; };

    // All theme buffs go first, and those of purchases in the current theme are given again below,
    // so that repeated calls do not pile them up.
    UserData::Instance().ClearThemaOnlyBuff();
    // Goes through a copy, so that a call into UserData that changed the history could not upset
    // the loop.
    for (const ThemaPurchase& purchase : std::vector(_themaOnlyPurchaseHistory)) {
        if (isOver(purchase)) {
            // The saved index is used both as a step, which leads to its package, and as a package
            // number itself. Items are taken back for both, while buffs are given through the step
            // alone.
            TakeBackThemaItems(PackageOfStep(purchase.index));
            TakeBackThemaItems(purchase.index);
        } else {
            GiveThemaBuffs(PackageOfStep(purchase.index));
        }
    }
    // Once their items are taken back, these purchases must leave the history, or the next call
    // would take the items again.
    std::erase_if(_themaOnlyPurchaseHistory, isOver);
    SaveShopData();
}

void UserShopData::AddLookBook(int id)
{
    _lookBookBuffHistory[id] = true;
    SaveShopData();
}

} // namespace fizz
