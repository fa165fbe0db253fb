#pragma once

#include "Engine/Engine.h"
#include "Engine/Scene/Scene.h"

namespace fizz {

// Base of a manager that exists once in the scene. The first to wake is the instance; a later copy destroys its node.
// A manager with an Awake of its own calls this one first.
template <class T>
class SceneSingleton : public Component {
public:
    // Empty before the manager has woken and after it has been destroyed. Never makes one.
    static Ref<T> Instance() { return Registered(); }

    // The instance, made on a top-level node of that name when there is none.
    static T& InitInstance(std::string nodeName)
    {
        return Registered() ? *Registered() : Engine::Get().scene().root().AddChild(std::move(nodeName)).Add<T>();
    }

protected:
    void Awake() override
    {
        if (!Registered()) {
            Registered() = static_cast<T*>(this);
        } else if (&Registered()->node() != &node()) {
            node().Destroy();
        }
    }

private:
    static Ref<T>& Registered() { return Engine::Get().Shared<Ref<T>>(); }
};

} // namespace fizz
