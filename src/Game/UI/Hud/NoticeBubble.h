#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Widgets/Button.h"

namespace fizz {

class Image;
class Label;

// Stands on the HUD for something that is going on in the stage: a problem, or the VIP. A tap looks there.
class NoticeBubble : public Component {
public:
    Ref<Button> button;
    Ref<Image> noticeIcon;
    Ref<Label> noticeText;    // The VIP's alone has one ...
    Ref<Node> productsBubble; // ... and the order, which taps show and hide.

    // Shows it. With no sprite it keeps its icon.
    void Init(Ref<Node> targetTransform, Sprite iconSprite = {});
    void MoveCamera();
    void SetVIPTime(int remainTime);

private:
    Ref<class FacilityVIPCustomer> _facilityVIP;
    Ref<Node> _targetTransform;
};

} // namespace fizz
