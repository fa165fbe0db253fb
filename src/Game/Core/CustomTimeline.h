#pragma once

#include "Engine/Scene/Node.h"

namespace fizz {

class Animator;

// A script of timed steps, which plays from its beginning whenever its node is activated.
class CustomTimeline : public Component {
public:
    struct StepAnimation {
        Ref<Animator> targetAnimator;
        std::string animationName;
    };

    struct StepActive {
        Ref<Node> targetObject;
        bool isActive = true;
    };

    // A straight move at an even pace.
    struct StepMovement {
        Ref<Node> movingTarget;
        Ref<Node> startPoint;
        Ref<Node> endPoint;
        float duration = 0;
    };

    struct Step {
        float startTime = 0;
        std::vector<StepAnimation> animationList;
        std::vector<StepActive> activeList;
        std::vector<StepMovement> movementList;
    };

    std::vector<Step> steps;

    void ActivateTimeline();

private:
    void OnEnable() override { ActivateTimeline(); }

    Routine RunStep(Step step);
    static Routine Move(StepMovement movement);
};

} // namespace fizz
