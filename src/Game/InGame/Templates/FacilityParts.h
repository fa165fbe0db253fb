#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/InGame/Templates/FacilityTemplates.h"

#include <initializer_list>
#include <span>

// The pieces that facilities are put together from. Art is placed in pixels from its parent's point, y up, as the
// sheets give it; what lies on the floor is placed in units, from the kind's plan. Later pieces cover earlier ones.
namespace fizz {

class ProductStacker;

// What a kind tells the frame.
struct FacilityLook {
    std::string_view sign; // A sprite for the corner of its purchase area.
    float height = 2;      // Where the arrow that points it out ends.
};

// Gives a facility on a new node all that every kind has: the purchase zone, the footprint, the arrow, the empty
// `bodyObject`, and in that the empty `position` for its art.
void BuildFacilityFrame(FacilityBase& facility, FacilityKind kind, const FacilityLook& look);

template <std::derived_from<FacilityBase> T>
T& BeginFacility(Node& parent, const FacilityPlacement& placement, const FacilityLook& look)
{
    T& facility = parent.AddChild(std::string(ToString(placement.kind)), placement.position).template Add<T>();
    BuildFacilityFrame(facility, placement.kind, look);
    return facility;
}

// An empty node, and one that shows a sprite and is named after it.
Node& AddJoint(Node& parent, std::string name, Vec2 pixels = {});
SpriteRenderer& AddArt(Node& parent, std::string_view sprite, Vec2 pixels = {}, float scale = 1);

// A sprite that lies on the floor, under everything that stands.
SpriteRenderer& AddFloorArt(Node& parent, std::string_view sprite, Vec2 position = {});

// A place in the world for widgets, which is sorted like a sprite.
Node& AddCanvas(Node& parent, std::string name, Vec2 pixels = {});

// Under the body, so that it does nothing before the purchase. Its `mark` is on the zone's spot.
ColliderTrigger& AddWorkZone(FacilityBase& facility, const WorkZone& zone, std::string_view markSprite = "Work_Zone");

Node& AddStandingPlace(FacilityBase& facility, Vec2 position);

// A column at each of those points, in the order in which they fill; lower ones are in front. Products show at that
// scale.
ProductStacker& AddStack(Node& parent, std::span<const Vec2> columns, float scale = 1);
ProductStacker& AddStack(Node& parent, std::initializer_list<Vec2> columns, float scale = 1);

// The builders of the kinds.
FacilityBase& BuildCounter(Node& parent, const FacilityPlacement& placement);
FacilityBase& BuildShelf(Node& parent, const FacilityPlacement& placement);
FacilityBase& BuildAtm(Node& parent, const FacilityPlacement& placement);
FacilityBase& BuildVipSpot(Node& parent, const FacilityPlacement& placement);
FacilityBase& BuildTrashCan(Node& parent, const FacilityPlacement& placement);
FacilityBase& BuildStaffRoom(Node& parent, const FacilityPlacement& placement);
FacilityBase& BuildGate(Node& parent, const FacilityPlacement& placement);
FacilityBase& BuildMachine(Node& parent, const FacilityPlacement& placement);
FacilityBase& BuildFarm(Node& parent, const FacilityPlacement& placement);

Node& BuildMachineModel(Node& parent, MachineModel model);

} // namespace fizz
