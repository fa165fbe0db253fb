/*
 * Asks a remote function for a key and keeps it in a map by name, where GetSecret looks it up. If
 * the reply fails or holds no usable key, the one from the settings takes its place and a flag
 * records that.
 */
#include "Game/Service/SecretManager.h"

#include "Engine/Base/Log.h"
#include "Platform/RemoteFunctions.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

constexpr const char* ReceiptLedgraKey = "receiptLedgraKey";

} // namespace

void SecretManager::OnFirebaseInitComplete()
{
    if (!_isInitialized) {
        StartRoutine(FetchSecrets());
    }
}

Routine SecretManager::FetchSecrets()
{
    const Reply<Json> reply = RemoteFunctions::Instance()->Call(UserDataFunction, Json::Object{{"type", "secret"}});
    co_await reply;

    const Json& key = reply->value[ReceiptLedgraKey];
    if (reply->IsSuccess() && reply->value["result"] == Json(1) && key.IsString() && !key.AsString().empty()) {
        _secretKeys[ReceiptLedgraKey] = key.AsString();
    } else {
        log::Warning("The server's key could not be fetched; the default one is used");
        LoadDefaultSecrets();
    }
    // Set last and on both paths, so whoever sees IsInitialized finds an entry stored. It also
    // ends the fetching: after a fallback, a further OnFirebaseInitComplete does not try again.
    _isInitialized = true;
}

void SecretManager::LoadDefaultSecrets()
{
    _secretKeys[ReceiptLedgraKey] = Settings::Get().server.defaultBearerKey;
    _isDefaultSecret = true;
}

std::string SecretManager::GetSecret(std::string_view key, std::string defaultValue) const
{
    const auto found = _secretKeys.find(key);
    return found != _secretKeys.end() ? found->second : std::move(defaultValue);
}

std::string SecretManager::GetReceiptLedgraSecret() const
{
    return GetSecret(ReceiptLedgraKey, "");
}

} // namespace fizz
