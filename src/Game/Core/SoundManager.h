#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Game/Core/ScriptableBase.h"
#include "Game/Table/Enums.h"

namespace fizz {

// An effect sound, by its type or by its name in content/sound. None and the empty name are silence.
struct SoundKey {
    SoundKey(SFXType type = SFXType::None) : name(type == SFXType::None ? "" : ToString(type)) {}
    SoundKey(std::string soundName) : name(std::move(soundName)) {}

    bool operator==(const SoundKey&) const = default;

    std::string name;
};

// Plays the music and the effect sounds. A sound with a place gets quieter with its distance from the listener.
class SoundManager : public ScriptableBase<SoundManager> {
public:
    static constexpr const char* Address = "Scriptable/SoundManager";

    // The distance at which a placed sound falls silent; at 0 or less distance does not count.
    float maxSFXDistance = 30;

    // The player's bird.
    Ref<Node> listener;

    // The player's two switches. A loop goes on, muted, while the effects are off.
    bool IsBGMOn() const { return _isBGMOn; }
    bool IsSoundOn() const { return _isSoundOn; }
    void SetBGMEnable(bool isOn);
    void SetSFXEnable(bool isOn);

    void PlayBGM(std::string_view key, bool loop);
    void PlayBGM(AudioSource::ClipPointer clip, bool loop);
    void PauseBGM() { BGMSource().Pause(); }
    void ResumeBGM() { BGMSource().Resume(); }
    void StopBGM() { BGMSource().Stop(); }
    void SetBGMTime(float seconds);
    float BGMVolume() const { return _bgmVolume; }
    void SetBGMVolume(float volume);

    // One loop of a key runs for a place; it ends when its place is destroyed. A sound started without a place counts
    // for every place.
    void PlaySFX(const SoundKey& key, Ref<Node> place = {});
    void PlayLoopSFX(const SoundKey& key, Ref<Node> place = {});
    void StopSFX(const SoundKey& key, Ref<Node> place = {});
    bool IsPlaying(const SoundKey& key, Ref<Node> place = {}) const { return FindPlaying(key, place); }
    void StopAllSFX();

    // Scales what is playing now.
    void SetSFXVolume(float factor);

    // Forget the sources, and the volume that was set.
    void Reset();
    void LoadPreferences() { _bgmVolume = 1; }

private:
    class EffectSource;

    Node& NewSourceNode();
    AudioSource& BGMSource();
    EffectSource& TakeSource(const SoundKey& key, Ref<Node> place);
    EffectSource* FindPlaying(const SoundKey& key, const Ref<Node>& place) const;
    float VolumeAt(const Ref<Node>& place) const;

    std::vector<Ref<EffectSource>> _cachedSources;
    Ref<AudioSource> _bgmSource;
    Ref<Node> _soundPoolParent;
    float _bgmVolume = 1;
    bool _isSoundOn = true;
    bool _isBGMOn = true;
};

// Plays an effect once; silent while the registry has not loaded, as it has not for the boot's own popups.
void PlaySound(const SoundKey& key, Ref<Node> place = {});

} // namespace fizz
