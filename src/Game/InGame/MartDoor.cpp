/*
 * Lists the bodies that are inside the door's collider and picks the animation anew from the
 * list's size whenever one enters or leaves.
 */
#include "Game/InGame/MartDoor.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"

namespace fizz {

void MartDoor::Start()
{
    if (!doorCollider) {
        return;
    }
    doorCollider->onEnter.Connect(this, [this](Body& body) {
        // Erasing first keeps a body that enters twice from counting as two.
        std::erase(_colliders, Ref<Body>(body));
        _colliders.emplace_back(body);
        Swing();
    });
    doorCollider->onExit.Connect(this, [this](Body& body) {
        std::erase(_colliders, Ref<Body>(body));
        Swing();
    });
}

void MartDoor::Swing()
{
    animator->CrossFade(_colliders.size() >= 2 ? "Open" : "Idle", time);
}

} // namespace fizz
