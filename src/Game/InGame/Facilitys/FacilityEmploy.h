#pragma once

#include "Engine/Base/Callback.h"
#include "Game/InGame/Facilitys/FacilityBase.h"

namespace fizz {

class Staff;
struct HireTerms;

// A facility whose product has a staff role: a shelf or a machine.
class FacilityEmploy : public FacilityBase {
public:
    Ref<Node> staffRallyPoint; // Where its hires appear and wait.
    int npcCount = 0;          // The staff now hired through it.

    // Told the new count of a machine's output.
    Callback<int> changeStackCB;

    int NpcIndex() const { return _npcIndex; }

    virtual int OutputStackerMaxCount() const { return 0; }
    virtual int OutputStackerCurrentCount() const { return 0; }

    // Hires a bird of its role; null when it has none. The bird appears a moment later, unless it is fired first.
    Staff* EmployNPC(HireTerms terms);
    Staff* EmploySuperNPC();

    void KillCB() override;

protected:
    void InitProcess() override;
    void PurchasedCB(bool isLoad) override;

private:
    void LookUpNpc();
    void PlaceHire(Staff& staff, HireTerms terms);

    std::vector<Ref<Staff>> _arrivals; // Hired, and not placed yet.
    int _npcIndex = 0;
};

} // namespace fizz
