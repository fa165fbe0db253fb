#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Widgets/Rect.h"

namespace fizz {

class Button;
class Label;

// The top of a tree of widgets, which are measured in reference pixels. They are painted and hit in the order of the
// tree, the last sibling on top; a figure or an effect among them takes its place in that order too.
class Canvas final : public Drawable {
public:
    enum class Mode {
        Screen, // Covers the screen, and follows the camera, so that its widgets have world positions.
        World,  // Scales its node to 100 pixels to the unit, and is sorted with the world by layer and z.
    };

    explicit Canvas(Mode mode = Mode::Screen);

    Rect& rect() const { return *_rect; }

    void Paint(Painter& painter) const override;
    bool PaintsSubtree() const override { return true; }

    // The layout phase: the screen canvases follow the camera, and the rectangles that changed are laid out.
    static void LayOutAll();

    // From a node's own space to the screen.
    static Affine ToScreen(const Node& node);

private:
    void OnAttached() override;
    void Awake() override;

    void FollowCamera();
    Affine ToScreen() const;
    void PaintNode(const Node& node, const Affine& toScreen, Painter& painter) const;

    Mode _mode;
    Rect* _rect = nullptr;
};

// A text or a button that the player can see, and the part of the screen where it shows.
struct VisibleWidget {
    Node* node = nullptr;
    Box screenBox;
    Label* label = nullptr;
    Button* button = nullptr;
};

// From the bottom one to the top. A widget counts even when another covers it: Input::PressTargetAt tells.
std::vector<VisibleWidget> VisibleWidgets();

} // namespace fizz
