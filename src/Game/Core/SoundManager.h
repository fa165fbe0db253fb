#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Game/Core/ScriptableBase.h"
#include "Game/Table/Enums.h"

#include <variant>

namespace fizz {

// An effect sound, by its type or by its name. The two are apart: a sound started by type is stopped by type.
using SoundKey = std::variant<SFXType, std::string>;

// Plays the music and the effect sounds from its lists of entries. A sound with a place gets quieter with its distance
// from the listener.
class SoundManager : public ScriptableBase<SoundManager> {
public:
    static constexpr const char* Address = "Scriptable/SoundManager";

    // A sound of the content, and how loud it plays.
    template <class Key>
    struct Entry {
        Key soundKey{};
        std::string audioData; // The name of its sound in the content.
        float volume = 1;
    };
    using BGMData = Entry<std::string>;
    using SFXData = Entry<SFXType>;
    using SFXData_String = Entry<std::string>;

    // The music's level, which is also that of a placed effect next to the listener; the level of every effect when
    // distance does not count; and the distance at which a placed effect falls silent, at 0 or less not counting.
    float defaultBGMVolume = 1;
    float defaultSFXVolume = 1;
    float maxSFXDistance = 30;

    // A key that is listed twice plays its first entry.
    std::vector<BGMData> bgmSoundData;
    std::vector<SFXData> sfxSoundData;
    std::vector<SFXData_String> stringSfxSoundData;

    // The player's bird.
    Ref<Node> listener;

    // The player's two switches. A loop goes on, muted, while the effects are off.
    bool IsBGMOn() const { return _isBGMOn; }
    bool IsSoundOn() const { return _isSoundOn; }
    void SetBGMEnable(bool isOn);
    void SetSFXEnable(bool isOn);

    // The music plays at its entry's volume until a volume is set; a key without an entry is silence.
    void PlayBGM(std::string_view key, bool loop);
    void PlayBGM(AudioSource::ClipPointer clip, bool loop);
    void PauseBGM() { BGMSource().Pause(); }
    void ResumeBGM() { BGMSource().Resume(); }
    void StopBGM() { BGMSource().Stop(); }
    void SetBGMTime(float seconds);
    float BGMVolume() const { return _bgmVolume; }
    void SetBGMVolume(float volume);

    // One loop of a key runs for a place; it ends when its place is destroyed. A sound started without a place counts
    // for every place. A key without an entry plays nothing.
    void PlaySFX(const SoundKey& key, Ref<Node> place = {});
    void PlayLoopSFX(const SoundKey& key, Ref<Node> place = {});
    void StopSFX(const SoundKey& key, Ref<Node> place = {});
    bool IsPlaying(const SoundKey& key, Ref<Node> place = {}) const { return FindPlaying(key, place); }
    void StopAllSFX();

    // Scales what is playing now.
    void SetSFXVolume(float factor);

    // Forgets the sources; and the other goes back to the music's default volume, as at loading.
    void Reset();
    void LoadPreferences() { _bgmVolume = defaultBGMVolume; }

private:
    class EffectSource;
    struct Found {
        std::string clip;
        float volume;
    };

    std::optional<Found> FindEntry(const SoundKey& key) const;
    Node& NewSourceNode();
    AudioSource& BGMSource();
    EffectSource& TakeSource(const SoundKey& key, Ref<Node> place);
    EffectSource* FindPlaying(const SoundKey& key, const Ref<Node>& place) const;
    float VolumeAt(const Ref<Node>& place, float entryVolume) const;

    std::vector<Ref<EffectSource>> _cachedSources;
    Ref<AudioSource> _bgmSource;
    Ref<Node> _soundPoolParent;
    float _bgmVolume = 1;
    bool _isSoundOn = true;
    bool _isBGMOn = true;
};

// Lists every sound of the content: the music by name, and each effect by its type and by its name. The sounds are
// levelled when they are built, so each entry plays at the full volume.
void RegisterSounds(SoundManager& sounds);

// Plays an effect once; silent while the registry has not loaded, as it has not for the boot's own popups.
void PlaySound(const SoundKey& key, Ref<Node> place = {});

} // namespace fizz
