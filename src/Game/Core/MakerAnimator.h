#pragma once

#include "Game/Core/SoundManager.h"

namespace fizz {

class Animator;

// Drives a machine's animation, and plays the sounds that its clips ask for. The animator is on the same node.
class MakerAnimator : public Component {
public:
    // The names of the clip events that call the two operations below.
    static std::string SingleSoundEvent(SFXType sfxType);
    static std::string LoopSoundEvent(SFXType sfxType);

    // A custom key takes the place of every sound. A repeating trigger plays its single sound only the first time.
    void SetTrigger(std::string_view trigger, bool isRepeat, std::string customSfxKey);

    void PlaySingleSFX(SFXType sfxType);
    void PlayLoopSFX(SFXType sfxType); // None ends the loop.
    void StopSFX();
    bool IsPlayByString() const { return !_customSfxKey.empty(); }

private:
    void Awake() override;
    void OnClipEvent(std::string_view name);

    Ref<Animator> _animator;
    SFXType _playingSFXType = SFXType::None;
    std::string _customSfxKey;
    bool _isRepeatTrigger = false;
    bool _isRepeatPlayed = false;
};

} // namespace fizz
