#pragma once

#include "Engine/Scene/Component.h"

namespace fizz {

// The scene's place for the frame time. It has no behaviour.
class FrameManager : public Component {
private:
    [[maybe_unused]] float _deltaTime = 0;
};

} // namespace fizz
