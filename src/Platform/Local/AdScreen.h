#pragma once

#include "Platform/AdPlayback.h"

namespace fizz {

// Where the local advertisements play. One runs on real time while game time stands still, and ends by itself when its
// seconds are over. Without a presenter it takes as long, unseen.
class AdScreen : public Object {
public:
    static constexpr float RewardedSeconds = 5;
    static constexpr float InterstitialSeconds = 3;

    AdPresenter presenter;

    // Null while none plays.
    AdPlayback* Playing() { return _playback ? &*_playback : nullptr; }

    // Only while none plays. `ended` is told whether it was watched to the end.
    void Play(AdType type, Callback<bool> ended);

private:
    void Step();

    std::optional<AdPlayback> _playback;
    Callback<bool> _ended;
    double _endTime = 0;
    float _timeScaleBefore = 1;
};

} // namespace fizz
