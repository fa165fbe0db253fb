/*
 * Turns the enabled flag and the node's activity into calls of Awake, OnEnable and OnDisable.
 * Synchronize compares them with _isAwake and _isRunning, so calling it again with nothing changed
 * runs no hook.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Engine.h"
#include "Engine/Routine/RoutineRunner.h"
#include "Engine/Scene/Scene.h"

#include <utility>

namespace fizz {

void Component::SetEnabled(bool isEnabled)
{
    if (std::exchange(_isEnabled, isEnabled) != isEnabled) {
        Synchronize();
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_node->IsActiveInHierarchy()) {
        return {};
    }
    return Engine::Get().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    // Routines started earlier hold the old epoch and no longer count as running; those started
    // from now on are unaffected.
    ++_routineEpoch;
}

std::string Component::Describe() const
{
    return _node->Path() + " (" + Object::Describe() + ")";
}

void Component::Synchronize()
{
    Scene& scene = Engine::Get().scene();
    if (!_isAwake && scene.IsBuilding()) {
        scene._unwoken.push_back(this);
        return;
    }

    // Each hook may switch the node or the component again, so their state is read afresh after it.
    if (!_isAwake && _node->IsActiveInHierarchy()) {
        // Set before the hook, so that a Synchronize from within Awake does not wake the component
        // twice.
        _isAwake = true;
        Guarded(this, [this] { Awake(); });
    }
    if (!_isEnabled || !_node->IsActiveInHierarchy()) {
        Disable();
    } else if (!std::exchange(_isRunning, true)) {
        if (!_hasStarted) {
            scene._unstarted.push_back(this);
        }
        Guarded(this, [this] { OnEnable(); });
    }
}

void Component::Disable()
{
    if (std::exchange(_isRunning, false)) {
        Guarded(this, [this] { OnDisable(); });
    }
}

} // namespace fizz
