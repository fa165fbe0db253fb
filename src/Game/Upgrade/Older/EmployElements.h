#pragma once

#include "Game/UI/Common/PooledList.h"
#include "Game/Upgrade/Older/StaffRoster.h"
#include "Game/Upgrade/Older/StaffWidgets.h"

// The rows that hire staff on the older screens.
namespace fizz {

// A hire that an advertisement pays for, and whose button then counts its time down.
class TimedHireElement : public Component {
public:
    StaffCard card;
    Ref<CommonButton> hireButton;

    // Seconds, whole for a staff bird and as the guard has them for the guard. The countdown shows the whole part.
    double CurrentRemainHireTime() const { return _currentRemainHireTime; }
    virtual void OnClickADHire() = 0;

protected:
    // Shows the offer or the countdown, whichever is due.
    virtual void SetButtonRemainTime() = 0;
    virtual bool IsAtWork() const = 0;

    void ShowOffer(int seconds);
    void ShowCountdown();
    void StopCountdown() { _currentTimeProcess.Stop(); }

    double _currentRemainHireTime = 0;

private:
    Routine ADStaffTimeProcess();

    RoutineHandle _currentTimeProcess;
};

// One staff bird. Super staff is hired for good, as everyone is by the owner of unlimited hires.
class UpgradeEmployElement final : public TimedHireElement {
public:
    void SetStaffData(const StaffEntry& staff);
    bool IsStaffEnable() const { return _staff.isEnable; }

    // The seconds of a hire, with the buffs.
    int CalcBuffTime(int duration) const;
    void OnClickADHire() override;

private:
    void ShowHireElement();
    void ShowSuperElement();
    void ShowLastingHire();
    void SetButtonRemainTime() override;
    bool IsAtWork() const override;
    int OfferSeconds() const;
    void OnADWatched();

    StaffEntry _staff;
    int _adIndex = 0;
};

// A row for everyone on the roster.
void ShowStaff(PooledList<UpgradeEmployElement>& rows, const StaffRoster& roster);

// The stage's guard; locked while there is none.
class UpgradeEmployGuardElement final : public TimedHireElement {
public:
    void SetEnable();
    bool IsEnable() const { return _isEnable; }
    void OnClickADHire() override;

private:
    void SetButtonRemainTime() override;
    bool IsAtWork() const override;
    static bool CheckCEOHangOutPackagePurchase();

    bool _isEnable = false;
};

// Hires everyone at once. It shows only to the owner of unlimited hires, and only while there is someone to hire.
class UpgradeEmployNPCCouponElement final : public Component {
public:
    Ref<CommonButton> hireButton;

    void InitElement(Callback<> hireAction) { _hireAction = std::move(hireAction); }
    void SetStaffData(const StaffRoster& roster);
    void OnClickHire();

private:
    void ShowElement();
    std::vector<StaffEntry> StillToHire() const;

    std::vector<StaffEntry> _hireList;
    Callback<> _hireAction;
};

// Hires a staff member's levels free of charge. No screen has it at present.
class UpgradeMartStageEmployElement final : public Component {
public:
    StaffCard card;
    Ref<CommonButton> hireButton;

    void SetStaffData(const StaffEntry& staff);
    void OnClickHire();

private:
    void ShowLevel(int level, bool isDone);

    StaffEntry _staff;
};

} // namespace fizz
