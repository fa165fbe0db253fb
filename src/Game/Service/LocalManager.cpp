/*
 * Looks the country up with an HTTP call and keeps the answer in _localData; a connection error or
 * a body that is not a JSON object leads to the device's region instead.
 */
#include "Game/Service/LocalManager.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"
#include "Engine/Net/Http.h"
#include "Platform/Device.h"
#include "Platform/Settings.h"

namespace fizz {

std::string LocalManager::LocalData()
{
    return Instance() ? Instance()->_localData : "";
}

void LocalManager::OnFirebaseInitComplete()
{
    if (!_isInitialized) {
        StartRoutine(GetJson(Settings::Get().server.countryUrl));
    }
}

// Whatever the server says is read, also under an error status.
Routine LocalManager::GetJson(std::string serverURL)
{
    const HttpCall call =
        HttpClient::Instance().Send({.url = std::move(serverURL), .headers = {{"Content-Type", "application/json"}}});
    co_await call;

    const std::optional<Json> reply = Json::TryParse(call.Response().body);
    // The tests run in this order so that the reply is dereferenced only once it is known to have
    // parsed.
    if (call.Response().result == HttpResult::ConnectionError || !reply || !reply->IsObject()) {
        log::Warning("The country could not be looked up; the device's region stands for it");
        LoadDefaultLocal();
    } else if (const Json& country = (*reply)["country"]; country.IsString()) {
        _localData = country.AsString();
    }
    // Set on every path: an object without a text under "country" leaves _localData as it was and
    // still ends the lookup.
    _isInitialized = true;
}

void LocalManager::LoadDefaultLocal()
{
    _localData = Device::Instance()->Info().region;
}

} // namespace fizz
