#pragma once

#include "Engine/Audio/Mixer.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace fizz {

// Plays one clip, and any number of one-shots over it. It keeps time by the real-time clock, not by the device.
class AudioSource : public Component {
public:
    using ClipPointer = std::shared_ptr<const AudioClip>;

    // Changing the clip stops the old one.
    const ClipPointer& Clip() const { return _main.clip; }
    void SetClip(ClipPointer clip);

    float Volume() const { return _volume; }
    bool IsMuted() const { return _isMuted; }
    bool Loops() const { return _loops; }
    void SetVolume(float volume);
    void SetMuted(bool isMuted);
    void SetLoops(bool loops);

    // Play starts the clip from its beginning. Stop ends the one-shots too; Pause and Resume are the clip's alone.
    void Play();
    void PlayOneShot(ClipPointer clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void Resume();

    // Whether the clip or a one-shot is sounding, muted or not.
    bool IsPlaying() const;

    // The clip's position in seconds. Seeking needs a clip that is playing or paused.
    float Time() const;
    void Seek(float seconds);

private:
    struct Playback {
        ClipPointer clip;
        std::optional<double> zeroTime; // The real time at which position 0 was, or would have been, played.
        float volumeScale = 1;
        Mixer::VoiceId voice = 0;
    };

    void OnDisable() override { Stop(); }

    bool IsSounding(const Playback& playback) const;
    float GainOf(const Playback& playback) const;
    bool IsLooping(const Playback& playback) const { return _loops && &playback == &_main; }
    void Begin(Playback& playback, float fromSeconds);
    void End(Playback& playback);
    void AdjustVoices();

    Playback _main;
    std::vector<Playback> _oneShots;
    std::optional<float> _pausedAt;
    float _volume = 1;
    bool _isMuted = false;
    bool _loops = false;
};

} // namespace fizz
