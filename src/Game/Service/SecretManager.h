#pragma once

#include "Game/Core/SceneSingleton.h"

#include <map>

namespace fizz {

// Fetches the bearer key of the maker's server, once. Secrets stay in memory: they are never logged or saved.
class SecretManager : public SceneSingleton<SecretManager> {
public:
    void OnFirebaseInitComplete();
    bool IsInitialized() const { return _isInitialized; }

    // Whether the fetch failed, and the key is the one from the settings.
    bool IsDefaultSecret() const { return _isDefaultSecret; }

    std::string GetSecret(std::string_view key, std::string defaultValue) const;

    // Empty until the fetch has ended.
    std::string GetReceiptLedgraSecret() const;

private:
    Routine FetchSecrets();
    void LoadDefaultSecrets();

    std::map<std::string, std::string, std::less<>> _secretKeys;
    bool _isInitialized = false;
    bool _isDefaultSecret = false;
};

} // namespace fizz
