#pragma once

#include "Engine/Widgets/Button.h"
#include "Game/UI/Kit/Basics.h"

// What a screen stands in.
namespace fizz::kit {

struct FrameOptions {
    Vec2 size{684, 0}; // With no height it fits its content, up to nearly the whole screen.
    float gap = 18;
    bool closable = true; // Whether the close button shows.
};

// The height of the HUD's money and gems, which a page can leave room for.
inline constexpr float GoodsBarHeight = 92;

struct PageOptions {
    float top = 0; // Room above it for the HUD's money and gems, which its popup brings in front of the dim.
    float gap = 18;
};

// Nothing in it is wired: the buttons are for the popup that owns the frame.
struct FrameParts {
    Node& root;            // Covers the screen.
    fizz::Button& dim;     // "Dim": the backdrop.
    Node& panel;           // "Panel": all that springs in. It stops presses.
    Node& body;            // The column that the screen fills.
    fizz::Label& title;    // On the ribbon, its parent.
    fizz::Button& close;   // "Close"
    fizz::Button& blocker; // Over everything, and hidden.

    Node& node() const { return root; }
};

// A panel in the middle of the dimmed screen, under a title ribbon. For a frame without a ribbon pass std::nullopt;
// for a title that the screen sets, Words{}.
FrameParts Frame(Piece parent, std::string name, const std::optional<Words>& title, const FrameOptions& options = {});

// A panel that fills the screen.
FrameParts Page(Piece parent, std::string name, const Words& title, const PageOptions& options = {});

// No panel: the body stands on a darker backdrop, as a reward does. Its texts should be outlined.
FrameParts Overlay(Piece parent, std::string name, const std::optional<Words>& title);

// The title ribbon, also for the sections of a long list. It returns the label; the ribbon is its parent.
fizz::Label& Ribbon(Piece parent, const Words& title);

} // namespace fizz::kit
