#pragma once

namespace fizz {

class PopupBase;

// The way on from the older screens: closes the screen and moves to the theme's next stage. From a stage above
// `lastStage` it only says that there is none.
void LeaveStage(PopupBase& screen, int lastStage);

} // namespace fizz
