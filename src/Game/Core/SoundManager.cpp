/*
 * Plays music through one source and effects through a pool of sources that grows on demand. An
 * effect's key is looked up among the registered entries, its volume is worked out from the
 * distance to the listener, and an idle source is taken and started. Each pooled source remembers
 * its key and place, which is how a loop is found again to be stopped or to keep it from starting
 * twice. RegisterSounds fills the entries, and has to run before a key can be found.
 */
#include "Game/Core/SoundManager.h"

#include "Engine/Audio/Audio.h"
#include "Game/Core/GameConfig.h"

namespace fizz {
namespace {

template <class Key>
const SoundManager::Entry<Key>* FirstWithKey(const std::vector<SoundManager::Entry<Key>>& entries, const Key& key)
{
    // With duplicate keys the first entry wins. The pointer leads into the vector, so it must not
    // be kept while entries are added.
    const auto found = std::ranges::find(entries, key, &SoundManager::Entry<Key>::soundKey);
    return found != entries.end() ? &*found : nullptr;
}

} // namespace

// A source of the pool, and what it was last asked to play: it keeps the last key of each kind, but answers only for
// the kind that it played last, since its place and its sound are that key's.
class SoundManager::EffectSource : public AudioSource {
public:
    SFXType typeKey = SFXType::None;
    std::string nameKey;
    // No value means that the sound has no place. A value holding an empty reference means that it
    // had one and the node is gone, which Update watches for.
    std::optional<Ref<Node>> place;

    bool HasKey(const SoundKey& key) const
    {
        return key.index() == _lastKind && std::visit([this](const auto& value) { return IsKey(value); }, key);
    }

    void SetKey(const SoundKey& key)
    {
        _lastKind = key.index();
        std::visit([this](const auto& value) { StoreKey(value); }, key);
    }

private:
    bool IsKey(SFXType type) const { return typeKey == type; }
    bool IsKey(const std::string& name) const { return nameKey == name; }
    void StoreKey(SFXType type) { typeKey = type; }
    void StoreKey(const std::string& name) { nameKey = name; }

    // Starts at npos, which is no key's index, so a source that has not played yet matches
    // nothing.
    size_t _lastKind = std::variant_npos;

    void Update() override
    {
        // Only a loop has to be cut off when its node goes; a single sound ends by itself.
        if (Loops() && place && !*place) {
            Stop();
        }
    }
};

void SoundManager::SetBGMEnable(bool isOn)
{
    _isBGMOn = isOn;
    AudioSource& source = BGMSource();
    source.SetMuted(!isOn);
    if (!isOn) {
        source.Stop();
    } else if (!source.IsPlaying()) {
        source.Play();
    }
}

void SoundManager::SetSFXEnable(bool isOn)
{
    _isSoundOn = isOn;
    // Loops that are running go on silently and can be heard again later. A loop asked for while
    // effects are off is not started, and has to be asked for again.
    for (const auto& source : _cachedSources) {
        source->SetMuted(!isOn);
    }
}

void SoundManager::PlayBGM(std::string_view key, bool loop)
{
    AudioSource& source = BGMSource();
    source.SetLoops(loop);
    const BGMData* entry = FirstWithKey(bgmSoundData, std::string(key));
    if (!entry) {
        source.SetClip(nullptr);
        return;
    }
    // The clip is set even while music is off, so that SetBGMEnable has something to play when it
    // is switched on.
    source.SetClip(Engine::Get().audio().Clip(entry->audioData));
    source.SetVolume(entry->volume);
    if (_isBGMOn) {
        source.Play();
    }
}

void SoundManager::PlayBGM(AudioSource::ClipPointer clip, bool loop)
{
    AudioSource& source = BGMSource();
    source.SetLoops(loop);
    source.SetClip(std::move(clip));
    source.Play();
}

void SoundManager::SetBGMTime(float seconds)
{
    if (const auto& clip = BGMSource().Clip()) {
        // A time past the end is drawn back to just before it: 45 in a clip of 30 seconds seeks to
        // 29.99.
        BGMSource().Seek(seconds > clip->Seconds() ? clip->Seconds() - 0.01f : seconds);
    }
}

void SoundManager::SetBGMVolume(float volume)
{
    // Kept without the scaling, so that BGMSource can pass it in again for a new source without
    // scaling it twice.
    _bgmVolume = volume;
    BGMSource().SetVolume(GameConfig::Const_SFX_Volume_Down() * volume);
}

void SoundManager::PlaySFX(const SoundKey& key, Ref<Node> place)
{
    if (!_isSoundOn) {
        return;
    }
    const std::optional<Found> entry = FindEntry(key);
    if (!entry) {
        return;
    }
    // Worked out before TakeSource, which the place is moved into. It is set once at the start,
    // and does not follow a node that moves afterwards.
    const float volume = VolumeAt(place, entry->volume);
    EffectSource& source = TakeSource(key, std::move(place));
    source.SetClip(Engine::Get().audio().Clip(entry->clip));
    source.SetVolume(volume);
    source.SetLoops(false);
    source.Play();
}

void SoundManager::PlayLoopSFX(const SoundKey& key, Ref<Node> place)
{
    // The same key may loop at several places at once, but not twice at one place. A loop without
    // a place counts as running everywhere.
    if (!_isSoundOn || FindPlaying(key, place)) {
        return;
    }
    const std::optional<Found> entry = FindEntry(key);
    if (!entry) {
        return;
    }
    const float volume = VolumeAt(place, entry->volume);
    EffectSource& source = TakeSource(key, std::move(place));
    source.SetClip(Engine::Get().audio().Clip(entry->clip));
    source.SetVolume(volume);
    source.SetLoops(true);
    source.Play();
}

void SoundManager::StopSFX(const SoundKey& key, Ref<Node> place)
{
    if (EffectSource* source = FindPlaying(key, place)) {
        source->Stop();
    }
}

void SoundManager::StopAllSFX()
{
    // The music is not in this list, so it plays on.
    for (const auto& source : _cachedSources) {
        source->Stop();
    }
}

void SoundManager::SetSFXVolume(float factor)
{
    for (const auto& source : _cachedSources) {
        // Multiplies what each source has now, so calls add up: 0.5 and then 2 lead back to the
        // start, but nothing leads back from 0. The next sound that a source plays sets its volume
        // anew.
        source->SetVolume(source->Volume() * factor);
    }
}

void SoundManager::Reset()
{
    // Only forgets the sources, without stopping them; the next sound makes new ones.
    _cachedSources.clear();
    _bgmSource = nullptr;
}

std::optional<SoundManager::Found> SoundManager::FindEntry(const SoundKey& key) const
{
    const auto found = [](const auto* entry) {
        // An entry without a clip name counts as no entry, so no source is taken for it.
        return entry && !entry->audioData.empty() ? std::optional(Found{entry->audioData, entry->volume})
                                                  : std::nullopt;
    };
    if (const auto* type = std::get_if<SFXType>(&key)) {
        return found(FirstWithKey(sfxSoundData, *type));
    }
    return found(FirstWithKey(stringSfxSoundData, std::get<std::string>(key)));
}

Node& SoundManager::NewSourceNode()
{
    if (!_soundPoolParent) {
        _soundPoolParent = Engine::Get().scene().root().AddChild("SoundPool");
    }
    return _soundPoolParent->AddChild("sound entity");
}

AudioSource& SoundManager::BGMSource()
{
    if (!_bgmSource) {
        _bgmSource = NewSourceNode().Add<AudioSource>();
        // Must come after the assignment above: SetBGMVolume calls BGMSource again, and would
        // recurse without end if the source were still empty.
        SetBGMVolume(_bgmVolume);
    }
    return *_bgmSource;
}

// The first idle source, or a new one.
SoundManager::EffectSource& SoundManager::TakeSource(const SoundKey& key, Ref<Node> place)
{
    const auto idle = std::ranges::find_if(_cachedSources, [](const auto& source) { return !source->IsPlaying(); });
    // The pool has no upper limit; it grows to the largest number of effects that were playing at
    // once.
    EffectSource& source =
        idle != _cachedSources.end() ? **idle : *_cachedSources.emplace_back(NewSourceNode().Add<EffectSource>());
    source.SetKey(key);
    // An empty reference is stored as no place at all; otherwise Update would take it for a
    // destroyed node and stop the loop. The old place is overwritten in either case.
    source.place = place ? std::optional(std::move(place)) : std::nullopt;
    return source;
}

// An idle source that last played the key is passed over, so that it does not hide the one that plays it now.
SoundManager::EffectSource* SoundManager::FindPlaying(const SoundKey& key, const Ref<Node>& place) const
{
    const auto found = std::ranges::find_if(_cachedSources, [&](const Ref<EffectSource>& source) {
        return source->HasKey(key) && source->IsPlaying() && (!source->place || *source->place == place);
    });
    return found == _cachedSources.end() ? nullptr : found->Get();
}

// Next to the listener a placed effect plays at the music's level, and it falls off linearly to silence at the
// greatest distance; without a place, or without a listener, it plays at that level too.
float SoundManager::VolumeAt(const Ref<Node>& place, float entryVolume) const
{
    float base = defaultSFXVolume;
    if (maxSFXDistance > 0) {
        const float farness =
            place && listener ? glm::distance(listener->Position(), place->Position()) / maxSFXDistance : 0;
        // With a greatest distance of 10, a place 4 away gives 0.6 of the music's level. At 15 the
        // farness of 1.5 is cut to 1, which gives 0 and not a negative volume.
        base = defaultBGMVolume * (1 - std::min(farness, 1.f));
    }
    return base * GameConfig::Const_SFX_Volume_Down() * entryVolume;
}

void RegisterSounds(SoundManager& sounds)
{
    constexpr std::string_view MusicPrefix = "BGM_";
    for (const std::string& name : Engine::Get().audio().ClipNames()) {
        if (name.starts_with(MusicPrefix)) {
            // The name serves as both key and clip, so "BGM_A" is found by PlayBGM under its full
            // name, prefix included.
            sounds.bgmSoundData.push_back({name, name});
        } else {
            sounds.stringSfxSoundData.push_back({name, name});
        }
    }
    for (const SFXType type : EnumValues<SFXType>()) {
        if (type != SFXType::None) {
            // Here the clip is named by the text of the type. Whether such a clip exists is not
            // checked at this point.
            sounds.sfxSoundData.push_back({type, std::string(ToString(type))});
        }
    }
}

void PlaySound(const SoundKey& key, Ref<Node> place)
{
    // Without a manager the sound is skipped, so callers need not check for one.
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->PlaySFX(key, std::move(place));
    }
}

} // namespace fizz
