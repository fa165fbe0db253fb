#pragma once

#include "Game/UserData/Listeners.h"

#include <optional>
#include <span>

namespace fizz {

struct GroupElementTableData;
struct GroupTableData;
struct GroupTimingTableData;
struct ShopTableData;
struct StartPopupTableData;
struct StepPackageElementTableData;
struct StepPackageTableData;

// A timed group of offers that is open.
struct RunningOffer {
    int group = 0;
    int64_t remainSeconds = 0;

    bool operator==(const RunningOffer&) const = default;
};

// What the player has bought and been offered, and what the shop may therefore show. Read the fields freely; change
// them through the operations, which save.
class UserShopData : public Object {
public:
    UserShopData();
    ~UserShopData() override;

    // Purchases, by the index of a shop row, a group's element or a step. Only shop rows have a daily count.
    void AddPurchaseHistory(const ShopTableData& row, int count);
    void AddPurchaseHistory(const GroupElementTableData& element, int count);
    void AddPurchaseHistory(const StepPackageElementTableData& step, int count);
    bool IsPurchased(int index, int count = 1) const { return ValueOr(_userPurchaseHistory, index).count >= count; }
    bool IsDailyPurchased(int index, int count = 1) const { return GetDailyPurchasd(index) >= count; }
    int GetDailyPurchasd(int index) const { return ValueOr(_userDailyPurchaseHistory, index); }
    // Who owns the CEO package owns every theme's removal of advertisements too.
    void GrantImpliedPurchases();

    // The listener runs after each purchase of the index, and at each change of day.
    template <class Owner, class F>
    void AddPurchaseCallBack(int index, Owner* owner, F handler, bool invokeOnce = false)
    {
        if (index <= 0) {
            return;
        }
        const Callback<> callback = _purchaseCallBack.Add(index, owner, std::move(handler));
        if (invokeOnce) {
            callback();
        }
    }

    // A new game day empties the daily counts.
    void SetDayChangeCallback();
    void InitDailyPurchaseData();

    // Whether a row shows, and whether it can still be bought.
    bool CheckShopConditon(const ShopTableData& row) const;
    bool CheckShopLimit(const ShopTableData& row) const;

    // InitPackages works out the packages of the shop's page and those of the HUD, and hands the HUD its own.
    std::vector<ShopTableData> currentEnablePackageData;
    std::vector<ShopTableData> hudPackageData;
    void InitPackages();
    // The packages that these start popups still offer; none at all when there are no start popups.
    bool IsStillOffered(const StartPopupTableData& popup) const;
    std::optional<std::vector<int>> ConvertStartPopupData(std::span<const StartPopupTableData> popups) const;

    // Timed groups of offers.
    std::vector<int> userCurrentStageGroupData; // The elements bought on this stage.
    // By group, the universal ticks at which its offer began (a record from before held them in local time).
    IdMap<int64_t> userTimingPackageRemainTimeData;
    // Opens the group's offer and starts its timer, if it is on offer now.
    bool RunGroupTiming(const GroupTimingTableData& timing, bool isFront);
    bool CanGroupElement(const GroupElementTableData& element) const;
    void AddTimingPackageRemainTime(const GroupTableData& group);
    void KillTimingPackageRemainTime(const GroupTableData& group);
    // An offer never has more time left than its length, whatever the clock did.
    std::vector<RunningOffer> GetRunningOffers() const;
    // Drops the timers that have run out and hands the HUD the others. `newIndex` is the group that gets a red dot.
    void LoadTimingPackageRemainTime(int newIndex = 0);
    // On coming back, as at a start: an offer that ended meanwhile is over and leaves the save. A clock set back gives
    // none time back, since the game's now does not go back with it.
    void ResumeOffers();
    // Groups that are offered only once.
    void AddDisposableTimingGroup(int group);
    bool IsDisposableTimingGroup(int group) const { return Contains(_userDisposableTimingData, group); }

    // Step packages, and purchases that count only in the theme where they were made: a step's index or a package's.
    static const StepPackageTableData& GetAvaliableStepPackageGroup(int stageIndex);
    void AddThemaOnlyPackage(int stepPackageIndex);
    bool GetIsStepPackagePurchased(int stepPackageIndex) const;
    // At the start of a stage: gives this theme's buffs again, and takes back the items of other themes.
    void ClearThemaOnlyPackage();

    // The look book's buffs that were claimed.
    void AddLookBook(int id);
    bool CheckClearLookBook(int id) const { return _lookBookBuffHistory.contains(id); }

    void SaveShopData();
    void LoadShopData();

private:
    friend class UserData;

    struct Purchase {
        int count = 0;
        int64_t lastTicks = 0;

        static void Members(auto& self, auto&& member)
        {
            member("Item1", self.count);
            member("Item2", self.lastTicks);
        }
    };

    struct ThemaPurchase {
        int theme = 0;
        int index = 0;

        bool operator==(const ThemaPurchase&) const = default;

        static void Members(auto& self, auto&& member)
        {
            member("Item1", self.theme);
            member("Item2", self.index);
        }
    };

    SavedFields Fields();
    void Numbers(NumberWalk& walk, const UserShopData& copy);
    void ForgetUnsaved();
    bool _isUniversalTime = false;
    void RecordPurchase(int index, int count);
    void CollectPackages();
    bool IsGroupOffered(const GroupTableData& group) const;

    IdMap<Purchase> _userPurchaseHistory;
    IdMap<int> _userDailyPurchaseHistory;
    IdMap<bool> _lookBookBuffHistory;
    std::vector<ThemaPurchase> _themaOnlyPurchaseHistory;
    std::vector<int> _userDisposableTimingData;
    Listeners<> _purchaseCallBack;
};

} // namespace fizz
