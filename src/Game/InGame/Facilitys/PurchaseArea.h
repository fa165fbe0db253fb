#pragma once

#include "Engine/Scene/Node.h"

namespace fizz {

class Image;

// The patch of floor on which a facility is paid for. Its rim fills while the player stands still on it.
class PurchaseArea : public Component {
public:
    Ref<Image> progressRing;
    Ref<Image> birdStep;

    void SetProgress(float progress);
    void SetBirdStepColor(Color color);
};

} // namespace fizz
