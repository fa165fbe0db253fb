// The staff room and the gate.

#include "Engine/Animation/Animator.h"
#include "Game/InGame/Facilitys/FacilityNextStage.h"
#include "Game/InGame/Facilitys/FacilityStaff.h"
#include "Game/InGame/Templates/FacilityParts.h"

namespace fizz {

// Each standing place in the plan becomes one rally point, in the plan's order, so the plan alone
// decides how many staff places the room offers.
FacilityBase& BuildStaffRoom(Node& parent, const FacilityPlacement& placement)
{
    auto& room = BeginFacility<FacilityStaff>(parent, placement, {.sign = "Facility_StaffRoom", .height = 2.1f});
    AddArt(*room.position, "StaffRoom");
    for (const Vec2 place : PlanOf(placement.kind).standingPlaces) {
        room.staffRallyPoints.emplace_back(AddStandingPlace(room, place));
    }
    return room;
}

FacilityBase& BuildGate(Node& parent, const FacilityPlacement& placement)
{
    // One length serves the clip and both swings, so they come round together when the loop
    // restarts. In those 3.2 s the envelope tilts through one swing and stretches through two,
    // while the basket has no track and keeps still.
    constexpr float Seconds = 3.2f;
    auto& gate = BeginFacility<FacilityNextStage>(parent, placement, {.height = 2.8f});
    Node& figure = *gate.position;
    AddArt(figure, "Gate_Envelope", {0, 46});
    AddArt(figure, "Gate_Basket");
    figure.Add<Animator>(Clip{.seconds = Seconds,
                              .loops = true,
                              .tracks = {Swing("Gate_Envelope", Channel::Turn, -2.5f, 2.5f, Seconds),
                                         Swing("Gate_Envelope", Channel::ScaleY, 1, 1.04f, Seconds, 2)}});
    return gate;
}

} // namespace fizz
