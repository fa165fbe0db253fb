#pragma once

namespace fizz {

// Puts everything that is built in code at its address: the template, sound and colour registries, and the templates
// that are loaded singly.
void RegisterAssets();

} // namespace fizz
