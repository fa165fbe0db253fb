#pragma once

#include "Engine/Base/Callback.h"
#include "Game/InGame/Facilitys/FacilityBase.h"

namespace fizz {

struct HireTerms;

// A staff room. Its step names an NPC, whose bird is on the stage for good once the room is bought.
class FacilityStaff : public FacilityBase {
public:
    // Set by the template: the places of the room's own bird, of a timed hire and of a super hire.
    std::vector<Ref<Node>> staffRallyPoints;

    // One more bird of the room's NPC. No screen offers these at present.
    void EmployNPC(int64_t duration, Callback<float> durationCB);
    void EmploySuperNPC();

private:
    void PurchasedCB(bool isLoad) override;
    void PurchaseStaff(Node& place, bool isLoad) const;
    void Employ(Ref<Node> place, const HireTerms& terms);
};

} // namespace fizz
