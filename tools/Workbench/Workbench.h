#pragma once

#include "Engine/Scene/Scene.h"

#include <map>

// Scenes in which developers try things out by hand. The game holds none of them.
namespace fizz::workbench {

// Each is built into a column that fills the screen.
Node& BuildAnimationViewer(Node& body);
Node& BuildSdkSample(Node& body);
Node& BuildGridTester(Node& body);

const std::map<std::string_view, Template>& Scenes();

// Lays a scene over the running game, once that has booted.
void Open(std::string_view scene);

} // namespace fizz::workbench
