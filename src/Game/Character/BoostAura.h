#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Table/Enums.h"

namespace fizz {

class EffectItem;
class Node;

// The looping effect that a bird shows while a boost runs.
class BoostAura : public Object {
public:
    // Switching it on twice, or off twice, is harmless.
    void Set(bool isOn, VFX_Type effect, Node& bird) { isOn ? Show(effect, bird) : Hide(); }
    void Show(VFX_Type effect, Node& bird);
    void Hide();

private:
    Ref<EffectItem> _effect;
};

} // namespace fizz
