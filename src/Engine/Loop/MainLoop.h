#pragma once

namespace fizz {

class Engine;
class Window;

// Steps the engine by the wall clock and shows it in the window until the game or the player ends it; then quits it.
// Whether the quit saved everything.
bool RunMainLoop(Engine& engine, Window& window);

} // namespace fizz
