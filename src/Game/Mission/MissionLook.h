#pragma once

#include "Engine/Render/Sprite.h"

#include <string>

// How a mission is put into words and pictures, wherever it is shown.
namespace fizz {

class Mission;

// In the player's language. A title's text takes {0} the count, {1} the name of what is counted, {2} the kind of farm.
std::string MissionTitle(const Mission& mission);

// "12 / 20", and "25 / 20" past the target.
std::string CountText(int64_t count, int64_t target);

struct MissionIcons {
    Sprite main;
    Sprite side = {}; // On its corner; may be empty.
};

MissionIcons MissionIconsOf(const Mission& mission);

// The product that the mission is about, or else its main icon.
Sprite MissionPicture(const Mission& mission);

} // namespace fizz
