#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace fizz {

class Painter;

// Landmarks among the draw layers. Any number will do; a higher layer covers a lower one.
namespace layer {
inline constexpr int Ground = -100;
inline constexpr int World = 0;
inline constexpr int Effects = 100;
inline constexpr int Screen = 1000;
} // namespace layer

// A component that shows something while it is running. Drawables are painted by layer, then by world z (lower in
// front), then in the order of the tree (later in front).
class Drawable : public Component {
public:
    int layer = layer::World;

    // The painter comes with the node's world transformation and opacity, and is put back afterwards. Most runs never
    // draw, so painting must change nothing that the game can see.
    virtual void Paint(Painter& painter) const = 0;

    // Whether this one also stands for the other drawables on and below its node, as a canvas or a sort group does.
    virtual bool PaintsSubtree() const { return false; }
};

// Paints the drawables on and below a node in their order, all but `except`.
void PaintTree(const Node& top, Painter& painter, const Drawable* except = nullptr);

// Keeps the pieces of one figure together: they are sorted among themselves, and painted as one at the group's layer
// and z.
class SortGroup : public Drawable {
public:
    // Multiplies the colour of every piece.
    Color color;

    void Paint(Painter& painter) const override;
    bool PaintsSubtree() const override { return true; }
};

} // namespace fizz
