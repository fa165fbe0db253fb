/*
 * Paints trees of widgets, and finds which of them lie under a point or can be seen. Painting and
 * queries take separate paths: PaintNode recurses with the Painter, while Walk hands down a
 * Surroundings value that gathers the transform, the clip window and the group state. Both take a
 * node before its children, and the children in order, so what comes later lies on top. Canvases
 * enter the shared rosters in Awake, and WalkAll settles the layout before it reads a box.
 */
#include "Engine/Widgets/Canvas.h"

#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/CanvasGroup.h"
#include "Engine/Widgets/Label.h"

namespace fizz {
namespace {

// Anything fainter counts as not visible.
constexpr float FaintAlpha = 0.02f;

struct Canvases {
    Roster<Canvas> all;
    Roster<Canvas> onScreen;
};

// What a widget inherits from those above it.
struct Surroundings {
    Affine toScreen;
    Box window{{0, 0}, ReferenceSize};
    float alpha = 1;
    bool blocksRaycasts = true;
};

// Null when the component is absent and also when it is not running, so a disabled group or mask
// has no effect on painting or hits.
template <class T>
T* Running(const Node& node)
{
    T* component = node.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

// Visits the active rectangles that show on the screen, with the part of it that they cover.
template <class Visit>
void Walk(Node& node, Surroundings around, const Visit& visit)
{
    if (const auto* group = Running<CanvasGroup>(node)) {
        around.alpha *= group->alpha;
        around.blocksRaycasts &= group->blocksRaycasts;
    }
    if (Rect* rect = node.Get<Rect>()) {
        const Box shown = around.window.Within(around.toScreen.Bounds(rect->LocalBox()));
        if (shown.Size().x > 0 && shown.Size().y > 0) {
            visit(*rect, shown, around);
        }
    }
    // Narrowed only after the node's own rectangle was visited, so a mask limits what lies below
    // it and not itself. PaintNode clips at the same point.
    if (const auto* mask = Running<Mask>(node)) {
        around.window = around.window.Within(around.toScreen.Bounds(mask->Window()));
    }
    for (Node* child : node.Children()) {
        // A nested canvas is left out because WalkAll visits it as a root of its own; going into
        // it here would report its widgets twice.
        if (child->IsActive() && !child->Get<Canvas>()) {
            Surroundings inner = around;
            inner.toScreen = around.toScreen * child->Local();
            Walk(*child, inner, visit);
        }
    }
}

// Over all canvases, in the order in which they are painted.
template <class Visit>
void WalkAll(const Visit& visit)
{
    Canvas::LayOutAll();
    std::vector<Canvas*> canvases;
    Engine::Get().Shared<Canvases>().all.ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    // Lower layers come first, and within a layer the larger z. The sort is stable, so canvases
    // that tie keep their roster order.
    std::ranges::stable_sort(canvases, {},
                             [](Canvas* canvas) { return std::pair(canvas->layer, -canvas->node().Z()); });
    for (Canvas* canvas : canvases) {
        Walk(canvas->node(), {.toScreen = Canvas::ToScreen(canvas->node())}, visit);
    }
}

std::vector<Node*> WidgetsAt(Vec2 point)
{
    std::vector<Node*> hits;
    WalkAll([&](Rect& rect, const Box& shown, const Surroundings& around) {
        // `shown` is an upright box around the rectangle, so for a rotated widget it also covers
        // empty corners. Taking the point back into the node's own space rules those out.
        if (rect.isHitTarget && around.blocksRaycasts && shown.Contains(point) &&
            rect.LocalBox().Contains(around.toScreen.Inverse() * point)) {
            // Walk goes from bottom to top, so inserting at the front leaves the topmost widget
            // first.
            hits.insert(hits.begin(), &rect.node());
        }
    });
    return hits;
}

} // namespace

Canvas::Canvas(Mode mode) : _mode(mode)
{
    layer = mode == Mode::Screen ? layer::Screen : layer::World;
}

void Canvas::Paint(Painter& painter) const
{
    PaintNode(node(), ToScreen(), painter);
}

void Canvas::LayOutAll()
{
    Engine::Get().Shared<Canvases>().onScreen.ForEach([](Canvas& canvas) { canvas.FollowCamera(); });
    Rect::RefreshChanged();
}

// Screen widgets are placed without going through the world, where rounding would make them tremble as the camera
// moves.
Affine Canvas::ToScreen(const Node& node)
{
    if (const Canvas* canvas = node.Get<Canvas>()) {
        return canvas->ToScreen();
    }
    return (node.Parent() ? ToScreen(*node.Parent()) : View::Current().WorldToScreen()) * node.Local();
}

void Canvas::OnAttached()
{
    _rect = &node().GetOrAdd<Rect>();
    if (_mode == Mode::Screen) {
        _rect->SetSize(ReferenceSize);
        FollowCamera();
    } else {
        node().SetLocalScale(1 / PixelsPerUnit);
    }
}

void Canvas::Awake()
{
    auto& canvases = Engine::Get().Shared<Canvases>();
    canvases.all.Prune();
    canvases.all.Add(*this);
    if (_mode == Mode::Screen) {
        canvases.onScreen.Add(*this);
    }
    Input::Get().hitTest = WidgetsAt;
}

void Canvas::FollowCamera()
{
    const View view = View::Current();
    node().SetPosition(view.centre);
    node().SetLocalScale(view.UnitsPerPixel());
}

Affine Canvas::ToScreen() const
{
    if (_mode == Mode::Screen) {
        // The canvas origin is the middle of the screen, and y is turned over because it grows
        // downwards there: a widget at (0, 10) lands 10 pixels above the middle.
        return {.y = {0, -1}, .origin = ReferenceSize / 2.f};
    }
    return View::Current().WorldToScreen() * node().World();
}

void Canvas::PaintNode(const Node& node, const Affine& toScreen, Painter& painter) const
{
    const Painter::Scope nodeScope(painter);
    if (const auto* group = Running<CanvasGroup>(node)) {
        // Nothing below a fully faded group is painted, but WidgetsAt does not look at alpha: such
        // widgets still take presses unless blocksRaycasts is off.
        if (group->alpha <= 0) {
            return;
        }
        painter.Fade(group->alpha);
    }
    painter.SetScreenTransform(toScreen);

    for (const auto& component : node.Components()) {
        // The canvas is itself a Drawable on its root node, so without the second test Paint would
        // call itself without end.
        if (!component->IsRunning() || component.get() == this) {
            continue;
        }
        const Painter::Scope scope(painter);
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            painter.SetOpacity(node.Opacity());
            graphic->Paint(painter);
        } else if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
            painter.SetOpacity(node.Opacity());
            drawable->Paint(painter);
            // A nested canvas ends here: it has painted its own children, and going on would paint
            // them a second time.
            if (drawable->PaintsSubtree()) {
                return;
            }
        }
    }

    if (const auto* mask = Running<Mask>(node)) {
        painter.Clip(mask->Window());
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive()) {
            if (Rect* rect = child->Get<Rect>()) {
                rect->Refresh();
            }
            PaintNode(*child, toScreen * child->Local(), painter);
        }
    }
}

std::vector<VisibleWidget> VisibleWidgets()
{
    std::vector<VisibleWidget> widgets;
    WalkAll([&](Rect& rect, const Box& shown, const Surroundings& around) {
        Node& node = rect.node();
        Label* label = Running<Label>(node);
        // A label without visible text is dropped, but a button on the same node still counts.
        // Group alphas multiply on the way down: two nested groups at 0.1 give 0.01, which is
        // below FaintAlpha, so neither is reported.
        if (label && (label->text().empty() || label->color.a < FaintAlpha)) {
            label = nullptr;
        }
        Button* button = Running<Button>(node);
        if ((label || button) && around.alpha * node.Opacity() >= FaintAlpha) {
            widgets.push_back({&node, shown, label, button});
        }
    });
    return widgets;
}

} // namespace fizz
