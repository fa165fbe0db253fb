/*
 * Sends saves and loads as one remote function, told apart by their "type", in a routine that
 * waits for the reply. A save must first pass a sliding window of recent attempts, while a load
 * has no such limit. An empty or refused save calls back before Send_SaveData returns.
 */
#include "Game/UserData/Cloud/SaveLoadManager.h"

#include "Game/Core/TimeHelper.h"
#include "Game/Service/GPGSManager.h"
#include "Platform/RemoteFunctions.h"

namespace fizz {

void SaveLoadManager::Send_SaveData(std::string saveData, OnResult cb)
{
    if (saveData.empty()) {
        return cb({});
    }
    // On the player's own time, which the calendar clock, set back or forward, does not move.
    const double now = Engine::Get().clock().RealTime();
    while (!_saveAttempts.empty() && _saveAttempts.front() + SaveTimeLimit < now) {
        _saveAttempts.pop_front();
    }
    // With attempts at 0, 10 and 20 seconds, a fourth at 100 is refused with a wait of 0 + 300 -
    // 100 = 200.
    if (std::ssize(_saveAttempts) >= MaxSaveCount) {
        const double wait = _saveAttempts.front() + SaveTimeLimit - now;
        return cb({.result = Result::TimeOut, .dateTime = DateTime(TimeHelper::GetUniversalTime()).AddSeconds(wait)});
    }
    // Counted before the sign-in check, so a save that fails there still uses up an attempt.
    _saveAttempts.push_back(now);
    StartRoutine(
        CallFirebaseFunction(Json::Object{{"type", "save"}, {"gamedata", std::move(saveData)}}, std::move(cb)));
}

void SaveLoadManager::Send_LoadData(OnResult cb)
{
    StartRoutine(CallFirebaseFunction(Json::Object{{"type", "load"}}, std::move(cb)));
}

Routine SaveLoadManager::CallFirebaseFunction(Json sendData, OnResult callback)
{
    if (!GPGSManager::Instance().IsFirebaseLogin()) {
        co_return callback({});
    }
    const Reply<Json> reply = RemoteFunctions::Instance()->Call(UserDataFunction, std::move(sendData));
    co_await reply;
    // A reply that is no object counts as failed, so Success comes only with an object.
    if (!reply->IsSuccess() || !reply->value.IsObject()) {
        co_return callback({});
    }
    callback({Result::Success, reply->value, Engine::Get().clock().UtcNow()});
}

} // namespace fizz
