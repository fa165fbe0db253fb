#pragma once

#include "Game/Core/SceneSingleton.h"
#include "Game/Table/Enums.h"
#include "Game/UserData/AutoSave.h"
#include "Game/UserData/Debounce.h"

namespace fizz {

// Decides when the store goes to the disk: 3 s after the last of a burst of requests, and 30 s after the last flush;
// and when the engine's renewal of the good copy every five minutes is made, which waits as those two flushes do.
// At focus loss, pause and quit the engine flushes, after every handler has had its say. A game that is ended on the
// spot leaves what was last flushed, which the game stamps with the time of last access, as it does every write: the
// player was there then. Every write pays the rewards that are on their way, ahead of their animations; so that a
// spin's prize does not show before the wheel lands, these two timed flushes wait for them to arrive, a few seconds at
// most, and what they were earned with waits in memory with them meanwhile. When the save cannot be written, the player
// is told, once until a write goes well again; the store goes on trying with every flush.
class UserDataManager : public SceneSingleton<UserDataManager> {
public:
    // Does nothing until the boot has made the manager.
    static void RequestSave(SavePriority priority = SavePriority::Debounce);

    void SaveImmediately();

    // Why the save cannot be written, for the player: the system's reason as it gives it, or the game's own words in
    // the player's language where another program holds the file. Empty while the writes go well.
    static std::string WriteFailure();

private:
    static constexpr float AutoSaveInterval = 30;
    static constexpr float DebounceDelay = 3;
    static constexpr float RewardPatience = 10; // Longer than any reward's animation.

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    Routine AutoSaveProcess();
    // A timed write is due: it is made at once when no reward is on its way, and else once they have all arrived.
    void SaveOnceRewardsArrive();
    void RenewGoodCopyOnceRewardsArrive();
    void WriteOnceRewardsArrive();
    void WriteWhatIsDue();
    Routine WaitForRewards();
    void RestartTimers();
    void TellOfFailedWrites();

    AutoSave _autoSave{AutoSaveInterval};
    Debounce _debounce{*this, DebounceDelay, [this] { SaveOnceRewardsArrive(); }};
    RoutineHandle _rewardsWait;
    bool _isFlushDue = false;
    bool _isGoodCopyDue = false;
};

} // namespace fizz
