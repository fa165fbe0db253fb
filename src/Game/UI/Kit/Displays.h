#pragma once

#include "Engine/Widgets/Slider.h"
#include "Game/UI/Common/ItemSlot.h"
#include "Game/UI/Kit/Basics.h"

// Pieces that show a value.
namespace fizz::kit {

struct GaugeOptions {
    std::string name = "Gauge";
    Vec2 size{0, 30};
    float flex = 0;
    std::string_view fill = "Gauge_Green"; // Or _Gold, _Blue, _Coral, _White.
};

struct GaugeParts {
    Image& back;
    Image& fill; // Set its fillAmount; it starts empty.
    fizz::Label& text;

    Node& node() const { return back.node(); }
};

// As wide as its column, or what is left of its row.
GaugeParts Gauge(Piece parent, const GaugeOptions& options = {});

// A gauge without a text, as a slider that the player cannot move.
fizz::Slider& ProgressBar(Piece parent, const GaugeOptions& options = {});

struct AmountOptions {
    std::string name = "Amount";
    Vec2 size{0};
    float font = font::Body; // The icon goes with it.
    std::optional<Color> color;
    bool outlined = false;
};

struct AmountParts {
    Image& icon;
    fizz::Label& text;

    Node& node() const { return *icon.node().Parent(); }
};

// An icon and a number: bare, on a small tag, and on a pill like the HUD's money.
AmountParts Amount(Piece parent, std::string_view icon, const Words& words = {}, const AmountOptions& options = {});
AmountParts PriceTag(Piece parent, std::string_view icon, const Words& words = {});
AmountParts Wallet(Piece parent, std::string_view icon, float width = 230);

struct BadgeParts {
    Image& back;
    fizz::Label& text;

    Node& node() const { return back.node(); }
};

// A word or two on a coloured pill: "X2", "NEW", a grade.
BadgeParts Badge(Piece parent, const Words& words = {}, Color color = color::Green);

// On the parent's top right corner, and hidden.
Node& RedDot(Piece parent);

// An icon on a cream disc. It returns the icon; the disc is its parent.
Image& Medallion(Piece parent, std::string_view icon = {}, float size = 120);

// One reward: an icon over its quantity.
ItemSlot& Slot(Piece parent, float size = 120, std::string_view face = "UI_Slot_Common");

} // namespace fizz::kit
