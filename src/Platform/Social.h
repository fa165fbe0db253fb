#pragma once

#include "Platform/Reply.h"
#include "Platform/Service.h"

namespace fizz {

// The social network, which only hears when the game comes to the front.
class Social : public Service<Social> {
public:
    virtual bool IsInitialized() const = 0;
    virtual Reply<> Initialize() = 0;
    virtual void ActivateApp() = 0;
};

} // namespace fizz
