#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/Json.h"
#include "Game/Core/SceneSingleton.h"
#include "Game/Table/Enums.h"

#include <deque>

namespace fizz {

// Copies the player's record to the cloud, and fetches the copy. Every request that is answered calls back once.
class SaveLoadManager : public SceneSingleton<SaveLoadManager> {
public:
    // At most so many saves in any so many seconds of the player's own time (the engine's real time, which only goes
    // forward), whether they succeed or not, and whatever the calendar clock does.
    static constexpr int MaxSaveCount = 3;
    static constexpr double SaveTimeLimit = 300;

    struct Result_SaveLoadData {
        Result result = Result::Failed;
        Json data;
        // In universal time: when the answer came; with TimeOut, when the next save is allowed, as the game's now
        // plus the wait that is left.
        DateTime dateTime;
    };
    using OnResult = Callback<const Result_SaveLoadData&>;

    // Made on first use.
    static SaveLoadManager& Get() { return InitInstance("SaveDataManager"); }

    void Send_SaveData(std::string saveData, OnResult cb);
    void Send_LoadData(OnResult cb);

private:
    Routine CallFirebaseFunction(Json sendData, OnResult callback);

    std::deque<double> _saveAttempts; // Real seconds, oldest first.
};

} // namespace fizz
