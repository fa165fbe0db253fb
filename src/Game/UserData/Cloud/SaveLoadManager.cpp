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
    // By the game's now, so that a clock set back neither lengthens the wait nor lets more saves through.
    const DateTime now(TimeHelper::GetUniversalTime());
    while (!_saveAttempts.empty() && _saveAttempts.front().AddSeconds(SaveTimeLimit) < now) {
        _saveAttempts.pop_front();
    }
    if (std::ssize(_saveAttempts) >= MaxSaveCount) {
        return cb({.result = Result::TimeOut, .dateTime = _saveAttempts.front().AddSeconds(SaveTimeLimit)});
    }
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
    if (!reply->IsSuccess() || !reply->value.IsObject()) {
        co_return callback({});
    }
    callback({Result::Success, reply->value, Engine::Get().clock().UtcNow()});
}

} // namespace fizz
