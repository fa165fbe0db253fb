/*
 * Playback is tracked as a start moment on the real-time clock, and position and end are computed
 * from it. Starting, stopping and gain changes are passed on to a mixer voice if there is a
 * device; without one the same bookkeeping runs with voice 0. The main clip and the one-shots
 * share Begin and End, but only the main clip can loop, pause or seek.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace fizz {
namespace {

double Now()
{
    return Engine::Get().clock().RealTime();
}

Mixer* HeardMixer()
{
    return Engine::Get().audio().mixer();
}

} // namespace

void AudioSource::SetClip(ClipPointer clip)
{
    // Must come before the clip is replaced: a set zeroTime implies a clip with samples, and
    // IsSounding relies on that.
    End(_main);
    _pausedAt.reset();
    _main.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.f, 1.f);
    AdjustVoices();
}

void AudioSource::SetMuted(bool isMuted)
{
    _isMuted = isMuted;
    AdjustVoices();
}

// Take a 10 s clip that has looped for 25 s. Its position is 5, so zeroTime moves to 5 s ago and 5
// s remain once looping is off. Left at 25 s ago, it would count as ended at once.
void AudioSource::SetLoops(bool loops)
{
    // A clip that has ended stays ended; one that is playing goes on from where it is in this round.
    _main.zeroTime = IsSounding(_main) ? std::optional(Now() - Time()) : std::nullopt;
    // Changed only now, since IsSounding and Time above depend on the old value.
    _loops = loops;
    AdjustVoices();
}

void AudioSource::Play()
{
    _pausedAt.reset();
    Begin(_main, 0);
}

void AudioSource::PlayOneShot(ClipPointer clip, float volumeScale)
{
    // Finished one-shots are dropped only here and in Stop, so the list may hold ended ones in
    // between.
    std::erase_if(_oneShots, [this](const Playback& shot) { return !IsSounding(shot); });
    _oneShots.push_back({.clip = std::move(clip), .volumeScale = volumeScale});
    Begin(_oneShots.back(), 0);
}

void AudioSource::Stop()
{
    _pausedAt.reset();
    End(_main);
    for (Playback& shot : _oneShots) {
        End(shot);
    }
    _oneShots.clear();
}

void AudioSource::Pause()
{
    if (IsSounding(_main)) {
        // Read before End, which clears the zeroTime that Time needs.
        _pausedAt = Time();
        End(_main);
    }
}

void AudioSource::Resume()
{
    // The exchange clears the paused position, so a second Resume does nothing.
    if (const auto position = std::exchange(_pausedAt, std::nullopt)) {
        Begin(_main, *position);
    }
}

bool AudioSource::IsPlaying() const
{
    return IsSounding(_main) || std::ranges::any_of(_oneShots, [this](const auto& shot) { return IsSounding(shot); });
}

float AudioSource::Time() const
{
    // The remainder folds loops: 7 s into a 3 s clip reads as 1.
    return IsSounding(_main) ? float(std::fmod(Now() - *_main.zeroTime, _main.clip->Seconds())) : _pausedAt.value_or(0);
}

void AudioSource::Seek(float seconds)
{
    if (_pausedAt) {
        // Stored as given; Begin clamps it on Resume.
        _pausedAt = seconds;
    } else if (IsSounding(_main)) {
        Begin(_main, seconds);
    }
}

bool AudioSource::IsSounding(const Playback& playback) const
{
    return playback.zeroTime && (IsLooping(playback) || Now() - *playback.zeroTime < playback.clip->Seconds());
}

float AudioSource::GainOf(const Playback& playback) const
{
    return _isMuted ? 0 : _volume * playback.volumeScale;
}

void AudioSource::Begin(Playback& playback, float fromSeconds)
{
    // Ends the previous voice first, so that a restart does not sound twice. An empty clip
    // therefore leaves the playback stopped.
    End(playback);
    if (!playback.clip || playback.clip->samples.empty()) {
        return;
    }
    fromSeconds = std::clamp(fromSeconds, 0.f, playback.clip->Seconds());
    playback.zeroTime = Now() - fromSeconds;
    if (Mixer* mixer = HeardMixer()) {
        playback.voice = mixer->Start(playback.clip, fromSeconds, GainOf(playback), IsLooping(playback));
    }
}

void AudioSource::End(Playback& playback)
{
    playback.zeroTime.reset();
    if (Mixer* mixer = HeardMixer()) {
        // Voice ids start at 1, so stopping 0 matches nothing and End can be repeated.
        mixer->Stop(std::exchange(playback.voice, 0));
    }
}

void AudioSource::AdjustVoices()
{
    if (Mixer* mixer = HeardMixer()) {
        mixer->Adjust(_main.voice, GainOf(_main), _loops);
        for (const Playback& shot : _oneShots) {
            mixer->Adjust(shot.voice, GainOf(shot), false);
        }
    }
}

} // namespace fizz
