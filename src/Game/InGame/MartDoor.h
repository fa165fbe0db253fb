#pragma once

#include "Engine/Scene/Node.h"

namespace fizz {

class Animator;
class Body;
class Zone;

// Where customers come and go. It swings open while two or more birds crowd it.
class MartDoor : public Component {
public:
    // Set by the template. A customer appears off the screen, flies to the landing point and walks in from there.
    Ref<Node> martDoorPosition; // Just inside.
    Ref<Node> npcSpawnPosition; // Off the screen.
    Ref<Node> npcFlyPosition;   // The landing point, outside.
    Ref<Zone> doorCollider;
    Ref<Animator> animator;
    float time = 0.2f; // Of the cross-fade.

private:
    void Start() override;
    void Swing();

    std::vector<Ref<Body>> _colliders;
};

} // namespace fizz
