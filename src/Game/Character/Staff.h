#pragma once

#include "Game/Character/BoostAura.h"
#include "Game/Character/Chaser.h"
#include "Game/Character/HireTerms.h"
#include "Game/Character/StaffRoute.h"
#include "Game/Table/CharacterTables.h"

namespace fizz {

class BirdBodyManager;
class CashierBubble;
class ColliderTrigger;
class FacilityCounter;

// A worker. A stocker carries products to their shelves; a maker feeds its machines and shelves what they make; a
// cashier stands at its counter. Pooled under KEY_Staff.
class Staff : public Chaser {
public:
    // Set by the template.
    Ref<BirdBodyManager> birdBodyManager;
    Ref<ColliderTrigger> repairTrigger; // The player wakes a sleeping bird by standing in it.
    Ref<Node> clockPoint;

    // A bird from the pool, which stays unseen until it is placed.
    static Staff& Take();

    // The puff in which a bird appears. The callback is dropped when the stage goes first.
    static void ShowHireEffect(Ref<Node> point, Callback<> callback);

    // What places a bird that was taken ahead of its effect. Firing or killing the bird drops it.
    Callback<> pendingPlacement;

    // Puts it on the stage as that NPC. It starts with SetStageData, which PlaceHire includes.
    void Place(int npcIndex, Vec2 position);
    void PlaceHire(int npcIndex, Node& waitPoint, HireTerms terms);

    // Sets it to work once the navigation mesh is ready. It returns to that point when it has nothing to carry.
    void SetStageData(Ref<Node> waitPoint);

    void Kill(bool killByScene) override;

    const NPCTableData& NpcData() const { return _npcData; }
    int StaffIndex() const { return _npcData.Index; }
    bool IsKill() const { return _isKill; }

    // The hire. A fired stocker or maker finishes its round before it leaves.
    void SetHired(HireTerms terms);
    void SetInfiHire();
    void FireStaff();

    // Rest. Work costs no stamina at present, so nothing starts the rest cycle.
    void UseStamina() {}
    Routine SleepProcess();
    void Wake();
    bool IsSleep() const { return _isSleep; }

private:
    static constexpr float Tick = 0.1f; // The step of every polling wait.

    // Staff.cpp
    void Awake() override;
    void ReachProcess() override;
    void Appear(int npcIndex, Vec2 position, std::string_view nameSuffix, std::optional<BirtColorType> color);
    void InitStaff(const NPCTableData& npcTableData);
    void SetCostume();
    Routine WaitForNavMeshAndInitialize(Ref<Node> waitPoint);
    void ContinueStageDataSetup(Node& waitPoint);
    void InitCashier();
    void TakeCounter();
    void CashierWork(int currentCount, int allCount);

    // Staff.Work.cpp
    void InitProcess();
    void RefreshStaff(int productIndex);
    Routine RefreshProcess();
    Routine StaffProcess();
    Routine PopProcess();
    Routine PushProcess();
    Routine TrashProcess();
    int GetPopCount() const;

    // Staff.Hire.cpp
    bool IsHireOver() const { return _isHired && _remainHireTime <= 0; }
    Routine HireTimeProcess();
    Routine HireEndProcess();
    void WakeIfAsleep();

    // Staff.Buffs.cpp
    void ListenToBuffs(bool isListening);
    void ApplyBuffs();
    void OnUpgrade();
    void OnIndividualUpgrade(int npcIndex);
    void OnSpeedBoost(bool isOn);

    NPCTableData _npcData;
    int _inGameIndex = 0; // The key of its issue while it sleeps.
    Ref<Node> _staffWaitPoint;
    bool _isKill = true;

    StaffRoute _route;
    RoutineHandle _currentStaffProcess;
    RoutineHandle _refreshRoutine;

    Ref<FacilityCounter> _counter;
    Ref<CashierBubble> _cashierBubble;

    HireTerms _terms;
    RoutineHandle _currentTimeProcess;
    float _remainHireTime = 0;
    bool _isHired = false; // For a time.

    int _maxStamina = 0;
    int _currentStamina = 0;
    bool _isSleep = false;
    BoostAura _speedAura;
};

} // namespace fizz
