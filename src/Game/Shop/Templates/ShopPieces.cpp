/*
 * Builds small pieces that the shop's popups are put together from. Each function adds its nodes
 * under the parent it gets and returns references for the caller to keep; none of them holds
 * state.
 */
#include "Game/Shop/Templates/ShopPieces.h"

#include "Game/Shop/Offers/ShopPackageItemElement.h"

namespace fizz {

Sticker BuildSticker(kit::Piece parent, Color color)
{
    const auto badge = kit::Hidden(kit::Badge(parent, {}, color));
    return {badge.node(), badge.text};
}

// Sets only itemSlots; the name and the button are set by BuildPackageLine.
ShopPackageItemElement& BuildPackageSlot(kit::Piece parent, float size, std::string_view face)
{
    ItemSlot& slot = kit::Slot(parent, size, face);
    auto& element = slot.node().Add<ShopPackageItemElement>();
    element.itemSlots = slot;
    return element;
}

ShopPackageItemElement& BuildPackageLine(kit::Piece parent, std::string name, std::string_view face)
{
    Node& card = kit::Card(parent, {.name = std::move(name), .gap = 10, .padding = Padding{12, 10}});
    auto& element = card.Add<ShopPackageItemElement>();
    element.itemSlots = kit::Slot(card, 100, face);
    element.itemName = kit::Paragraph(card, {}, {.name = "Name", .flex = 1, .font = kit::font::Small});
    element.itemButton = kit::Tappable(card);
    return element;
}

BannerParts BuildBanner(kit::Piece body, std::string_view sprite, Vec2 size, const kit::Words& words)
{
    constexpr float Width = 624;
    // Scales to a width of 624 and keeps the proportions: 660 x 280 is shown at about 624 x 265.
    // The text's width is not scaled and stays at 390 - 50 = 340. The given width must not be 0.
    const Vec2 shown = size * (Width / size.x);
    Image& picture = kit::Named(kit::Icon(body, sprite, shown), "Banner");
    Label& text = kit::Paragraph(
        picture, words, {.size = {BannerTextWidth - 50, shown.y - 44}, .outlined = true, .align = Anchor::Left});
    return {picture, kit::Pin(text, Anchor::Left, {28, 4})};
}

} // namespace fizz
