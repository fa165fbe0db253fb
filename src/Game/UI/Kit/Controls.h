#pragma once

#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/InputField.h"
#include "Engine/Widgets/Slider.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/DropdownElement.h"
#include "Game/UI/Kit/Basics.h"

// Pieces that the player works. Only a CommonButton plays the click sound by itself.
namespace fizz::kit {

using Scheme = CommonButtonColor;

namespace ButtonSize {
inline constexpr Vec2 Small{150, 68};
inline constexpr Vec2 Card{192, 92};  // At the end of a card.
inline constexpr Vec2 Large{270, 96}; // Under a popup's content; two fit side by side.
inline constexpr Vec2 Wide{0, 96};    // As wide as its column, or its share of a row.
} // namespace ButtonSize

struct ButtonOptions {
    std::string name = "Button";
    std::optional<Vec2> size; // Large; for a price or an advertisement, Card.
    float flex = 0;
    std::optional<Scheme> scheme; // Light green; for an advertisement, orange.
    // Before and after the text. An empty name makes room for an icon that the screen sets.
    std::optional<std::string_view> icon;
    std::optional<std::string_view> icon2;
};

// The label and both icons always exist; an icon that was not asked for is hidden.
CommonButton& Button(Piece parent, const Words& words = {}, const ButtonOptions& options = {});
CommonButton& PriceButton(Piece parent, std::string_view goodsIcon, ButtonOptions options = {});
CommonButton& AdButton(Piece parent, const Words& words = {}, ButtonOptions options = {});

// Makes any piece a button that squashes when pressed.
fizz::Button& Tappable(Piece piece);

// A bare picture as a button, such as "Button_Plus" or "UI_Icon_Info".
fizz::Button& IconButton(Piece parent, std::string_view sprite, std::string name, float size = 56);

struct TileOptions {
    std::string name = "Tile";
    Vec2 size{108, 104};
    float flex = 0;
    std::string_view face = "Button_White"; // Any "Button_<Colour>" or "UI_Slot_<Grade>".
    std::optional<Words> caption;           // Under the icon.
};

struct TileParts {
    fizz::Button& button;
    Image& face; // On the node that squashes: pin to it what should squash along.
    Image& icon;
    fizz::Label& caption; // Hidden when there is none.

    Node& node() const { return button.node(); }
};

// A square button with an icon: a HUD button, a product to choose.
TileParts Tile(Piece parent, std::string_view icon = {}, const TileOptions& options = {});

struct TabOptions {
    std::string name = "Tab";
    Vec2 size{0, 80};
    std::string_view icon;
    bool selected = false;
};

struct TabParts {
    fizz::Button& button;
    Image& selected; // One of the two is active.
    Image& unselected;
    fizz::Label& label;

    Node& node() const { return button.node(); }
};

// The tabs in a row share its width.
TabParts Tab(Piece row, const Words& words, const TabOptions& options = {});

fizz::Toggle& Switch(Piece parent, std::string name);
fizz::Toggle& TickBox(Piece parent, std::string name);

// These three are as wide as their column, or take what is left of their row.
fizz::Slider& Slider(Piece parent, std::string name);
fizz::InputField& InputField(Piece parent, std::string name, const Words& placeholder = {});
fizz::Dropdown& Dropdown(Piece parent, std::string name, std::vector<std::string> options = {});

// One way to sort: its arrow points down, or up for the rising order.
struct SortChoice {
    Words words;
    bool rising = false;
};

// A button over a list of choices, each with its arrow as the second icon; the button shows the chosen one's. Give
// `listParent` a layer that lies over the rest of the screen.
DropdownElement& SortMenu(Piece parent, Piece listParent, const std::vector<SortChoice>& choices);

} // namespace fizz::kit
