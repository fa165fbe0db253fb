#include "Game/Core/SoundManager.h"

#include "Engine/Audio/Audio.h"
#include "Game/Core/GameConfig.h"

namespace fizz {

// A source of the pool, and what it was last asked to play.
class SoundManager::EffectSource : public AudioSource {
public:
    SoundKey key;
    std::optional<Ref<Node>> place;

private:
    void Update() override
    {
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
    for (const auto& source : _cachedSources) {
        source->SetMuted(!isOn);
    }
}

void SoundManager::PlayBGM(std::string_view key, bool loop)
{
    AudioSource& source = BGMSource();
    source.SetLoops(loop);
    source.SetClip(Engine::Get().audio().Clip(key));
    source.SetVolume(1);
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
        BGMSource().Seek(seconds > clip->Seconds() ? clip->Seconds() - 0.01f : seconds);
    }
}

void SoundManager::SetBGMVolume(float volume)
{
    _bgmVolume = volume;
    BGMSource().SetVolume(GameConfig::Const_SFX_Volume_Down() * volume);
}

void SoundManager::PlaySFX(const SoundKey& key, Ref<Node> place)
{
    if (!_isSoundOn || key.name.empty()) {
        return;
    }
    EffectSource& source = TakeSource(key, std::move(place));
    source.SetLoops(false);
    source.Play();
}

void SoundManager::PlayLoopSFX(const SoundKey& key, Ref<Node> place)
{
    if (!_isSoundOn || key.name.empty() || FindPlaying(key, place)) {
        return;
    }
    EffectSource& source = TakeSource(key, std::move(place));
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
    for (const auto& source : _cachedSources) {
        source->Stop();
    }
}

void SoundManager::SetSFXVolume(float factor)
{
    for (const auto& source : _cachedSources) {
        source->SetVolume(source->Volume() * factor);
    }
}

void SoundManager::Reset()
{
    _cachedSources.clear();
    _bgmSource = nullptr;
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
        SetBGMVolume(_bgmVolume);
    }
    return *_bgmSource;
}

SoundManager::EffectSource& SoundManager::TakeSource(const SoundKey& key, Ref<Node> place)
{
    const auto idle = std::ranges::find_if(_cachedSources, [](const auto& source) { return !source->IsPlaying(); });
    EffectSource& source =
        idle != _cachedSources.end() ? **idle : *_cachedSources.emplace_back(NewSourceNode().Add<EffectSource>());
    source.SetClip(Engine::Get().audio().Clip(key.name));
    source.SetVolume(VolumeAt(place));
    source.key = key;
    source.place = place ? std::optional(std::move(place)) : std::nullopt;
    return source;
}

SoundManager::EffectSource* SoundManager::FindPlaying(const SoundKey& key, const Ref<Node>& place) const
{
    const auto found = std::ranges::find_if(_cachedSources, [&](const Ref<EffectSource>& source) {
        return source->key == key && source->IsPlaying() && (!source->place || *source->place == place);
    });
    return found == _cachedSources.end() ? nullptr : found->Get();
}

float SoundManager::VolumeAt(const Ref<Node>& place) const
{
    const bool isPlaced = maxSFXDistance > 0 && place && listener;
    const float farness = isPlaced ? glm::distance(listener->Position(), place->Position()) / maxSFXDistance : 0;
    return (1 - std::min(farness, 1.f)) * GameConfig::Const_SFX_Volume_Down();
}

void PlaySound(const SoundKey& key, Ref<Node> place)
{
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->PlaySFX(key, std::move(place));
    }
}

} // namespace fizz
