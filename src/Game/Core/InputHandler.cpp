/*
 * Turns a tap into a click on an object of the floor, after ruling out that the interface was hit.
 */
#include "Game/Core/InputHandler.h"

#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Node.h"
#include "Game/InGame/ClickableObject.h"

namespace fizz::InputHandler {

void OnTouch(Vec2 position)
{
    if (!IsUITouched(position)) {
        CheckRaycastTarget2D(position);
    }
}

bool IsUITouched(Vec2 position)
{
    constexpr size_t FixedUICount = 3;
    // Up to three hits count as open floor, so a change in the fixed widgets must be matched here.
    return Input::Get().RaycastAll(position).size() > FixedUICount;
}

void CheckRaycastTarget2D(Vec2 position)
{
    for (const Ref<Collider>& collider : Engine::Get().physics().CollidersAt(View::Current().ScreenToWorld(position))) {
        // The collider may sit on a child of the clickable object. Colliders without one are
        // passed over, so they do not block what lies behind.
        if (const auto* clickable = collider->node().GetInParents<ClickableObject>()) {
            return clickable->OnObjClicked();
        }
    }
}

} // namespace fizz::InputHandler
