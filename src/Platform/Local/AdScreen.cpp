/*
 * Runs one local advertisement at a time: Play freezes game time and posts Step, which posts
 * itself again until the seconds run out or a close is requested.
 */
#include "Platform/Local/AdScreen.h"

#include "Engine/Base/Jobs.h"
#include "Engine/Input/Input.h"

namespace fizz {

void AdScreen::Play(AdType type, Callback<bool> ended)
{
    Engine& engine = Engine::Get();
    AdPlayback& playback = _playback.emplace();
    playback.type = type;
    playback.seconds = type == AdType::Rewarded ? RewardedSeconds : InterstitialSeconds;
    playback.secondsLeft = playback.seconds;
    _ended = std::move(ended);
    _endTime = engine.clock().RealTime() + playback.seconds;
    _timeScaleBefore = std::exchange(engine.clock().timeScale, 0);
    engine.jobs().Post({this, &AdScreen::Step});

    // A finger that is down would otherwise go on steering or buying underneath.
    Input::Get().CancelTouches();
    if (presenter) {
        presenter(playback);
    }
}

void AdScreen::Step()
{
    Engine& engine = Engine::Get();
    _playback->secondsLeft = float(_endTime - engine.clock().RealTime());
    // Within half a step of the end counts as watched, even when a close is requested in that same
    // step.
    const bool wasWatched = _playback->secondsLeft < StepSeconds / 2;
    if (!wasWatched && !_playback->isCloseRequested) {
        return engine.jobs().Post({this, &AdScreen::Step});
    }
    _playback.reset();
    engine.clock().timeScale = _timeScaleBefore;
    // The playback, time scale and stored callback are all reset first, so the callback can start
    // another advertisement.
    std::exchange(_ended, {})(wasWatched);
}

} // namespace fizz
