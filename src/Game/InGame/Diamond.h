#pragma once

#include "Engine/Scene/Node.h"

namespace fizz {

class ColliderTrigger;

// A pickup that opens the diamond offer once it is armed. No stage arms one.
class Diamond : public Component {
public:
    Ref<ColliderTrigger> productTrigger;

    void InitTrigger();
    void Kill();
};

} // namespace fizz
