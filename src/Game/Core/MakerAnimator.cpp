/*
 * Plays the sounds that an animation's clips ask for through named events, such as "Single:" or
 * "Loop:" followed by a sound type. SetTrigger decides beforehand whether a custom key replaces
 * the event's type and whether a one-shot may sound again.
 */
#include "Game/Core/MakerAnimator.h"

#include "Engine/Animation/Animator.h"

namespace fizz {
namespace {

constexpr std::string_view SinglePrefix = "Single:";
constexpr std::string_view LoopPrefix = "Loop:";

} // namespace

std::string MakerAnimator::SingleSoundEvent(SFXType sfxType)
{
    return fmt::format("{}{}", SinglePrefix, ToString(sfxType));
}

std::string MakerAnimator::LoopSoundEvent(SFXType sfxType)
{
    return fmt::format("{}{}", LoopPrefix, ToString(sfxType));
}

void MakerAnimator::Awake()
{
    _animator = node().Get<Animator>();
    _animator->onEvent.Connect(this, &MakerAnimator::OnClipEvent);
}

void MakerAnimator::OnClipEvent(std::string_view name)
{
    // Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole name is parsed. Such
    // a name then matches neither prefix and is ignored. An unknown type becomes None.
    const SFXType sfxType = ParseEnum<SFXType>(name.substr(name.find(':') + 1)).value_or(SFXType::None);
    if (name.starts_with(SinglePrefix)) {
        PlaySingleSFX(sfxType);
    } else if (name.starts_with(LoopPrefix)) {
        PlayLoopSFX(sfxType);
    }
}

void MakerAnimator::SetTrigger(std::string_view trigger, bool isRepeat, std::string customSfxKey)
{
    _customSfxKey = std::move(customSfxKey);
    _isRepeatTrigger = isRepeat;
    // The mark survives only from one repeating trigger to the next; a trigger that does not
    // repeat clears it.
    _isRepeatPlayed = _isRepeatPlayed && isRepeat;
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
}

// A repeating trigger plays its one-shot only the first time.
void MakerAnimator::PlaySingleSFX(SFXType sfxType)
{
    if (_isRepeatPlayed) {
        return;
    }
    StopSFX();
    // With a custom key the event's own type is not used, not even None.
    if (IsPlayByString()) {
        SoundManager::Instance()->PlaySFX(_customSfxKey, node());
    } else if (sfxType == SFXType::None) {
        // Returns before the mark is set, so an event without a sound does not use up the one play
        // of a repeating trigger.
        return;
    } else {
        SoundManager::Instance()->PlaySFX(sfxType, node());
        _playingSFXType = sfxType;
    }
    _isRepeatPlayed = _isRepeatTrigger;
}

// A loop of None stops the one that runs.
void MakerAnimator::PlayLoopSFX(SFXType sfxType)
{
    if (IsPlayByString()) {
        return SoundManager::Instance()->PlayLoopSFX(_customSfxKey, node());
    }
    // A loop of the type already noted is not stopped first, while None differs from a noted sound
    // and so stops it.
    if (sfxType != _playingSFXType) {
        StopSFX();
    }
    if (sfxType != SFXType::None) {
        SoundManager::Instance()->PlayLoopSFX(sfxType, node());
        _playingSFXType = sfxType;
    }
}

void MakerAnimator::StopSFX()
{
    if (IsPlayByString()) {
        SoundManager::Instance()->StopSFX(_customSfxKey, node());
    } else if (_playingSFXType != SFXType::None) {
        SoundManager::Instance()->StopSFX(_playingSFXType, node());
    }
}

} // namespace fizz
