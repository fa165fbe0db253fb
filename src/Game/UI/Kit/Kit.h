#pragma once

// The pieces that every screen is put together from. A template includes this one header.
//
//     const auto frame = kit::Frame(parent, "Products", Text::Products);
//     auto& row = kit::Card(kit::List(frame.body));
//     kit::Icon(row, "UI_Icon_Money", 72);
//     auto& details = kit::Details(row);
//     kit::Label(details, Text::Price);                      // An id follows the language by itself.
//     popup.progress = kit::Gauge(details).fill;
//     popup.buy = kit::PriceButton(row, "UI_Icon_Money", {.name = "Buy"});
//
// - Every function adds its piece as the last child of its first argument, and returns the component that a screen
//   needs, or a struct of them (take that with `const auto`). Whatever it returns can be a parent, or be handed to a
//   placing helper.
// - Rows, columns and grids place their children and fit around them. Anywhere else a piece sits in the middle of its
//   parent until it is pinned.
// - Sizes are reference pixels, y up. A width or height of 0 is automatic: as large as the content, and as wide as
//   the column that it stands in. `flex` is a share of the room left along a row or column.
// - Options are given in the order in which they are declared, which always starts with name, size and flex. Name
//   whatever a player can tap: the driver finds it by the end of its path.
// - Hide a piece with node().SetActive(false) and its row or column closes up.

#include "Engine/Scene/Scene.h"
#include "Game/UI/Kit/Basics.h"
#include "Game/UI/Kit/Containers.h"
#include "Game/UI/Kit/Controls.h"
#include "Game/UI/Kit/Displays.h"
#include "Game/UI/Kit/Frames.h"
#include "Game/UI/Kit/Popups.h"
