#include "Game/Core/EffectManager.h"

#include "Game/Core/PrefabManager.h"

namespace fizz {

EffectItem* EffectManager::ShowVFX(VFX_Type key, Vec2 effectPos, Callback<> pushAction)
{
    return ShowVFX(key, node(), effectPos - node().Position(), false, std::move(pushAction));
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
    item.node().SetParent(node(), Node::Keep::Local);
    _particleEffectPool[key].emplace_back(item);
}

// The one that has been idle longest, or a new one.
EffectItem* EffectManager::GetParticleItem(VFX_Type key)
{
    auto& pool = _particleEffectPool[key];
    std::erase_if(pool, [](const Ref<EffectItem>& item) { return !item || item->node().IsDestroyed(); });
    if (!pool.empty()) {
        EffectItem* item = pool.front().Get();
        pool.pop_front();
        return item;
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
