/*
 * Keeps templates by key and makes copies from them, reusing the pooled ones. Registration comes
 * first, then InitPool fills the pools; after that GetPrefab takes copies out and KillPrefab puts
 * them back. An idle copy is inactive and hangs under the "ObjectPool" node, and that parent is
 * what marks it as returned. Popups are not pooled: AddPopup builds a new one on every call.
 */
#include "Game/Core/PrefabManager.h"

#include "Engine/Base/Log.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

void PrefabManager::RegisterPrefab(std::string key, Template build, int inAdvance)
{
    // Registering a key again replaces the whole pool, so its idle copies are no longer handed
    // out.
    _pools.insert_or_assign(std::move(key), Pool{.build = std::move(build), .inAdvance = inAdvance});
}

void PrefabManager::RegisterPopup(std::string key, Template build)
{
    _popups.insert_or_assign(std::move(key), std::move(build));
}

void PrefabManager::RegisterEffect(VFX_Type key, Template build)
{
    _effects.insert_or_assign(key, std::move(build));
}

Routine PrefabManager::InitPool()
{
    for (const auto& [key, pool] : _pools) {
        AddInitPool(key, pool.inAdvance);
    }
    // The copies are all made in one step; only then does the routine wait a frame. Running it
    // twice would add a second set.
    co_await NextFrame();
}

void PrefabManager::AddInitPool(std::string_view poolKey, int count)
{
    Pool* pool = FindPool(poolKey);
    for (int i = 0; pool && i < count; ++i) {
        Node& copy = Instantiate(pool->build, PoolParent());
        copy.SetActive(false);
        pool->idle.emplace_back(copy);
    }
}

Node* PrefabManager::GetPrefab(std::string_view poolKey, Node& parent)
{
    Pool* pool = FindPool(poolKey);
    if (!pool) {
        return nullptr;
    }
    while (!pool->idle.empty()) {
        const Ref<Node> copy = pool->idle.back();
        pool->idle.pop_back();
        // A pooled copy may have been destroyed meanwhile; it has left the list by now, and the
        // next one is tried.
        if (copy && !copy->IsDestroyed()) {
            // Moved before it is activated, so that whatever reacts to the activation finds it
            // under its new parent.
            copy->SetParent(parent, Node::Keep::Local);
            copy->SetActive(true);
            return copy.Get();
        }
    }
    return &Instantiate(pool->build, parent);
}

void PrefabManager::KillPrefab(std::string_view poolKey, Ref<Node> copy)
{
    // The parent check keeps a copy from entering the list twice, which would give one node to two
    // users.
    if (!copy || copy->Parent() == &PoolParent()) {
        return;
    }
    // It is in the pool's place before it hears of its deactivation, in case that makes it return itself again.
    Pool* pool = FindPool(poolKey);
    // With an unknown key the copy is only switched off, and stays under its present parent.
    if (pool) {
        copy->SetParent(PoolParent(), Node::Keep::Local);
        pool->idle.push_back(copy);
    }
    copy->SetActive(false);
}

const Template* PrefabManager::GetPrefabObject(std::string_view key) const
{
    const auto found = _pools.find(key);
    return found == _pools.end() ? nullptr : &found->second.build;
}

const Template* PrefabManager::GetParticleObject(VFX_Type key) const
{
    const auto found = _effects.find(key);
    return found == _effects.end() ? nullptr : &found->second;
}

PopupBase* PrefabManager::AddPopup(std::string_view key, Node& parent, bool isDestroy)
{
    const auto found = _popups.find(key);
    if (found == _popups.end()) {
        log::Error("No popup under the key \"{}\"", key);
        return nullptr;
    }
    Node& copy = Instantiate(found->second, parent);
    copy.SetActive(false);
    PopupBase* popup = copy.Get<PopupBase>();
    if (!popup) {
        log::Error("The template under the key \"{}\" makes no popup", key);
        // The copy already hangs under the caller's parent, so it is removed before giving up.
        copy.Destroy();
        return nullptr;
    }
    popup->destroysOnClose = isDestroy;
    return popup;
}

PrefabManager::Pool* PrefabManager::FindPool(std::string_view key)
{
    const auto found = _pools.find(key);
    if (found == _pools.end()) {
        log::Error("No template under the key \"{}\"", key);
        return nullptr;
    }
    return &found->second;
}

Node& PrefabManager::PoolParent()
{
    if (!_objectPoolParent) {
        _objectPoolParent = Engine::Get().scene().root().AddChild("ObjectPool");
    }
    return *_objectPoolParent;
}

} // namespace fizz
