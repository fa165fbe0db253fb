#pragma once

#include "Engine/Scene/Node.h"
#include "Game/Table/Enums/Screen.h"

namespace fizz {

// The bobbing arrow of the step tutorial: in its popup, and from a pool on the floor.
class TutorialArrow : public Component {
public:
    // Where it points. LongTouch asks for the hand in its place.
    enum class Dir { None, Left, Right, Top, Bottom, LongTouch };

    Ref<Node> baseTransform; // The part that is moved and mirrored.

    void ShowTutorialArrow(const Node& target, Dir dir);
    void ShowTutorialArrow_InGame(TutorialStep_InGame step, const Node& target, Dir dir);
    // Back to the pool.
    void Kill();

private:
    void PointAt(const Node& target, Dir dir, Vec2 offset);
    void SetDirection(Dir dir);
};

} // namespace fizz
