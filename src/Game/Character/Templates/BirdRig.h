#pragma once

#include "Game/Table/Enums.h"

#include <memory>

namespace fizz {

struct AnimatorGraph;
class BirdBody;
class Node;

// The nodes of a bird that its clips move.
namespace bird::Joint {
inline constexpr const char* Shadow = "Shadow";
inline constexpr const char* Rider = "Rider"; // All of the bird that leaves the ground.
inline constexpr const char* Trunk = "Trunk"; // All but the feet; it squashes about them.
inline constexpr const char* FarFoot = "FarFoot";
inline constexpr const char* NearFoot = "NearFoot";
inline constexpr const char* FarWing = "FarWing";
inline constexpr const char* NearWing = "NearWing";
inline constexpr const char* Tail = "Tail";
inline constexpr const char* Crown = "Crown";
inline constexpr const char* Face = "Face";
inline constexpr const char* OpenEyes = "OpenEyes";
inline constexpr const char* HappyEyes = "HappyEyes";
inline constexpr const char* ClosedEyes = "ClosedEyes";
inline constexpr const char* OpenBeak = "OpenBeak";
inline constexpr const char* Snore = "Snore";
inline constexpr const char* Load = "Load"; // What the bird carries; it is outside the body.
} // namespace bird::Joint

// One of the bodies, standing on its parent's origin.
BirdBody& BuildBirdRig(Node& parent, BirtColorType type);

// The states of BirdAnimation.h, for an animator above any of the bodies.
std::shared_ptr<const AnimatorGraph> BirdGraph();

} // namespace fizz
