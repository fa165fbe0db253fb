#pragma once

#include "Engine/Base/Callback.h"
#include "Game/Core/SceneSingleton.h"

#include <map>

namespace fizz {

class FacilityEmploy;
class Staff;

// The hires of the current stage. Each product has a few slots, numbered by level from 0, and each slot holds one bird,
// for good or for a time. A timed hire is saved, and goes on after a pause or a restart less the time that has passed.
class HireManager : public SceneSingleton<HireManager> {
public:
    static void InitManager();

    // A stage begins. The timed hires that are running end here, and are forgotten.
    void InitStageInfo();

    // Gives the product of a bought facility its slots, and takes up their saved hires.
    void InitEmployInfo(FacilityEmploy& employ);

    // A time of 0 or less hires for good. `onChangeTime` is told the seconds left after each change, and last 0.
    // False, and nothing changes, when the product has no free slot or this one is counting down.
    bool HireStaff(int productIndex, int64_t hireTime, int level, Callback<int> onChangeTime = {});
    void FireStaff(int productIndex, int level);
    void RemainHire(int productIndex, int npcIndex, int level);

    int GetHireStaffCount(int productIndex) const;
    bool IsHire(int productIndex, int level) const;

    // The seconds on a slot's countdown; 0 without one.
    int64_t RemainTime(int productIndex, int level) const;

    // A slot's key in the advertisement history and among the saved hire times.
    static int HireKey(int npcIndex, int level) { return level | (npcIndex << 4); }

    // A slot has one listener at most.
    void SetHireTimeActionDic(int productIndex, int level, Callback<int> onChangeTime);
    void RemoveHireTimeActionDic(int productIndex, int level);

    // Forgets every countdown and listener; the birds stay.
    void StopTimer();
    bool IsEnableTimer() const;

    void OnPause(bool pause);

private:
    using Slot = std::pair<int, int>; // The product and the level.

    struct HireInfo {
        Ref<FacilityEmploy> employ;
        int npcIndex = 0;
        int hireCount = 0; // Of slots.
        std::map<int, Ref<Staff>> staffByLevel;
    };

    void OnApplicationPause(bool isPaused) override { OnPause(isPaused); }
    void OnApplicationQuit() override { OnPause(true); }

    // A cloud load, before the copy's stage is built.
    void DropStageHires();
    Routine ADStaffTimeProcess();
    void SetRemainTime(Slot slot, int64_t seconds);
    int HireKey(Slot slot) const;

    std::map<int, HireInfo> _hireInfoDic; // By product.
    std::map<Slot, int64_t> _hireTimeDic;
    std::map<Slot, Callback<int>> _hireTimeActionDic;
    RoutineHandle _timeProcess;
    bool _isPaused = false;
    bool _isADPlaying = false; // At the last pause.
};

} // namespace fizz
