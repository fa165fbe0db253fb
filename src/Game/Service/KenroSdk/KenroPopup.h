#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"

namespace fizz {

// What the SDK's popups share: a panel that springs open. They stand apart from the game's popups, and each lives
// from its placing until its button is pressed.
class KenroPopup : public Component {
public:
    Ease animationCurve = Ease::OutBack;
    Ref<Node> popUpRectTransform;

protected:
    void Open();
};

} // namespace fizz
