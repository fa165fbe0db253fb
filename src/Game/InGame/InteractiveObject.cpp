/*
 * Puts a HUD button at a scenery object's position and routes its clicks to Interactive, which
 * triggers the animation. The object looks after the button: it takes one in InitInteractiveObject
 * and gives it back in OnDestroy.
 */
#include "Game/InGame/InteractiveObject.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Button.h"
#include "Game/Core/PrefabManager.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {

void InteractiveObject::InitInteractiveObject()
{
    Node& layer = *UIManager::Instance()->interactiveTransform;
    _button = PrefabManager::Instance()->GetPrefab<InteractiveButton>(KEY_Interactive_Button, layer);
    _button->InitInteractiveButton(*this, size);
}

void InteractiveObject::Interactive()
{
    // Without an animator a tap does nothing.
    if (animator && !animator->IsInState("Action")) {
        animator->SetTrigger("Action");
    }
}

void InteractiveObject::OnDestroy()
{
    if (_button) {
        // Disconnected first, as the button's click still refers to this object.
        _button->button->onClick.Disconnect(this);
        PrefabManager::Instance()->KillPrefab(KEY_Interactive_Button, _button->node());
    }
}

void InteractiveButton::InitInteractiveButton(InteractiveObject& interactive, Vec2 size)
{
    button->rect().SetSize(size);
    button->rect().Refresh();
    node().SetPosition(interactive.node().Position());
    button->onClick.Connect(&interactive, &InteractiveObject::Interactive);
}

} // namespace fizz
