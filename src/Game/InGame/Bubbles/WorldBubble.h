#pragma once

#include "Game/Core/PrefabManager.h"

namespace fizz {

// A small pooled widget that shows over something on the floor. Its owner takes it, places it and gives it back.
class WorldBubble : public Component {
public:
    // From the pool, under the HUD's in-game layer.
    template <class T>
    static T* Take(std::string_view poolKey)
    {
        return PrefabManager::Instance()->GetPrefab<T>(poolKey, Layer());
    }

    // Kills the bubble, if there is one, and forgets it.
    template <class T>
    static void Release(Ref<T>& bubble, std::string_view poolKey)
    {
        if (const Ref<T> held = std::exchange(bubble, {})) {
            held->Kill(poolKey);
        }
    }

    // Back to the pool that it was taken from.
    virtual void Kill(std::string_view poolKey);

protected:
    // Shows it there. An anchor with a canvas takes the bubble in, so that birds can stand in front of it.
    void ShowAt(Node& anchor);
    void ShowAt(Vec2 position);

private:
    static Node& Layer();
};

// How full a gauge is; empty when it has no maximum.
inline float GaugeFill(float current, float max)
{
    return max > 0 ? current / max : 0;
}

} // namespace fizz
