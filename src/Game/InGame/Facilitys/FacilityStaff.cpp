/*
 * Brings the room's NPC onto the stage at the first rally point: directly on load, otherwise from
 * the callback of the hire effect. The other two points take extra birds through Employ.
 */
#include "Game/InGame/Facilitys/FacilityStaff.h"

#include "Game/Character/Staff.h"
#include "Game/Character/Staff_Guard.h"
#include "Game/Core/CameraManager.h"
#include "Game/InGame/StageObject.h"

namespace fizz {

void FacilityStaff::PurchasedCB(bool isLoad)
{
    FacilityBase::PurchasedCB(isLoad);
    const Ref<Node> place = staffRallyPoints.at(0);
    if (isLoad) {
        return PurchaseStaff(*place, true);
    }
    Staff::ShowHireEffect(place, {this, [this, place] { PurchaseStaff(*place, false); }});
    CameraManager::Instance()->AddCameraEvent(place);
}

void FacilityStaff::PurchaseStaff(Node& place, bool isLoad) const
{
    const NPCTableData& npc = GetTable<NPCTable>().GetData(stageData.ValueId1);
    // A guard is placed the same way on load and on purchase, so isLoad is not passed on.
    if (npc.Type == StaffType::Guard) {
        Staff_Guard::Place(npc, place);
    } else {
        StageObject::Current()->SpawnStaff(npc.Index, place, isLoad);
    }
}

void FacilityStaff::EmployNPC(int64_t duration, Callback<float> durationCB)
{
    Employ(staffRallyPoints.at(1), {.duration = duration, .durationCB = std::move(durationCB)});
}

void FacilityStaff::EmploySuperNPC()
{
    Employ(staffRallyPoints.at(2), {.isSuper = true});
}

void FacilityStaff::Employ(Ref<Node> place, const HireTerms& terms)
{
    // Copies place and terms into the callback, as the caller's temporary terms are gone once
    // Employ returns.
    Staff::ShowHireEffect(place, {this, [=, this] { Staff::Take().PlaceHire(stageData.ValueId1, *place, terms); }});
}

} // namespace fizz
