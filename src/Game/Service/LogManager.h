#pragma once

#include "Platform/Service.h"

// The game's own log of what the player has done. It is shut until the cloud's services are there.
namespace fizz::LogManager {

void Init();

// Shuts it again for the tester's account, and in a development build.
void CheckSkipID(std::string_view uid);

// Keeps a marker in the player's record, once.
void SimpleLog(std::string_view name);

// Puts an event together, after the current stage. No service takes these events, so it goes nowhere.
void Log(std::string_view name, const Parameters& parameters = {});

} // namespace fizz::LogManager
