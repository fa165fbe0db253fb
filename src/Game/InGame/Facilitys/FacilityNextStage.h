#pragma once

#include "Game/InGame/Facilitys/FacilityBase.h"

namespace fizz {

// The gate: a landmark that tells that the stage is built out. Once bought, its zone only carries a marker.
class FacilityNextStage : public FacilityBase {
private:
    void PurchasedCB(bool isLoad) override;
};

} // namespace fizz
