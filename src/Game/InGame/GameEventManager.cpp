/*
 * Reads the remote values once and keeps two results: whether the event is open, and the numbers
 * for its objects. The opening time and the setting are read apart, so bad JSON in one does not
 * spoil the other: the first then closes the event, and the second falls back to GameConfig.
 */
#include "Game/InGame/GameEventManager.h"

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"
#include "Engine/Engine.h"
#include "Game/Core/GameConfig.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/LocalManager.h"

namespace fizz {

namespace {

// The earliest date of the calendar stands for none.
std::optional<DateTime> ReadTime(const Json& text)
{
    const std::optional<DateTime> time = DateTime::Parse(text.AsString());
    if (!time) {
        // Thrown as a JsonError so that the one catch in ReadOpenTime handles a bad date like bad
        // JSON.
        throw JsonError(text.ToString() + " is no time");
    }
    return time->Ticks() > 0 ? time : std::nullopt;
}

std::optional<DateTime> ReadOpenTime(const GameEventManager::Sources& sources)
{
    if (sources.country.empty() || sources.country == "IV" || sources.country == "ZX" || sources.openTimes.empty()) {
        return std::nullopt;
    }
    try {
        const Json groups = Json::Parse(sources.openTimes);
        for (const auto& [key, group] : groups["OpenTimeDic"].AsObject()) {
            if (std::ranges::count(group["countries"].AsArray(), Json(sources.country)) > 0) {
                // The first group that lists the country decides. If its time stands for none, the
                // event stays closed and the default is not tried.
                return ReadTime(group["openTime"]);
            }
        }
        return sources.defaultOpenTime.empty() ? std::nullopt : ReadTime(Json::Parse(sources.defaultOpenTime));
    } catch (const JsonError& error) {
        log::Warning("The event stays closed, as its opening time cannot be read: {}", error.what());
        return std::nullopt;
    }
}

EventSettingInfo ReadSetting(std::string_view text)
{
    try {
        if (!text.empty()) {
            const Json setting = Json::Parse(text);
            return {setting["MaxEventObjectCount"].AsInt(), setting["EventObjectChance"].AsInt(),
                    setting["EventObjectRewardCount"].AsInt()};
        }
    } catch (const JsonError& error) {
        log::Warning("The event's remote setting cannot be read: {}", error.what());
    }
    return {int(GameConfig::Const_Customer_EventObject_Count()), int(GameConfig::Const_Customer_EventObject_Chance()),
            int(GameConfig::Const_Customer_EventObject_Reward_Count())};
}

} // namespace

GameEventManager& GameEventManager::Instance()
{
    return Engine::Get().Shared<GameEventManager>();
}

void GameEventManager::Init()
{
    // Sources only holds views. Strings returned by value last until this call ends, and Init
    // keeps none of the views.
    Init({.country = LocalManager::LocalData(),
          .openTimes = FirebaseManager::getRemoteValueStr("Event_Interstitial_Open_Time"),
          .defaultOpenTime = FirebaseManager::getRemoteValueStr("Event_Interstitial_Open_Time_Default"),
          .setting = FirebaseManager::getRemoteValueStr("Event_Object_Setting")},
         Engine::Get().clock().UtcNow());
}

void GameEventManager::Init(const Sources& sources, DateTime utcNow)
{
    // The flag is set before reading, so a failed read is not tried again.
    if (std::exchange(_isInit, true)) {
        return;
    }
    const std::optional<DateTime> openTime = ReadOpenTime(sources);
    // An opening time equal to now counts as open.
    _isEventOpen = openTime && *openTime <= utcNow;
    _settingInfo = ReadSetting(sources.setting);
}

} // namespace fizz
