#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Signal.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {

// Moments in the player's life, as ticks of the game clock: the last visit and the last use of each advertisement in
// universal time, when the next game day and week begin in local time; and the time away that the player is owed.
// Read the fields freely; change them through the operations, which save.
class UserTimeData : public Object {
public:
    int64_t recentAccessTime = 0;
    int64_t dayReferenceTime = 0;
    int64_t weeklyReferenceTime = 0;

    // Seconds away that the offer of the offline earnings has counted and the player has not collected: they stay
    // owed through a quit, a kill or a cloud copy, and are paid at the stage that is being played when they are.
    // Only collecting ends them (a cloud copy that is loaded brings what it owed instead). Within the offer's cap.
    int64_t owedOfflineTime = 0;

    // The latest moment that the game had seen when the record was last saved, in universal ticks; 0 in a record from
    // before. The clock does not go back from it, nor from the last visit, once this device's record is read; a cloud
    // copy's, which another device's clock made, holds nothing.
    int64_t latestSeenTime = 0;

    Signal<> dayChangeCallback;
    Signal<> weeklyChangeCallback;

    // As the local calendar read them.
    DateTime RecentAccessDateTime() const;
    DateTime DayReferenceDateTime() const { return DateTime(dayReferenceTime); }
    DateTime WeeklyReferenceDateTime() const { return DateTime(weeklyReferenceTime); }
    void SetRecentAccessTime();

    // Adds an absence to what is owed, up to `cap` seconds in all; collecting ends what is owed.
    void OweOfflineTime(int64_t seconds, int64_t cap);
    int64_t OwedOfflineTime() const { return std::max<int64_t>(owedOfflineTime, 0); }
    void PayOfflineTime();
    // The offer's cap, in seconds, with this much of the buff that lengthens it; and the most that play reaches, with
    // the buff at its top.
    static int64_t OfflineTimeCap(int maxTimeBuff);
    static int64_t TopOfflineTimeCap();

    // When a key was last used, in universal ticks; -1 for never. The local history lasts for this run only.
    void SetADHistory(int adIndex);
    void RemoveADHistory(int adIndex);
    int64_t GetADHistory(int adIndex) const { return ValueOr(_adHistoryData, adIndex, -1); }
    void SetLocalADHistory(int adIndex);
    int64_t GetLocalADHistory(int adIndex) const { return ValueOr(_localADHistoryData, adIndex, -1); }

    // The staff that is working on a timed hire now. Not saved.
    void HireStaff(int npcIndex) { ++_hiredStaff[npcIndex]; }
    void EndHire(int npcIndex);
    bool IsHired(int npcIndex) const { return _hiredStaff.contains(npcIndex); }

    // A game day begins at 06:00, a week on Monday at 06:00. Each question reports a change once: it moves the
    // boundary on from now, and runs the callback.
    bool IsDayChanged();
    bool IsWeeklyChanged();
    void SetDayReferenceTime();
    void SetWeeklyReferenceTime();
    void OnDayChanged() { SaveTimeData(); }
    // The midnight that begins the first Monday after that day.
    static DateTime NextMonday(DateTime time);
    // The next beginnings of a game day and week, from now.
    static DateTime NextDayStart();
    static DateTime NextWeekStart();

    void SaveTimeData();
    void LoadTimeData();
    // Before every flush, once the record has been read: the disk keeps the latest moment seen with every moment that
    // the game stamped until then, so that a game ended on the spot goes on from there.
    void KeepLatestSeen();

private:
    friend class UserData;

    SavedFields Fields();
    void Numbers(NumberWalk& walk, const UserTimeData& copy);
    // Mends the moments that the clock goes on from, before any other number is read against now, and holds it there
    // when they are this device's. A cloud copy's come from another device's clock, and never hold this one.
    void HoldTheClock(NumberWalk& walk, const UserTimeData& copy, bool isThisDevices);
    void ClockNumbers(NumberWalk& walk, const UserTimeData& copy);
    void ForgetUnsaved();
    // A record from before kept the last visit and the advertisements' uses in the local time of its device.
    void StampsToUniversal();

    bool _isUniversalTime = false;

    IdMap<int64_t> _adHistoryData;
    IdMap<int64_t> _localADHistoryData;
    IdMap<int> _hiredStaff;
};

} // namespace fizz
