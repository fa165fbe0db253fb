#pragma once

namespace fizz {

// Puts the story that a new player sees at Cutscene::IntroAddress.
void RegisterIntroCutscene();

} // namespace fizz
