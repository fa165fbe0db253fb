#pragma once

#include "Platform/Reply.h"
#include "Platform/Service.h"

#include <map>

namespace fizz {

// Switches and rules that the makers set from afar, as texts by key.
class RemoteConfiguration : public Service<RemoteConfiguration> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // What a key reads as while the server has no value for it.
    virtual Reply<> SetDefaults(Values defaults) = 0;

    // Always asks the server. What it brings is in force once it is activated, also in later runs.
    virtual Reply<> Fetch() = 0;
    virtual Reply<> Activate() = 0;

    // The values in force, over the defaults.
    virtual Values All() const = 0;
};

} // namespace fizz
