#pragma once

#include "Engine/Scene/Node.h"

#include <functional>

namespace fizz {

// Makes a screen or an object under `parent` and returns its top node.
using Template = std::function<Node&(Node& parent)>;

// Runs a template. Its components wake when the whole of it is built and bound.
Node& Instantiate(const Template& build, Node& parent);

// Owns the nodes, and takes their components through their life.
class Scene {
public:
    Scene();
    ~Scene();

    Node& root() { return *_root; }
    size_t NodeCount() const { return _nodes.size(); }

    // Runs `build`. The components that it adds wake afterwards, in the order in which they were added.
    void Build(const std::function<void()>& build);
    bool IsBuilding() const { return _buildDepth > 0; }

    // The parts of a step, and the life cycle; the engine calls them.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Node;

    Node& NewNode(std::string name);
    void Free(Node& node);
    void RunEach(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* isWanted);
    void NotifyRunning(const std::function<void(Component&)>& notify);

    std::vector<std::unique_ptr<Node>> _nodes;
    Node* _root;
    int _buildDepth = 0;
    std::vector<Ref<Component>> _unwoken;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updated;
    std::vector<Ref<Component>> _lateUpdated;
    std::vector<Ref<Node>> _doomed;
};

} // namespace fizz
