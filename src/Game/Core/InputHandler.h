#pragma once

#include "Engine/Base/Math.h"

// Hands a tap on to the floor. Positions are screen points.
namespace fizz::InputHandler {

// Clicks what is there, unless the interface covers the point.
void OnTouch(Vec2 position);

// Whether more widgets lie there than do over the open floor.
bool IsUITouched(Vec2 position);

// Clicks the frontmost ClickableObject there.
void CheckRaycastTarget2D(Vec2 position);

} // namespace fizz::InputHandler
