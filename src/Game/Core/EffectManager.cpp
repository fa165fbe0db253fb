#include "Game/Core/EffectManager.h"

#include "Game/Core/PrefabManager.h"

namespace fizz {

// A single play keeps the parent that the item has, which may be a stage object: it goes with that.
EffectItem* EffectManager::ShowVFX(VFX_Type key, Vec2 effectPos, Callback<> pushAction)
{
    EffectItem* item = GetParticleItem(key);
    if (item) {
        item->SetEffect(effectPos, std::move(pushAction));
    }
    return item;
}

EffectItem* EffectManager::ShowVFX(VFX_Type key, Node& parent, Vec2 localPos, bool isLoop, Callback<> pushAction)
{
    EffectItem* item = GetParticleItem(key);
    if (item) {
        item->SetEffect(parent, localPos, std::move(pushAction), isLoop);
    }
    return item;
}

EffectItem* EffectManager::ShowLoopVFX(VFX_Type key, Node& parent, Vec2 localPos, Callback<> pushAction)
{
    return ShowVFX(key, parent, localPos, true, std::move(pushAction));
}

void EffectManager::PushParticleItem(VFX_Type key, EffectItem& item)
{
    _particleEffectPool[key].emplace_back(item);
}

// The one that has been idle longest, or a new one.
EffectItem* EffectManager::GetParticleItem(VFX_Type key)
{
    // Those that hung under a stage object that is gone are passed over.
    auto& pool = _particleEffectPool[key];
    while (!pool.empty()) {
        const Ref<EffectItem> item = pool.front();
        pool.pop_front();
        if (item && !item->node().IsDestroyed()) {
            return item.Get();
        }
    }

    const Template* build = PrefabManager::Instance()->GetParticleObject(key);
    if (!build) {
        return nullptr;
    }
    EffectItem* item = Instantiate(*build, node()).Get<EffectItem>();
    item->InitEffect(key);
    return item;
}

} // namespace fizz
