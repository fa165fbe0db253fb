/*
 * Builds the frames that screens stand in. Build makes one tree for all of them: a dim layer, a
 * panel with ribbon, body and close button, and a hidden blocker on top. Frame, Page and Overlay
 * each describe their differences in a Shape, then adjust the finished parts. Parts that a frame
 * does not show are hidden rather than left out, so every reference in FrameParts stays valid.
 */
#include "Game/UI/Kit/Frames.h"

#include "Game/UI/Kit/Containers.h"
#include "Game/UI/Kit/Controls.h"

namespace fizz::kit {
namespace {

// A panel that fits its content stops growing at this height.
constexpr float TallestPanel = 1130;
constexpr float SidePadding = 30;
constexpr float TitlePadding = 68;
constexpr float BottomPadding = 44;

// How one kind of frame differs from the others.
struct Shape {
    Vec2 size{0};
    Padding padding;
    float gap = 18;
    // An empty name means no panel picture, and then the panel lets presses through as well.
    std::string_view sprite = "Popup_Frame";
    Color dim = color::Dim;
    Vec2 bodyAlign = Anchor::Top;
    Vec2 closeOffset{-30, -14};
};

// The order of the calls matters: later children lie over earlier ones, so the dim comes first and
// the blocker last.
FrameParts Build(Piece parent, std::string name, const std::optional<Words>& title, const Shape& shape)
{
    Node& root = Layer(parent, std::move(name));
    auto& dim = Background(Layer(root, "Dim"), "White_Square", shape.dim).node().Add<fizz::Button>();

    Node& panel = Column(root, {.name = "Panel", .size = shape.size, .padding = shape.padding, .sprite = shape.sprite});
    Rect& rect = *panel.Get<Rect>();
    // A visible panel stops presses that would otherwise reach the dim button behind it. An
    // overlay has no picture, so presses beside its content go to the dim.
    rect.isHitTarget = !shape.sprite.empty();
    // The rule is read, changed and written back, to keep what Column has set for the width and
    // the least size.
    SizeRule rule = rect.Rule();
    rule.max.y = TallestPanel;
    rect.SetRule(rule);
    Node& body = Column(panel, {.name = "Body", .flex = 1, .gap = shape.gap, .align = shape.bodyAlign});

    // Without a title the label is still made, with empty words, and its ribbon is switched off
    // below.
    fizz::Label& titleLabel = Ribbon(panel, title.value_or(Words{}));
    // The ribbon is 88 high and its centre lies 4 above the panel's edge, so 40 of it reaches into
    // the panel. TitlePadding of 68 keeps the body 28 clear of it.
    PinCentre(*titleLabel.node().Parent(), Anchor::Top, {0, 4}).SetActive(title.has_value());
    fizz::Button& close = IconButton(panel, "Button_Close", "Close", 68);
    PinCentre(close, Anchor::TopRight, shape.closeOffset);

    auto& blocker = Hidden(Layer(root, "Blocker")).Add<fizz::Button>();
    return {root, dim, panel, body, titleLabel, close, blocker};
}

} // namespace

FrameParts Frame(Piece parent, std::string name, const std::optional<Words>& title, const FrameOptions& options)
{
    // Only std::nullopt counts as no title. Empty Words still reserve the ribbon's room, for a
    // title that is set later.
    const Padding padding{SidePadding, title ? TitlePadding : BottomPadding, SidePadding, BottomPadding};
    const FrameParts frame =
        Build(parent, std::move(name), title, {.size = options.size, .padding = padding, .gap = options.gap});
    frame.close.node().SetActive(options.closable);
    return frame;
}

FrameParts Page(Piece parent, std::string name, const Words& title, const PageOptions& options)
{
    // The panel's sides and bottom lie just off the screen, and the ribbon needs room above it.
    constexpr float Overhang = 6;
    constexpr float BottomOverhang = 60;
    constexpr float RibbonRoom = 56;
    const FrameParts page = Build(parent, std::move(name), title,
                                  {.padding = {SidePadding, TitlePadding, SidePadding, BottomOverhang + 20},
                                   .gap = options.gap,
                                   .closeOffset = {-58, 2}});
    // Negative margins push the edges past the screen. With a top of 92 the panel begins 148 below
    // the screen's top. The bottom padding of 80 covers the 60 that are off the screen and leaves
    // 20 in view.
    Fill(page.panel, {-Overhang, options.top + RibbonRoom, -Overhang, -BottomOverhang});
    return page;
}

FrameParts Overlay(Piece parent, std::string name, const std::optional<Words>& title)
{
    // With a title, the body starts 84 below the panel's top.
    const FrameParts overlay = Build(parent, std::move(name), title,
                                     {.size = {690, 0},
                                      .padding = {0, title ? TitlePadding + 16 : 0, 0, 0},
                                      .gap = 28,
                                      .sprite = {},
                                      .dim = color::Dim.WithAlpha(0.93f),
                                      .bodyAlign = Anchor::Centre});
    Hidden(overlay.close);
    return overlay;
}

fizz::Label& Ribbon(Piece parent, const Words& title)
{
    Node& ribbon = Row(parent, {.name = "Ribbon", .padding = Padding{52, 4, 52, 14}, .sprite = "Popup_Title"});
    Rect& rect = *ribbon.Get<Rect>();
    // The height is fixed at 88, while the width follows the text between 430 and 540.
    rect.SetSize({0, 88});
    rect.SetRule({.width = Sizing::Content, .min = {430, 0}, .max = {540, 88}});
    return Label(ribbon, title, {.name = "Title", .font = font::Title, .outlined = true});
}

} // namespace fizz::kit
