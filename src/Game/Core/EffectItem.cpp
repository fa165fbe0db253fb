#include "Game/Core/EffectItem.h"

#include "Engine/Animation/Particles.h"
#include "Game/Core/EffectManager.h"

namespace fizz {

void EffectItem::InitEffect(VFX_Type key)
{
    _effectKey = key;
    _particle = node().Get<Particles>();
}

void EffectItem::SetEffect(Node& parent, Vec2 localPos, Callback<> pushAction, bool isLoop)
{
    node().SetParent(parent, Node::Keep::Local);
    node().SetLocalPosition(localPos + baseLocalPos);
    _pushAction = std::move(pushAction);
    _isLoop = isLoop;
    _isPlay = true;
    _elapsedTime = 0;
    node().SetActive(true);
}

void EffectItem::InsertCallback(float startTime, Callback<> action)
{
    _playActionList.push_back({startTime, std::move(action)});
}

void EffectItem::PushItem()
{
    if (!std::exchange(_isPlay, false)) {
        return;
    }
    _playActionList.clear();
    std::exchange(_pushAction, {})();
    node().SetActive(false);
    EffectManager::Instance()->PushParticleItem(_effectKey, *this);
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
    if (!IsPlaying()) {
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
