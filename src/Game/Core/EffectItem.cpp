#include "Game/Core/EffectItem.h"

#include "Engine/Animation/Particles.h"
#include "Game/Core/EffectManager.h"

namespace fizz {

void EffectItem::InitEffect(VFX_Type key)
{
    _effectKey = key;
    _particle = node().Get<Particles>();
}

void EffectItem::SetEffect(Vec2 position, Callback<> pushAction)
{
    node().SetPosition(position + baseLocalPos);
    node().SetZ(0);
    _isLoop = false;
    _playActionList.clear();
    _pushAction = std::move(pushAction);
    ShowEffect();
}

void EffectItem::SetEffect(Node& parent, Vec2 localPos, Callback<> pushAction, bool isLoop)
{
    node().SetParent(parent, Node::Keep::Local);
    node().SetLocalPosition(localPos + baseLocalPos);
    node().SetLocalZ(0);
    _isLoop = isLoop;
    _pushAction = std::move(pushAction);
    ShowEffect();
}

void EffectItem::ShowEffect()
{
    node().SetActive(true);
    _isPlay = true;
    _elapsedTime = 0;
}

void EffectItem::InsertCallback(float startTime, Callback<> action)
{
    _playActionList.push_back({startTime, std::move(action)});
}

// Out of play first, so that an end action that ends it again does not pool it twice.
void EffectItem::PushItem()
{
    if (!_isPlay) {
        return;
    }
    _isPlay = false;
    const Callback<> pushAction = std::exchange(_pushAction, {});
    pushAction();
    EffectManager::Instance()->PushParticleItem(_effectKey, *this);
    node().SetActive(false);
    _isParticlePlay = false;
    _elapsedTime = 0;
    _playActionList.clear();
}

bool EffectItem::IsPlaying() const
{
    return effectType == EffectType::Custom ? _elapsedTime <= customEndTime : _particle->IsPlaying();
}

void EffectItem::Update()
{
    if (!_isPlay || _isLoop) {
        return;
    }
    // A play ends only once it has been seen playing, so that particles that start a frame late are not cut off.
    const bool isPlaying = IsPlaying();
    if (!_isParticlePlay) {
        _isParticlePlay = isPlaying;
    } else if (!isPlaying) {
        return PushItem();
    }
    _elapsedTime += DeltaTime();
    RunDueCallbacks();
}

// Each is taken out before it runs, since it may add another or end the play.
void EffectItem::RunDueCallbacks()
{
    const auto findDue = [this] {
        return std::ranges::find_if(_playActionList,
                                    [this](const auto& entry) { return entry.startTime <= _elapsedTime; });
    };
    for (auto due = findDue(); due != _playActionList.end(); due = findDue()) {
        const Callback<> action = std::move(due->action);
        _playActionList.erase(due);
        action();
    }
}

} // namespace fizz
