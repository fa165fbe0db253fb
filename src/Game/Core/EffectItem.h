#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Node.h"
#include "Game/Table/Enums.h"

namespace fizz {

class Particles;

// One pooled visual effect. It plays once and returns to its pool by itself, or loops until PushItem.
class EffectItem : public Component {
public:
    // What tells that a single play is over: the particles on the same node, or `customEndTime`.
    enum class EffectType { Particle, Custom };

    EffectType effectType = EffectType::Particle;
    float customEndTime = 0;
    Vec2 baseLocalPos{0};

    void InitEffect(VFX_Type key);
    VFX_Type EffectKey() const { return _effectKey; }

    // Starts a single play at that place in the world, under whatever parent the item has; or a play at that place
    // within the parent. `pushAction` runs when it ends.
    void SetEffect(Vec2 position, Callback<> pushAction);
    void SetEffect(Node& parent, Vec2 localPos, Callback<> pushAction, bool isLoop);

    // Runs the callback that many seconds into a single play, unless the play ends first.
    void InsertCallback(float startTime, Callback<> action);

    // Ends the play now; harmless when it has ended.
    void PushItem();

    bool IsPlaying() const;

private:
    struct SequenceCallback {
        float startTime;
        Callback<> action;
    };

    void ShowEffect();
    void Update() override;
    void RunDueCallbacks();

    Ref<Particles> _particle;
    VFX_Type _effectKey{};
    std::vector<SequenceCallback> _playActionList;
    Callback<> _pushAction;
    float _elapsedTime = 0;
    bool _isLoop = false;
    bool _isPlay = false;
    bool _isParticlePlay = false; // The play has been seen playing.
};

} // namespace fizz
