#pragma once

#include "Platform/Reply.h"
#include "Platform/Service.h"

namespace fizz {

// What the cloud's services stand on.
class Cloud : public Service<Cloud> {
public:
    // Succeeds when the services can be used on this device, after mending what can be mended.
    virtual Reply<> CheckDependencies() = 0;

    // Lets go of them, as the game ends.
    virtual void Release() = 0;
};

} // namespace fizz
