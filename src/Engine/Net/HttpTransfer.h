#pragma once

#include "Engine/Net/Http.h"

#include <chrono>
#include <stop_token>

namespace fizz {

struct TransferLimits {
    std::stop_token stop;
    std::optional<std::chrono::seconds> patience; // On the machine's clock.
};

// Carries out a request, blocking the calling thread. Gives nothing when a limit ends it first.
std::optional<HttpResponse> Transfer(const HttpRequest& request, const TransferLimits& limits);

} // namespace fizz
