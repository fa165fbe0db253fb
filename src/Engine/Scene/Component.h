#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Routine/Routine.h"

namespace fizz {

class Node;

// A piece of behaviour on a node. It is running while it is enabled and its node is active in the hierarchy.
// Inside a constructor there is no node yet: set-up belongs in Awake.
class Component : public Object {
public:
    Node& node() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsRunning() const { return _isRunning; }

    // Runs a routine at once to its first wait. Deactivating or destroying the node ends its routines for good, and
    // none starts on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    std::string Describe() const override;

protected:
    // Once, at the node's first activation, with the whole template built and bound.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only for a component that has woken. Whatever else is destroyed in the same step is still usable.
    // When the engine itself goes there is neither OnDisable nor OnDestroy.
    virtual void OnDestroy() {}

    // Changes of the tree, heard at once, also by a component that has not woken. The children change when one leaves,
    // joins from another parent, takes another place among them or has its own active flag switched.
    virtual void OnAttached() {}
    virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}
    virtual void OnChildrenChanged() {}

    // The life cycle, for running components.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;
    friend class RoutineRunner;

    // Every step; LateUpdate comes after routines, tweens and animation. A component that does not override one is
    // taken off that list at the first call.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }

    // Wakes, enables or disables the component, as its node and its own switch now demand.
    void Synchronize();
    void Disable();

    Node* _node = nullptr;
    uint32_t _routineEpoch = 0; // Routines started in an earlier epoch have ended.
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

} // namespace fizz
