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

    // The back key, while the popup is what the player sees on top: it closes the popup as its button would, and
    // returns false where only the player's choice may close it.
    virtual bool CloseByBackKey() { return false; }

protected:
    void Open();
};

} // namespace fizz
