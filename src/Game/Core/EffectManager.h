#pragma once

#include "Game/Core/EffectItem.h"
#include "Game/Core/SceneSingleton.h"

#include <deque>
#include <map>

namespace fizz {

// Shows the pooled effects of the world, and sends reward icons flying to the HUD.
class EffectManager : public SceneSingleton<EffectManager> {
public:
    // Plays once, at a place in the world or under a parent; `pushAction` runs at the end. Null without a template.
    EffectItem* ShowVFX(VFX_Type key, Vec2 effectPos, Callback<> pushAction = {});
    EffectItem* ShowVFX(VFX_Type key, Node& parent, Vec2 localPos, bool isLoop, Callback<> pushAction = {});

    // Plays until the item's PushItem.
    EffectItem* ShowLoopVFX(VFX_Type key, Node& parent, Vec2 localPos = {}, Callback<> pushAction = {});

    // For an item whose play has ended.
    void PushParticleItem(VFX_Type key, EffectItem& item);

    // TODO(popups): earnGoodsEffects, EarnGoodsEffect and EarnCostumeEffect.

private:
    EffectItem* GetParticleItem(VFX_Type key);

    std::map<VFX_Type, std::deque<Ref<EffectItem>>> _particleEffectPool;
};

} // namespace fizz
