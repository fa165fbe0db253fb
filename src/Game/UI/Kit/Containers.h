#pragma once

#include "Engine/Widgets/Layout.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/UI/Kit/Basics.h"

// Pieces that hold others.
namespace fizz::kit {

struct GroupOptions {
    std::string name;
    Vec2 size{0};
    float flex = 0;
    std::optional<float> gap;
    std::optional<Padding> padding;
    std::optional<Vec2> align;              // Of the children; by default as the column that it stands in.
    std::optional<std::string_view> sprite; // Behind them; see Surface.
};

// The usual backgrounds of a group.
namespace Surface {
inline constexpr std::string_view Plain = "Panel_Row";         // Cream with a pale edge.
inline constexpr std::string_view Warm = "Panel_Card";         // The one thing that a screen is about.
inline constexpr std::string_view Sunken = "Panel_Inset";      // A well for slots or a long text.
inline constexpr std::string_view Outlined = "Panel_Outlined"; // Over the floor.
} // namespace Surface

Node& Row(Piece parent, const GroupOptions& options = {});
Node& Column(Piece parent, const GroupOptions& options = {});

// A row and a column with padding, on the plain surface.
Node& Card(Piece parent, const GroupOptions& options = {});
Node& Panel(Piece parent, const GroupOptions& options = {});

// The middle of a card: a tight column, kept to the left, that takes the room between the icon and the button.
Node& Details(Piece row);

// A row in a speech bubble. Its pivot is the tip of the tail, so it grows upwards from where it is put.
Node& Bubble(Piece parent, const GroupOptions& options = {});

struct CellOptions {
    std::string name = "Grid";
    Vec2 size{0};
    float flex = 0;
    Vec2 cell{136, 136}; // With a width of 0, the columns share the room.
    int columns = 0;     // 0: as many as fit.
    float gap = 14;
    bool centred = false; // A line that is not full stands in the middle, as rewards do.
};

// It gives its children the size of a cell.
Node& Grid(Piece parent, const CellOptions& options = {});

// As a parent, it stands for the content: pieces added to it scroll. Place or hide the whole through `scroll`.
struct ListParts {
    ScrollView& scroll;
    Node& content;

    Node& node() const { return content; }
};

// A column, a grid and a row that scroll. With no height given, a list or grid in a frame is as high as its content
// until the frame is as high as it may be, and takes what room is left in a frame or page of a fixed height.
ListParts List(Piece parent, const GroupOptions& options = {});
ListParts ScrollGrid(Piece parent, const CellOptions& options = {});
ListParts ScrollRow(Piece parent, const GroupOptions& options = {});

} // namespace fizz::kit
