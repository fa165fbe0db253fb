#pragma once

#include "Platform/Reply.h"
#include "Platform/Service.h"

namespace fizz {

// Asks the player's leave for advertisements, where the law wants that.
class AdConsent : public Service<AdConsent> {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };

    virtual Reply<> UpdateInformation(bool isUnderAge) = 0;

    // Answers with how things stand once the form is dismissed, or without a form when none is needed.
    virtual Reply<Status> ShowFormIfRequired() = 0;
};

} // namespace fizz
