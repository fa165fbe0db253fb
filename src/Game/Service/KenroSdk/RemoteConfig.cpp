/*
 * Forwards to the instance's KenroRemoteConfig and guards the value getters with
 * CheckIsInitialized, which throws until the start-up is over.
 */
#include "Game/Service/KenroSdk/RemoteConfig.h"

#include "Game/Service/KenroSdk/KenroRemoteConfig.h"

namespace fizz {

// Has no such guard, because InitProcess polls it while the SDK is still starting and an exception
// would end the start-up. The instance must exist.
bool KenroSdk::RemoteConfig::IsFetchCompleted()
{
    return Instance()->_kenroRemoteConfig->IsFetchCompleted;
}

Signal<>& KenroSdk::RemoteConfig::OnFetchCompleted()
{
    return Instance()->_kenroRemoteConfig->OnFetchCompleted;
}

int KenroSdk::RemoteConfig::GetIntValue(std::string_view key)
{
    CheckIsInitialized();
    return KenroRemoteConfig::GetIntValue(key);
}

bool KenroSdk::RemoteConfig::GetBooleanValue(std::string_view key)
{
    CheckIsInitialized();
    return KenroRemoteConfig::GetBooleanValue(key);
}

std::string KenroSdk::RemoteConfig::GetStringValue(std::string_view key)
{
    CheckIsInitialized();
    return KenroRemoteConfig::GetStringValue(key);
}

double KenroSdk::RemoteConfig::GetDoubleValue(std::string_view key)
{
    CheckIsInitialized();
    return KenroRemoteConfig::GetDoubleValue(key);
}

} // namespace fizz
