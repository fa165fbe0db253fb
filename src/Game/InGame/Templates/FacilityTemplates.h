#pragma once

#include "Game/Table/FacilityPlan.h"

namespace fizz {

class FacilityBase;
class Node;
class PrefabManager;

// Builds it hidden, as the parent's last child. The parent stands at the world's origin. Each kind has a builder in a
// file of its own, made from the pieces in FacilityParts.h.
FacilityBase& BuildFacility(Node& parent, const FacilityPlacement& placement);

// The pooled product, the bubbles, and the machines' models.
void RegisterFacilityTemplates(PrefabManager& prefabs);

} // namespace fizz
