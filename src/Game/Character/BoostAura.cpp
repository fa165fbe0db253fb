/*
 * Keeps at most one looping effect: Show does nothing while _effect is set, and Hide empties it
 * before handing the item back.
 */
#include "Game/Character/BoostAura.h"

#include "Game/Core/EffectManager.h"

namespace fizz {

void BoostAura::Show(VFX_Type effect, Node& bird)
{
    if (!_effect) {
        _effect = EffectManager::Instance()->ShowLoopVFX(effect, bird, {}, {this, [this] { _effect = nullptr; }});
    }
}

void BoostAura::Hide()
{
    if (const Ref<EffectItem> effect = std::exchange(_effect, nullptr)) {
        effect->PushItem();
    }
}

} // namespace fizz
