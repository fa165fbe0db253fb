/*
 * Stores the nodes and runs the parts of a step over queues of Refs. A component passes from the
 * unwoken to the unstarted queue and then, at its start, into both update lists. Destruction is
 * put off to a part of its own, so nodes destroyed by a hook stay in memory while a list is
 * walked.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Engine.h"

#include <utility>

namespace fizz {

Node& Instantiate(const Template& build, Node& parent)
{
    Node* built = nullptr;
    Engine::Get().scene().Build([&] { built = &build(parent); });
    return *built;
}

// NewNode already uses _nodes, so that member must stay declared before _root.
Scene::Scene() : _root(&NewNode("Scene")) {}

Scene::~Scene()
{
    _root->ExpireTree();
}

void Scene::Build(const std::function<void()>& build)
{
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        --_buildDepth;
        throw;
    }
    if (--_buildDepth > 0) {
        return;
    }
    // The queue is swapped out first: an Awake may build in turn, and that build wakes its own
    // additions from a fresh queue.
    for (const Ref<Component>& component : std::exchange(_unwoken, {})) {
        if (component) {
            component->Synchronize();
        }
    }
}

// What a start switches on starts in the same step. One that was switched off again is queued anew when it comes back.
void Scene::RunStarts()
{
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (component && component->_isRunning && !std::exchange(component->_hasStarted, true)) {
                _updated.push_back(component);
                _lateUpdated.push_back(component);
                Guarded(component, [&] { component->Start(); });
            }
        }
    }
}

void Scene::RunUpdates()
{
    RunEach(_updated, &Component::Update, &Component::_hasUpdate);
}

void Scene::RunLateUpdates()
{
    RunEach(_lateUpdated, &Component::LateUpdate, &Component::_hasLateUpdate);
}

void Scene::RunEach(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* isWanted)
{
    // A component whose base hook cleared its flag in one pass leaves here at the next. One that
    // is merely not running stays listed and is skipped.
    std::erase_if(list, [&](const Ref<Component>& component) { return !component || !(*component.*isWanted); });
    for (const Ref<Component>& entry : list) {
        Component& component = *entry;
        if (component._isRunning) {
            try {
                (component.*hook)();
            } catch (...) {
                ReportEscapedException(&component);
            }
        }
    }
}

// First every hook runs, with all the doomed still in place; a hook may doom more. Only then do they all go.
void Scene::RunDestruction()
{
    // Goes by index because a hook's Destroy appends to this very list and may move its storage.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        Node& node = *_doomed[i];
        node.SetActive(false);
        // When a node and its child are both doomed, the child's components turn up in two walks;
        // clearing _isAwake lets them hear OnDestroy once.
        for (Component* component : node.GetAllInChildren<Component>()) {
            // A hook may have moved part of the tree to safety, as a stack does when it pools its items.
            if (component->node().IsDestroyed() && std::exchange(component->_isAwake, false)) {
                Guarded(component, [&] { component->OnDestroy(); });
            }
        }
    }

    std::vector<Node*> tops;
    for (const Ref<Node>& node : std::exchange(_doomed, {})) {
        tops.push_back(node.Get());
    }
    // All are unlinked before any is freed. A doomed child thus leaves its doomed parent's list,
    // and Free does not reach it twice.
    for (Node* node : tops) {
        node->Unlink();
        node->ExpireTree();
    }
    for (Node* node : tops) {
        Free(*node);
    }
}

void Scene::NotifyFocus(bool hasFocus)
{
    NotifyRunning([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyPause(bool isPaused)
{
    NotifyRunning([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void Scene::NotifyQuit()
{
    NotifyRunning([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::NotifyRunning(const std::function<void(Component&)>& notify)
{
    for (Component* component : _root->GetAllInChildren<Component>()) {
        if (component->_isRunning) {
            Guarded(component, [&] { notify(*component); });
        }
    }
}

Node& Scene::NewNode(std::string name)
{
    Node& node = *_nodes.emplace_back(new Node(std::move(name)));
    node._sceneSlot = _nodes.size() - 1;
    return node;
}

void Scene::Free(Node& node)
{
    // The children go first, as their removal may move this node to another slot.
    for (Node* child : std::exchange(node._children, {})) {
        Free(*child);
    }
    // The last node takes over the freed slot: of five nodes, freeing slot 1 moves the one in slot
    // 4 there. If the node is itself the last, the swap changes nothing.
    _nodes.back()->_sceneSlot = node._sceneSlot;
    std::swap(_nodes[node._sceneSlot], _nodes.back());
    _nodes.pop_back();
}

} // namespace fizz
