#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Table/Enums.h"

namespace fizz {

class EffectItem;
class Node;

// The looping effect that a bird shows while a boost runs.
class BoostAura : public Object {
public:
    // Showing it twice, or hiding it twice, is harmless.
    void Show(VFX_Type effect, Node& bird);
    void Hide();

private:
    Ref<EffectItem> _effect;
};

} // namespace fizz
