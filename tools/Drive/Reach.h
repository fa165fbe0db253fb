#pragma once

#include "Engine/Base/Math.h"

#include <optional>
#include <string_view>

namespace fizz {
class Node;
}

// What a finger can get at.
namespace fizz::drive {

// A screen point, as near its middle as can be, where a press reaches the widget. Nothing when it is hidden or covered.
std::optional<Vec2> TapPointOf(Node& widget);

// The same for the widget whose path ends in `name`: of several, the first in the tree that can be reached. Throws
// CommandError when it is missing, hidden or covered.
Vec2 TapPointOf(std::string_view name);

// The button that the intro, or the picture of a cleared theme, is waiting for.
std::optional<Vec2> NextButtonPoint();

} // namespace fizz::drive
