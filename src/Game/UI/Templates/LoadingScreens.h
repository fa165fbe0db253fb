#pragma once

namespace fizz {

class GameScene;
class UIManager;

// The full loading screen and the two small ones, and the pictures of cleared themes at their addresses.
void BuildLoadingScreens(UIManager& ui, GameScene& game);
void RegisterClearPictures();

} // namespace fizz
