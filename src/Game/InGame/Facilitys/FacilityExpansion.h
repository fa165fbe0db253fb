#pragma once

#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/InGame/StageObject.h"

namespace fizz {

// A purchase that widens the stage.
class FacilityExpansion : public FacilityBase {
private:
    void PurchasedCB(bool isLoad) override
    {
        FacilityBase::PurchasedCB(isLoad);
        StageObject::Current()->ExpansionStage(stageData.ValueId1, isLoad);
    }
};

} // namespace fizz
