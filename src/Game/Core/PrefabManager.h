#pragma once

#include "Game/Core/PrefabKeys.h"
#include "Game/Core/ScriptableBase.h"
#include "Game/Table/Enums.h"

#include <map>

namespace fizz {

class PopupBase;

// The templates of everything that the game makes copies of while it runs, and a pool of idle copies for each object
// that comes and goes. Whoever takes a copy places it, sets it up, and gives it back under the same key.
class PrefabManager : public ScriptableBase<PrefabManager> {
public:
    static constexpr const char* Address = "Scriptable/PrefabManager";

    // Filling the registry. `inAdvance` copies are made during the boot.
    void RegisterPrefab(std::string key, Template build, int inAdvance = 0);
    void RegisterPopup(std::string key, Template build);
    void RegisterEffect(VFX_Type key, Template build);

    // Makes the copies in advance, under the scene's "ObjectPool".
    Routine InitPool();
    void AddInitPool(std::string_view poolKey, int count);

    // The copy returned last, which keeps its own scale and turn, or else a new one. An unknown key is an error, and
    // gives null.
    Node* GetPrefab(std::string_view poolKey, Node& parent);
    template <class T>
    T* GetPrefab(std::string_view poolKey, Node& parent)
    {
        Node* copy = GetPrefab(poolKey, parent);
        return copy ? copy->Get<T>() : nullptr;
    }

    // Returning nothing, or a copy that is idle already, does nothing.
    void KillPrefab(std::string_view poolKey, Ref<Node> copy);

    // The templates themselves; null for an unknown key.
    const Template* GetPrefabObject(std::string_view key) const;
    const Template* GetParticleObject(VFX_Type key) const;

    // A new, hidden copy of a popup, which with `isDestroy` goes when it closes. An unknown key, or a template that
    // makes no popup, is an error, and gives null.
    PopupBase* AddPopup(std::string_view key, Node& parent, bool isDestroy);

private:
    struct Pool {
        Template build;
        int inAdvance = 0;
        std::vector<Ref<Node>> idle;
    };

    Pool* FindPool(std::string_view key);
    Node& PoolParent();

    std::map<std::string, Pool, std::less<>> _pools;
    std::map<std::string, Template, std::less<>> _popups;
    std::map<VFX_Type, Template> _effects;
    Ref<Node> _objectPoolParent;
};

} // namespace fizz
