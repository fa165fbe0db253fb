#pragma once

#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/Table/RewardTables.h"

namespace fizz {

class ADBubble;

// A cash machine that now and then offers some seconds of the mart's revenue for an advertisement: to whoever stands at
// it, and on a button of the HUD. Nothing of it is saved.
class FacilityATM : public FacilityBase {
public:
    // Set by the template. The zone is optional.
    Ref<ColliderTrigger> atmTrigger;
    Ref<Node> effectStarUp; // Shown while the offer is open.
    Ref<Node> bubblePoint;

    // Opens or closes the offer, until its time is up.
    void SetATM(bool isEnable);
    bool IsOpen() const { return _isEnable; }
    const BigInt& Reward() const { return _cachedReward; }

    void KillCB() override;

private:
    void InitTrigger() override;
    Routine InitATMProcess();
    Routine atmADTimeProcess();
    void UpdateReward();

    void OnPlayerEnter();
    void StandStep();
    void Rest();
    void SetStandingTime(float seconds);

    // The coins fly from `origin`.
    void TryAD(Node& origin);
    void Pay(const Node& origin);

    ADTableData _adTableData;
    Ref<ADBubble> _bubble; // Held from the set-up to the teardown.
    BigInt _cachedReward;
    RoutineHandle _atmCurrentProcess;
    float _currentTime = 0;
    bool _isEnable = false;
};

} // namespace fizz
