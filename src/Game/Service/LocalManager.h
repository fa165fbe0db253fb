#pragma once

#include "Game/Core/SceneSingleton.h"

namespace fizz {

// Finds the player's country, once: from the maker's server, or failing that from the device's region.
class LocalManager : public SceneSingleton<LocalManager> {
public:
    // Two letters; empty until the lookup has ended, and when the server names none.
    static std::string LocalData();

    void OnFirebaseInitComplete();
    bool IsInitialized() const { return _isInitialized; }

private:
    Routine GetJson(std::string serverURL);
    void LoadDefaultLocal();

    std::string _localData;
    bool _isInitialized = false;
};

} // namespace fizz
