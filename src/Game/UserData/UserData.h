#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/Table/Enums.h"
#include "Game/UserData/Coupon.h"
#include "Game/UserData/Listeners.h"
#include "Game/UserData/MissionSaveData.h"
#include "Game/UserData/UserCostumeData.h"
#include "Game/UserData/UserOtherData.h"
#include "Game/UserData/UserSettingData.h"
#include "Game/UserData/UserShopData.h"
#include "Game/UserData/UserStageData.h"
#include "Game/UserData/UserTimeData.h"
#include "Game/UserData/UserTutorialData.h"

#include <map>

namespace fizz {

class Json;
struct CostumeBookClassTableData;
struct CostumeBookTableData;

using GoodsId = IdOf<GoodsType>;
using BuffId = IdOf<BuffType>;

// Everything the player owns. Every change rewrites its record in the store at once; UserDataManager decides when the
// store goes to the disk. The object lives for the whole run: a cloud copy replaces only its contents.
//
// A listener is an owner with one of its methods or a lambda, as for a Signal. It is held once for each id, ends with
// its owner, and can ask to be called at once with the present value:
//
//     UserData::Instance().AddGoodsChangeCallback(GoodsType::Money, this, &MoneyLabel::Show, true);
class UserData {
public:
    static UserData& Instance();

    UserData();
    ~UserData();

    UserStageData userStageData;
    UserCostumeData userCostumeData;
    UserTimeData userTimeData;
    UserTutorialData userTutorialData;
    UserSettingData userSettingData;
    UserShopData userShopData;
    UserOtherData userOtherData;

    // Goods. A negative amount is a spend, and is refused when the balance does not cover it.
    BigInt GetGoods(GoodsId goods) const { return ValueOr(_userGoodsData, goods); }
    void SetGoods(GoodsId goods, BigInt value);
    bool AddGoods(GoodsId goods, BigInt value);

    template <class Owner, class F>
    void AddGoodsChangeCallback(GoodsId goods, Owner* owner, F handler, bool invokesOnce = false)
    {
        const auto callback = _goodsChangeCallbacks.Add(goods, owner, std::move(handler));
        if (invokesOnce) {
            callback(GetGoods(goods));
        }
    }
    template <class F>
    void RemoveGoodsChangeCallback(GoodsId goods, const Object* owner, const F& handler)
    {
        _goodsChangeCallbacks.Remove(goods, owner, handler);
    }

    // Grants a reward of any kind by its id: goods, seconds of revenue, draws, super staff, items or costumes.
    void AddItems(int itemIndex, int itemValue);

    // Items. One that was ever held is still "had" at a count of 0. Listeners hear of grants, not of removals.
    int GetItem(int itemIndex) const { return ValueOr(_userItemInventoryData, itemIndex); }
    bool HasItems(int itemIndex) const { return _userItemInventoryData.contains(itemIndex); }
    bool RemoveItme(int itemIndex, int value);

    template <class Owner, class F>
    void AddItemChangeCallback(int itemIndex, Owner* owner, F handler)
    {
        _itemChangeCallbacks.Add(itemIndex, owner, std::move(handler));
    }

    // Buffs, in whole percent, summed over all their sources. A listener is given the new total; when a buff of one
    // target changes it is given that target's index instead, and asks for the value itself.
    int GetBuff(BuffId buff, int targetIndex = 0);
    // The most that GetBuff can give, from the tables, with every source at its top at once: in each slot the costume
    // that gives most at its grade's last level, every look-book set, the last levels of the stage's and the manager's
    // upgrades, every stage-management upgrade of the stage (of the one that gives most, without a stage), and the
    // largest boost and theme package. A top of a rule that a buff raises counts it so, or a sound save is cut.
    static int TopBuff(BuffId buff, int targetIndex = 0, std::optional<int> stageIndex = {});

    template <class Owner, class F>
    void AddBuffChangeCallback(BuffId buff, Owner* owner, F handler, bool isInvoke = false)
    {
        const auto callback = _buffChangeCallbacks.Add(buff, owner, std::move(handler));
        if (isInvoke) {
            callback(GetBuff(buff));
        }
    }
    template <class F>
    void RemoveBuffChangeCallback(BuffId buff, const Object* owner, const F& handler)
    {
        _buffChangeCallbacks.Remove(buff, owner, handler);
    }

    // The sources one by one, by buff type. None is saved: SetAllBuff works them out from the records.
    const IdMap<int>& EquipCostumeBuffs() const { return _equipCostumeBuffs; }
    const IdMap<int>& CurrentCostumeBuffs() const { return _currentCostumeBuffs; } // With the look book's.
    const IdMap<int>& CurrentMartStageBuffs() const { return _currentMartStageBuffs; }
    const IdMap<int>& CurrentManagerBuffs() const { return _currentManagerBuffs; }
    const IdMap<int>& CurrentStageManagementBuffs() const { return _currentStageManagementBuffs; }
    const IdMap<int>& CurrentBoostBuffs() const { return _currentBoostBuffs; }
    void SetAllBuff();

    // Advertisement boosts. A second one of a type replaces the first. Listeners are told whether it runs.
    void AddBoostBuff(BuffId buff, int value);
    void RemoveBoostBuff(BuffId buff);

    template <class Owner, class F>
    void AddBoostChangeCallback(BuffId buff, Owner* owner, F handler)
    {
        _boostChangeCallbacks.Add(buff, owner, std::move(handler));
    }
    template <class F>
    void RemoveBoostChangeCallback(BuffId buff, const Object* owner, const F& handler)
    {
        _boostChangeCallbacks.Remove(buff, owner, handler);
    }

    // Buffs of packages, which last while the stage that they were given for is played.
    void AddThemaOnlyBuff(BuffId buff, int stageIndex, int value);
    void ClearThemaOnlyBuff();

    // Buffs of costumes, and of the look book's complete collections. Those are counted at a load only.
    void AddCurrentCostumeBuff(BuffId buff, int value, bool isEquipBuff = true);
    void RemoveCurrentCostumeBuff(BuffId buff, int value);
    void AddSalesRevenueCallback(Callback<int> callback);
    void SetBuffCostume();
    bool CheckCollectionComplete(const CostumeBookTableData& collection) const;
    void CheckCollectionComplete(const CostumeBookClassTableData& bookClass,
                                 const std::function<void(bool, const CostumeBookTableData&)>& callback) const;
    static std::vector<CostumeBookTableData> GetCostumeBookData(const CostumeBookClassTableData& bookClass);

    // Upgrades. All but the managers' end with the stage. A getter that is not const adds the entry that it misses,
    // without saving; a stage-management upgrade that was only asked about thus counts as one still to be bought.
    int GetMartStageUpgradeLevel(BuffId buff) const { return ValueOr(_userMartStageUpgradeData, buff); }
    void AddMartStageUpgradeLevel(BuffId buff);
    int GetMartStageHireUpgradeLevel(int npcIndex) { return _userMartStageHireUpgradeData[npcIndex]; }
    void AddMartStageHireUpgradeLevel(int npcIndex);
    int GetProductMakeTimeUpgradeLevel(int productIndex) const;
    void AddProductMakeTimeUpgradeLevel(int productIndex);
    int GetHireNpcUpgradeLevel(int npcIndex) const { return ValueOr(_userHireNpcUpgradeData, npcIndex); }
    void AddHireNpcUpgradeLevel(int npcIndex);
    int GetManagerUpgradeLevel(BuffId buff) { return _userManagerUpgradeData[buff]; }
    void AddManagerUpgradeLevel(BuffId buff);
    int GetProductJumpUpgrade(int productIndex);
    void ProductJumpUpgrade(int productIndex, int buffValue);
    bool IsStageManagementUpgrade(int index) { return _userStageManagementUpgradeData[index]; }
    void StageManagementUpgrade(int index);
    bool IsStageManagementIndividualqUpgrade(int index) { return _userStageManagementIndividualUpgradeData[index]; }
    void StageManagementIndividualUpgrade(int index, int targetIndex);
    bool IsCompleteUpgradeStageManagement() const;
    void ResetUpgradeStageData();

    // Told after every stage-management purchase whether all of the stage's are bought.
    Callback<bool> completeStageManagementUpgrade;

    // The HUD's buttons. The state is a ShowButtonState; a button that is not known yet is hidden.
    int GetButtonShowState(IdOf<ButtonType> button);
    void SetButtonShowState(IdOf<ButtonType> button, int state);
    bool IsEnableButtonShowData() const { return !_userButtonShowData.empty(); }

    // The seconds left of staff hired for an advertisement. A removal is written with the next change.
    int GetADSHireTime(int hireKey) const { return ValueOr(_userADSHireTimeData, hireKey); }
    void SetADSHireTime(int hireKey, int seconds);
    void RemoveADSHireTime(int hireKey) { _userADSHireTimeData.erase(hireKey); }

    // Counters and one-time markers.
    int GetUserInteractionCount(int key) const { return ValueOr(_userInteractionCountData, key); }
    void AddUserInteractionCount(int key, int count);
    bool CheckInhouseReward(int key) const { return _userInhouseRewardData.contains(key); }
    void AddInhouseReward(int key);
    bool HasSimpleLogData(std::string_view marker) const;
    void SetSimpleLogData(std::string_view marker);
    int AddLogCount(LogCountType type); // Returns the new count.

    // A mission group's own table, with its records marked as loaded. A new group's is kept from its first save on.
    std::shared_ptr<MissionSaveTable> LoadMissionGroupData(const std::string& groupName);
    void SaveMissionGroupData(const std::string& groupName, std::shared_ptr<MissionSaveTable> table);

    // The mail box. Whoever changes it saves.
    std::vector<Coupon>& GetCouponList() { return _userCouponeData; }

    // The load at start-up. A record that cannot be read starts afresh, after a copy of the store was set aside.
    void LoadAllUserData(const Callback<>& done = {});
    // Rewrites every record and flushes the store. SaveToJson then writes the backup too.
    void SaveAllUserData();
    void SaveToJson();
    // Wipes the store and quits.
    static void RemoveUserData();

    // Every number that the record holds, with its bounds, beside the same number of `copy` when that holds one.
    void WalkNumbers(NumberWalk& walk, const UserData& copy);

    // The whole record as one text: the backup, and the cloud copy.
    std::string GetAllUserData();
    // Takes over the contents of such a text and works out the buffs, without saving. Listeners and running boosts
    // stay, and the goods' listeners hear the new balances. False, with nothing changed, for a text that is no record.
    // The text is a copy made by another device's clock, and none of its moments holds this one. `sentText` is the
    // record as this device last sent it to the cloud that the copy comes from, so that every copy there was saved
    // since: the copy holds no moment earlier than that one did, where that is not later than this clock allows.
    [[nodiscard]] bool SetAllUserData(std::string_view text, std::string_view sentText = {});

private:
    struct ThemaOnlyBuff {
        int stageIndex = 0;
        int value = 0;
    };

    void AddItemCount(int itemIndex, int amount);
    void NotifyAllGoods();
    void NotifyBuff(int buff) { _buffChangeCallbacks.Notify(buff, GetBuff(buff)); }
    void NotifyCostumeBuff(int buff, int costumeSum);
    void SetUpgradeBuffs();
    void AddMartStageLevel(Stored<IdMap<int>>& levels, int key);

    void ForEachRecord(auto&& visit);
    void ReadWhole(const Json& whole);
    void ForgetUnsaved();
    // A save or a copy that is damaged in its meaning holds values that no play makes. The stage and all that belongs
    // to it go as one, and a stage of the tables whose progress is another's (UserStageData::IsProgressOf) is no
    // sounder than one that the tables lack: a stage of the tables named in another theme keeps its own progress in
    // its own theme; else the good copy's stage with the good copy's record of it, when that is sound; else a stage
    // that the record shows reached: that of the products of its progress, with that progress, or else the first of
    // its theme, or of all, from its start. A costume whose number is not its key takes the good copy's entry of that
    // key when that is sound, and so on (UserCostumeData::MendEntriesFromGoodCopy); the maps that play only adds to
    // take back the entries that they lost. Then each number that WalkNumbers lists outside its bounds takes the good
    // copy's when that is within them, and else the nearest sound value of its kind (SavedNumbers.h), with a warning.
    // An offer of a group that the tables lack is dropped. A copy from the cloud has no good copy.
    void MendImpossibleValues(bool isGoodCopyOfThisRecord);
    // The maps that play only ever adds to, over the whole game, take back the good copy's entries that they lack.
    // Those of a stage are left: entering a stage, even the one played, empties them.
    void TakeLostEntries(const UserData& copy);
    void MendStage(UserData& goodCopy);
    // Takes the stage's record, its upgrades, missions and offers bought on it from the other.
    void TakeStageRecords(UserData& from);
    // The upgrades that end with their stage.
    auto StageUpgrades()
    {
        return std::tie(_userMartStageUpgradeData, _userMartStageHireUpgradeData, _userStageManagementUpgradeData,
                        _userStageManagementIndividualUpgradeData, _userProductJumpUpgradeData,
                        _userProductMakeTimeUpgradeData, _userHireNpcUpgradeData);
    }

    Stored<IdMap<BigInt>> _userGoodsData{"UserGoods", "goods"};
    Stored<IdMap<int>> _userItemInventoryData{"UserItem", "item"};
    Stored<IdMap<int>> _userMartStageUpgradeData{"UserMartStageUpgrade"};
    Stored<IdMap<int>> _userProductMakeTimeUpgradeData{"UserProductMakeTimeUpgrade"};
    Stored<IdMap<int>> _userHireNpcUpgradeData{"UserHireNpcUpgrade"};
    Stored<std::vector<Coupon>> _userCouponeData{"UserCouponeData"};
    Stored<IdMap<bool>> _userStageManagementUpgradeData{"UserStageManagementUpgrade"};
    Stored<IdMap<bool>> _userStageManagementIndividualUpgradeData{"UserStageManagementIndividualUpgrade"};
    Stored<IdMap<int>> _userButtonShowData{"UserButtonShow"};
    Stored<IdMap<int>> _userManagerUpgradeData{"UserManagerUpgrade"};
    Stored<IdMap<int>> _userADSHireTimeData{"UserADSHireTime"};
    Stored<IdMap<int>> _userProductJumpUpgradeData{"UserProductJumpUpgrade"};
    Stored<IdMap<int>> _userMartStageHireUpgradeData{"UserMartStageHireUpgrade"};
    Stored<IdMap<int>> _userInteractionCountData{"UserCount", "interaction"};
    Stored<IdMap<bool>> _userInhouseRewardData{"InhouseRewardData"};
    Stored<std::vector<std::string>> _userSimpleLogData{"SimpleLog", "log"};
    Stored<tsl::ordered_map<LogCountType, int>> _userLogCount{"SimpleLogCount", "count"};
    Stored<tsl::ordered_map<std::string, std::shared_ptr<MissionSaveTable>>> _userMissionGroupData{
        "UserMissionGroupData"};

    IdMap<int> _equipCostumeBuffs;
    IdMap<int> _currentCostumeBuffs;
    IdMap<int> _currentMartStageBuffs;
    IdMap<int> _currentManagerBuffs;
    IdMap<int> _currentStageManagementBuffs;
    std::map<std::pair<int, int>, int> _currentStageManagementIndividualBuffs; // By buff type and target.
    IdMap<int> _currentBoostBuffs;
    IdMap<ThemaOnlyBuff> _currentThemaOnlyBuffs;

    Listeners<const BigInt&> _goodsChangeCallbacks;
    Listeners<int> _itemChangeCallbacks;
    Listeners<int> _buffChangeCallbacks;
    Listeners<bool> _boostChangeCallbacks;
    Callback<int> _salesRevenueCallback;
};

} // namespace fizz
