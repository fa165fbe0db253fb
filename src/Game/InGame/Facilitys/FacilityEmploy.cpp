/*
 * Hires staff for the role that a facility's product names in the product table. A hire has two
 * stages: EmployNPC takes a bird and starts its effect, and PlaceHire runs when the effect calls
 * back. Between the two the bird is held in _arrivals, where KillCB finds it.
 */
#include "Game/InGame/Facilitys/FacilityEmploy.h"

#include "Game/Character/Staff.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/ProductTables.h"

namespace fizz {

void FacilityEmploy::InitProcess()
{
    LookUpNpc();
}

void FacilityEmploy::PurchasedCB(bool isLoad)
{
    FacilityBase::PurchasedCB(isLoad);
    if (_npcIndex <= 0) {
        LookUpNpc();
        npcCount = 0;
    }
}

void FacilityEmploy::LookUpNpc()
{
    const ProductTableData& product = GetTable<ProductTable>().GetData(ProductIndex());
    _npcIndex = facilityType == FacilityType::Maker ? product.MakeNpc : product.DisplayNpc;
}

Staff* FacilityEmploy::EmployNPC(HireTerms terms)
{
    if (_npcIndex <= 0) {
        return nullptr;
    }
    Staff& staff = Staff::Take();
    staff.pendingPlacement = {this, [this, &staff, terms] { PlaceHire(staff, terms); }};
    _arrivals.emplace_back(staff);
    // The placement is taken out of the bird before it runs, so it cannot run twice.
    Staff::ShowHireEffect(staffRallyPoint, {staff, [&staff] { std::exchange(staff.pendingPlacement, nullptr)(); }});
    return &staff;
}

Staff* FacilityEmploy::EmploySuperNPC()
{
    return EmployNPC({.isSuper = true});
}

void FacilityEmploy::PlaceHire(Staff& staff, HireTerms terms)
{
    std::erase(_arrivals, Ref<Staff>(staff));
    if (!terms.isSuper) {
        // Super staff stay out of npcCount. For the others, the wrapped callback lowers the count
        // before it runs the caller's own.
        ++npcCount;
        terms.endHireTimeCallback = {this, [this, then = terms.endHireTimeCallback] {
                                         --npcCount;
                                         then();
                                     }};
    }
    staff.PlaceHire(_npcIndex, *staffRallyPoint, std::move(terms));

    StageObject& stage = *StageObject::Current();
    StageStaffData& role = stage.cachedStageStaffData[_npcIndex];
    role.isEnable = true;
    stage.preparedStaffAddCallback(role);
}

// A bird that was fired before it appeared may be another facility's by now.
void FacilityEmploy::KillCB()
{
    FacilityBase::KillCB();
    // The list is emptied first, so nothing that Kill sets off can change it during the loop.
    for (const Ref<Staff>& staff : std::exchange(_arrivals, {})) {
        if (staff && staff->pendingPlacement.Owner() == this) {
            staff->Kill(true);
        }
    }
}

} // namespace fizz
