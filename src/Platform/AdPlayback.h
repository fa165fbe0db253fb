#pragma once

#include "Platform/AdNetwork.h"

namespace fizz {

// An advertisement that is on screen, as its view sees it. It is gone once it has run out or has been closed.
struct AdPlayback : Object {
    AdType type = AdType::Interstitial;
    float seconds = 0;
    float secondsLeft = 0;
    bool isCloseRequested = false;
};

// Puts up the view of an advertisement, for a network that has no screen of its own.
using AdPresenter = std::function<void(AdPlayback&)>;

} // namespace fizz
