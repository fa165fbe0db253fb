/*
 * Builds the pieces that show a value from the kit's pictures, labels and rows, and hands back the
 * components that a screen sets later. Amounts, price tags, wallets and badges start from one
 * helper that makes a row fitting its content. A progress bar is a gauge with a slider added to
 * its back image. Nothing here keeps state: what changes later lives in the returned components.
 */
#include "Game/UI/Kit/Displays.h"

#include "Game/UI/Kit/Containers.h"

namespace fizz::kit {
namespace {

// An amount's icon is this many times its font size: the default 28 gives 37.8.
constexpr float IconToFont = 1.35f;

// A row that is no larger than what is in it.
Node& Chip(Piece parent, GroupOptions options, float minWidth = 0)
{
    // The size is taken out first, so Row sees zero, which means automatic. Sized applies it once
    // the content rule is in place.
    const Vec2 size = std::exchange(options.size, {});
    options.align = Anchor::Centre;
    Node& chip = Row(parent, options);
    chip.Get<Rect>()->SetRule({.width = Sizing::Content, .height = Sizing::Content, .min = {minWidth, 0}});
    return Sized(chip, size);
}

} // namespace

GaugeParts Gauge(Piece parent, const GaugeOptions& options)
{
    // A height of 0 is automatic for other pieces, but the scale and the font below need a real
    // number, so it falls back to the default 30.
    const float height = options.size.y > 0 ? options.size.y : GaugeOptions{}.size.y;
    Image& back = Background(detail::Bar(parent, options.name, {options.size.x, height}, options.flex), "Gauge_Back");
    Image& fill = Named(Picture(back, options.fill), "Fill");
    fill.fillAmount = 0;

    // The round ends and the outline grow with the height.
    const float scale = back.sprite ? height / back.sprite.Size().y : 1;
    // With a sprite 30 high, a gauge of 60 has a scale of 2: its borders double and the fill is
    // inset by 6. Without a sprite the scale stays 1.
    back.borderScale = fill.borderScale = scale;
    Fill(fill, 3 * scale);
    return {back, fill, Fill(Label(back, {}, {.font = std::round(height * 0.64f)}), {8, 0})};
}

fizz::Slider& ProgressBar(Piece parent, const GaugeOptions& options)
{
    const GaugeParts gauge = Gauge(parent, options);
    auto& slider = gauge.node().Add<fizz::Slider>();
    // The slider works the gauge's own fill image, so the value is to be set on the slider.
    slider.fill = gauge.fill;
    slider.interactable = false;
    slider.rect().isHitTarget = false;
    return slider;
}

AmountParts Amount(Piece parent, std::string_view icon, const Words& words, const AmountOptions& options)
{
    Node& row = Chip(parent, {.name = options.name, .size = options.size, .gap = options.font * 0.22f});
    // A braced list is evaluated from left to right, so the icon joins the row before the label
    // and stands in front of it. AmountParts::node() needs the icon to be a direct child of the
    // row.
    return {Icon(row, icon, options.font * IconToFont),
            Label(row, words, {.font = options.font, .color = options.color, .outlined = options.outlined})};
}

AmountParts PriceTag(Piece parent, std::string_view icon, const Words& words)
{
    // The least width of 84 keeps the tag from shrinking around a short price.
    Node& tag =
        Chip(parent, {.name = "PriceTag", .gap = 6, .padding = Padding{9, 4, 12, 4}, .sprite = "Price_Tag"}, 84);
    return {Icon(tag, icon, 26), Label(tag, words, {.font = font::Tiny})};
}

AmountParts Wallet(Piece parent, std::string_view icon, float width)
{
    // The icon of 64 is taller than the pill of 58 and starts 4 left of it, so it hangs over the
    // edge. The label takes the remaining width.
    Node& pill = Chip(
        parent, {.name = "Wallet", .size = {width, 58}, .gap = 4, .padding = Padding{-4, 0, 10, 0}, .sprite = "Pill"});
    return {Icon(pill, icon, 64), Label(pill, {}, {.flex = 1, .font = 32, .align = Anchor::Centre})};
}

BadgeParts Badge(Piece parent, const Words& words, Color color)
{
    Node& pill = Chip(parent, {.name = "Badge", .size = {0, 38}, .padding = Padding{12, 0}}, 56);
    return {Background(pill, "Pill_Small", color), Label(pill, words, {.font = 22, .outlined = true})};
}

Node& RedDot(Piece parent)
{
    // With y up, the dot's centre lies 7 left of the corner and 7 below it. The caller activates
    // the returned node to show the dot.
    return Hidden(Named(PinCentre(Icon(parent, "Red_Dot", 28), Anchor::TopRight, {-7, -7}), "RedDot")).node();
}

Image& Medallion(Piece parent, std::string_view icon, float size)
{
    // The inner call makes the disc, and the outer one puts the icon on it: a disc of 120 holds an
    // icon of 86.4.
    return Icon(Named(Icon(parent, "Disc_Outlined", size), "Medallion"), icon, size * 0.72f);
}

ItemSlot& Slot(Piece parent, float size, std::string_view face)
{
    auto& slot = Area(parent, "Slot", Vec2{size}).Add<ItemSlot>();
    Background(slot, face);
    // The bottom margin is larger than the top one, to leave room for the quantity. A slot of 120
    // still gets a square icon area, 84 by 84.
    slot.itemIcon = Fill(Icon(slot), {size * 0.15f, size * 0.12f, size * 0.15f, size * 0.18f});
    // A slot of 120 gives 25.2. The limits take over below about 76 and above about 162.
    const float font = std::clamp(size * 0.21f, 16.f, font::Heading);
    slot.itemQuantityText =
        Pin(Label(slot, {}, {.name = "Quantity", .size = {size - 12, 0}, .font = font, .outlined = true}),
            Anchor::Bottom, {0, size * 0.05f});
    return slot;
}

} // namespace fizz::kit
