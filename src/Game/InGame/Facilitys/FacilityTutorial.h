#pragma once

#include "Game/InGame/Facilitys/FacilityBase.h"

namespace fizz {

// The opening of the first stage. It is never seen and takes no payment: cleaning up buys it, which offers the counter.
// Along the first missions it shows the three lessons.
class FacilityTutorial : public FacilityBase {
public:
    Ref<Node> trashPosition; // Of the second piece of litter; the first lies on the spot.

private:
    void InitProcess() override;

    void StartTutorial();
    void OnCleanMissionGetReward();
    void CheckThirdTutorial();
    void ShowSellingLesson();
};

} // namespace fizz
