#pragma once

#include "Engine/Scene/Node.h"

namespace fizz {

class ColliderTrigger;
class ProductsBubble;

// A spot that opens the in-house offer, with a bubble over it while rewards remain. No stage sets one up.
class InhouseObject : public Component {
public:
    Ref<Node> bubblePos;
    Ref<ColliderTrigger> trigger;

    void InitObject();
    void InhouseBubble();
    void SetActiveInhouse();
    void ActiveInhouse();
    static bool RemainReward();

private:
    void OnDestroy() override;

    Ref<ProductsBubble> _inhouseBubble;
};

} // namespace fizz
