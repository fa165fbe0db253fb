#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fizz {

// Starts a program, found by the first word, with the others as its arguments; false when there is none. It may be
// called on any thread.
using Launcher = std::function<bool(std::vector<std::string> command)>;

// The launcher of a real desktop. No shell is involved, and it does not wait.
bool LaunchOnDesktop(std::vector<std::string> command);

} // namespace fizz
