#pragma once

#include "Engine/Base/Math.h"
#include "Game/Table/Enums.h"

#include <optional>
#include <vector>

// The floor that each kind of facility takes. The templates are built from it, and the stages are checked against it.
namespace fizz {

// What a stage can put on its floor. From Boat to Flour they are farms; a double machine takes two ingredients.
FIZZ_ENUM(FacilityKind, Counter = 0, Shelf = 1, TrashCan = 2, Machine = 3, DoubleMachine = 4, Boat = 5, IceHole = 6,
          Tree = 7, DarkTree = 8, SnowyTree = 9, Palm = 10, Bush = 11, Field = 12, Milk = 13, Honey = 14, Flour = 15,
          StaffRoom = 16, Atm = 17, VipSpot = 18, Gate = 19, TutorialSpot = 20);

// The keys of the machine table.
FIZZ_ENUM(MachineModel, Juicer = 1, Grill = 2, Oven = 3, Pot = 4, IceCream = 5, Press = 6, Mixer = 7, Fryer = 8,
          Brewer = 9, Churn = 10);

// Where the player works. The area is generous and may wrap around the footprint; the spot within it is free ground,
// marked on the floor, and also where staff stand.
struct WorkZone {
    Box area;
    Vec2 spot{0};
};

// In world units from the facility's foot point, the middle of its front edge.
struct FacilityPlan {
    FacilityType type = FacilityType::None;
    std::optional<Box> footprint; // Blocked once it is bought.
    std::optional<Box> deck;      // Ground that it brings along: the boat's pier, which starts at the foot point.
    Box purchaseZone;

    // A counter has the cashier's and then the money's; a machine its inputs' and then its output's.
    std::vector<WorkZone> workZones;

    // A shelf's customers; where a machine's hires appear, and then where they serve its second input.
    std::vector<Vec2> standingPlaces;
    std::vector<Vec2> queue; // Front first.
};

// A facility of a stage's template.
struct FacilityPlacement {
    FacilityKind kind{};
    Vec2 position{0};     // Of its foot point.
    int productIndex = 0; // Of a farm, a machine or a shelf.
};

FacilityPlan PlanOf(FacilityKind kind);

// The tag of a farm; None for any other kind.
TagStringType FarmTagOf(FacilityKind kind);

} // namespace fizz
