#pragma once

#include "Engine/Base/SystemLanguage.h"
#include "Platform/Service.h"

namespace fizz {

// The remote notice that closes the game for a while.
struct MaintenanceInfo {
    // A notice that cannot be read counts as none.
    static MaintenanceInfo Parse(std::string_view json);

    // Failing that in English, or else the first that there is.
    std::string TextFor(SystemLanguage language) const;

    bool isMaintenance = false;
    Parameters maintenanceText; // By the name of the language.
};

} // namespace fizz
