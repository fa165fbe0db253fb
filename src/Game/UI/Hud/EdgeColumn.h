#pragma once

#include "Engine/Widgets/Rect.h"

namespace fizz {

// A column of buttons down one edge of the screen, which hangs from its pivot. With more buttons than there is room
// for, it shrinks as a whole.
class EdgeColumn : public Widget {
public:
    float marginBelow = 0; // What it keeps clear of its parent's bottom edge.

private:
    void LateUpdate() override;
};

// A feature's place in such a column. It takes no room, not even a gap, while none of its children is active.
class EdgeHolder : public Widget {
private:
    void Start() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;
};

} // namespace fizz
