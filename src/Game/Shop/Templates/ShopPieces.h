#pragma once

#include "Game/Shop/Offers/Sticker.h"
#include "Game/UI/Kit/Kit.h"

namespace fizz {

class ShopPackageItemElement;

// The size of the sprites "Banner_...". Their picture is on the right, and leaves this much of the left free.
inline constexpr Vec2 BannerSize{660, 280};
inline constexpr Vec2 LowBannerSize{660, 220};
inline constexpr float BannerTextWidth = 390;

// Hidden, until it is given its words.
Sticker BuildSticker(kit::Piece parent, Color color = kit::color::Coral);

// A thing of a package: a bare slot, and one on a card with its name.
ShopPackageItemElement& BuildPackageSlot(kit::Piece parent, float size, std::string_view face = "UI_Slot_Common");
ShopPackageItemElement& BuildPackageLine(kit::Piece parent, std::string name, std::string_view face);

// A banner across a popup, with room for a sentence beside its picture.
struct BannerParts {
    Image& picture;
    Label& text;
};
BannerParts BuildBanner(kit::Piece body, std::string_view sprite, Vec2 size, const kit::Words& words = {});

} // namespace fizz
