/*
 * Finds screen points where a press would really arrive at a widget. A name is matched against the
 * paths in the scene tree, each match is cut down to the part that shows, and sample points inside
 * it are tried against Input. The first point that works is returned; the overload by name throws
 * an error that says why none did.
 */
#include "Drive/Reach.h"

#include "Drive/Arguments.h"
#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Label.h"
#include "Game/UI/Hud/UIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace fizz::drive {
namespace {

// The part of the screen where the widget shows.
std::optional<Box> ShownBox(Node& widget)
{
    Rect* rect = widget.Get<Rect>();
    if (!rect || !widget.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    // Buttons and labels take their box from the VisibleWidgets list, and being absent from it
    // counts as hidden. Other widgets are only clipped to the screen.
    if (widget.Get<Button>() || widget.Get<Label>()) {
        const std::vector<VisibleWidget> visible = VisibleWidgets();
        const auto found = std::ranges::find(visible, &widget, &VisibleWidget::node);
        return found == visible.end() ? std::nullopt : std::optional(found->screenBox);
    }
    const Box whole = rect->ScreenBox();
    const Box screen{{0, 0}, ReferenceSize};
    return whole.Overlaps(screen) ? std::optional(whole.Within(screen)) : std::nullopt;
}

// A control must get the press itself. Anything else is reached through what it holds or what it lies on.
bool Reaches(Vec2 point, const Node& widget)
{
    if (widget.Get<PointerHandler>()) {
        return Input::Get().PressTargetAt(point) == &widget;
    }
    const Node* hit = Input::Get().Raycast(point);
    return hit && (hit->IsWithin(widget) || widget.IsWithin(*hit));
}

// A match of whole names is preferred: "Buy" means "Row/Buy" rather than "Row/AutoBuy".
std::vector<Node*> WidgetsEndingIn(std::string_view name)
{
    const std::string wholeName = fmt::format("/{}", name);
    std::vector<Node*> whole;
    std::vector<Node*> partial;
    for (const Rect* rect : Engine::Get().scene().root().GetAllInChildren<Rect>()) {
        // The leading slash lets a widget whose path is a single name count as a whole match too.
        const std::string path = "/" + rect->node().Path();
        if (path.ends_with(name)) {
            (path.ends_with(wholeName) ? whole : partial).push_back(&rect->node());
        }
    }
    return whole.empty() ? partial : whole;
}

} // namespace

std::optional<Vec2> TapPointOf(Node& widget)
{
    // Fractions of the box, middle first and edges last, make up to 25 points. For a box from
    // (100, 40) to (200, 80) the first is (150, 60) and the next (125, 60).
    constexpr std::array Places{0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
    if (const std::optional<Box> box = ShownBox(widget)) {
        for (const float y : Places) {
            for (const float x : Places) {
                if (const Vec2 point = box->min + box->Size() * Vec2{x, y}; Reaches(point, widget)) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

Vec2 TapPointOf(std::string_view name)
{
    const std::vector<Node*> widgets = WidgetsEndingIn(name);
    if (widgets.empty()) {
        throw CommandError(fmt::format("there is no widget \"{}\"", name));
    }
    for (Node* widget : widgets) {
        if (const std::optional<Vec2> point = TapPointOf(*widget)) {
            return *point;
        }
    }
    // Nothing could be reached, so this pass only picks the message: the first match that shows
    // names what lies over its centre, and if none shows, the first match is called hidden.
    for (Node* widget : widgets) {
        if (const std::optional<Box> box = ShownBox(*widget)) {
            const Node* cover = Input::Get().Raycast(box->Centre());
            throw CommandError(widget->Path() + (cover ? " is covered by " + cover->Path() : " takes no presses"));
        }
    }
    throw CommandError(widgets.front()->Path() + " is hidden");
}

std::optional<Vec2> NextButtonPoint()
{
    const Ref<UIManager> ui = UIManager::Instance();
    // The button is looked up under the cutscene while the UI is covered, and under the loading
    // screen otherwise. Without one the result is empty.
    Node* button = (ui->IsCovered() ? ui->cutsceneTransform : ui->loadingTransform)->Find("Next");
    return button ? TapPointOf(*button) : std::nullopt;
}

} // namespace fizz::drive
