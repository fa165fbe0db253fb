#pragma once

#include "Game/Character/Chaser.h"
#include "Game/Table/RewardTables.h"

namespace fizz {

class ADBubble;
class BirdBodyManager;
class ColliderTrigger;
struct NPCTableData;

// The guard. Off duty it offers itself for an advertisement, on and off; on duty it walks to the stage's issues and
// fixes them. Pooled under KEY_Staff_Guard, and the scene has one at most.
class Staff_Guard : public Chaser {
public:
    static constexpr int ADIndex = 82001;

    // Set by the template.
    Ref<BirdBodyManager> birdBodyManager;
    Ref<ColliderTrigger> hireTrigger; // Its timer is the hire gauge.
    Ref<Node> effectStarUp;           // Shown while the offer is up.

    // Takes the guard from its pool, and posts it at that point.
    static Staff_Guard& Place(const NPCTableData& npc, Node& waitPoint);
    void Kill(bool killByScene) override;

    // The offer. A watched advertisement starts a duty.
    static const ADTableData& ADData();
    bool IsOffered() const { return _guardADEnable; }
    void GuardTryAD();

    // Seconds: of one duty, and of this one. Whoever owns the no-ads item keeps a hired guard on duty.
    static float BuffedDuration();
    float RemainDuration() const { return _remainDuration; }
    bool IsOnDuty() const { return _remainDuration > 0; }

private:
    void Awake() override;
    void Update() override;

    void InitGuard();
    void SetGuardData(const NPCTableData& npc);
    void UpdateSpeed();
    void ShowDuration();

    Routine SetGuardEnable();
    void SetGuardADEnable(bool isEnable);
    Routine GuardADProcess();
    void SetBubblePosition();
    void HireStep();
    void SetGauge(float seconds);

    void RunGuardWorkProcess();
    Routine GuardWorkProcess();
    std::optional<int> GetNearestIssue() const;

    Ref<Node> _staffWaitPoint;
    Ref<ADBubble> _adBubble;
    RoutineHandle _guardADProcess;
    RoutineHandle _guardWorkProcess;
    float _remainDuration = 0;
    bool _guardADEnable = false;
};

} // namespace fizz
