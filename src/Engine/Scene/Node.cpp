/*
 * Keeps a node's links, activity and cached world placement in step with one another. The local
 * setters only mark the branch stale, and World works the placement out again when it is read,
 * parents first. Moves between parents pass through Unlink and Link, which raise the tree versions
 * upwards, while SetParent sees to placement and activity. Destroy merely queues the node for the
 * scene to free later.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fizz {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() = default;

std::string Node::Path() const
{
    // The top node's name is left out of longer paths: with Button under Menu under Scene, the
    // button gives Menu/Button, and the top itself gives Scene.
    return _parent && _parent->_parent ? _parent->Path() + "/" + name : name;
}

Node& Node::AddChild(std::string childName, Vec2 position, float z)
{
    Node& child = Engine::Get().scene().NewNode(std::move(childName));
    child._position = position;
    child._z = z;
    // Copying the parent's flag is enough, as the new node's own flag is on and it has no
    // components to tell.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    child.Link(*this);
    return child;
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

bool Node::ComesAfter(const Node& other) const
{
    const auto fromTheTop = [](const Node* node) {
        std::vector<const Node*> chain;
        for (; node; node = node->_parent) {
            chain.push_back(node);
        }
        std::ranges::reverse(chain);
        return chain;
    };
    const std::vector<const Node*> mine = fromTheTop(this);
    const std::vector<const Node*> theirs = fromTheTop(&other);
    // The first nodes that differ are siblings. No common top means different trees, and a chain
    // of mine used up means that this node is the other or lies above it; both are ruled out
    // before mineAt is read.
    const auto [mineAt, theirsAt] = std::ranges::mismatch(mine, theirs);
    if (mineAt == mine.begin() || mineAt == mine.end()) {
        return false;
    }
    return theirsAt == theirs.end() || (*mineAt)->SiblingIndex() > (*theirsAt)->SiblingIndex();
}

Node* Node::Find(std::string_view descendantName) const
{
    for (Node* child : _children) {
        if (Node* found = child->name == descendantName ? child : child->Find(descendantName)) {
            return found;
        }
    }
    return nullptr;
}

void Node::SetParent(Node& parent, Keep keep)
{
    if (parent.IsWithin(*this)) {
        throw std::logic_error(Path() + " cannot become its own descendant");
    }
    if (keep == Keep::World && &parent != _parent) {
        // The pose is left out, since it stays on the node and is laid over the new placement
        // again. All this must be read before Unlink clears the parent.
        const Affine local = parent.World().Inverse() * _parent->World() * Affine::Of(_position, _rotation, _scale);
        _z = Z() - parent.Z();
        _position = local.origin;

        // A mirrored placement is read as a negative x scale, which is how things turn round in this game. Between
        // flattened nodes there is no placement to keep.
        const float determinant = local.x.x * local.y.y - local.y.x * local.x.y;
        if (determinant != 0) {
            const float mirror = determinant < 0 ? -1 : 1;
            // With x at (-2, 0) and y at (0, 3) the determinant is -6, so the scale becomes (-2,
            // 3) and the rotation 0.
            _scale = {glm::length(local.x) * mirror, glm::length(local.y)};
            _rotation = Degrees(std::atan2(local.x.y * mirror, local.x.x * mirror));
        }
    }
    Unlink();
    Link(parent);
    Invalidate();
    for (const auto& component : _components) {
        component->OnParentChanged(keep == Keep::World);
    }
    parent.NotifyChildrenChanged();
    RefreshActive();
}

int Node::SiblingIndex() const
{
    return int(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Node::SetSiblingIndex(int index)
{
    std::vector<Node*>& siblings = _parent->_children;
    // The index counts places once this node is out: with A, B and C, moving A to 1 gives B, A, C.
    // TreeVersion stays, as no link changes.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    _parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(int(_parent->_children.size()));
}

void Node::Destroy()
{
    // Queued once only, since a second entry would have the scene free the node twice.
    if (!std::exchange(_isDoomed, true)) {
        Engine::Get().scene()._doomed.push_back(this);
    }
}

void Node::DestroyChildren()
{
    for (Node* child : _children) {
        child->Destroy();
    }
}

bool Node::IsDestroyed() const
{
    // Descendants carry no mark of their own, so one moved out of a doomed branch in time is kept.
    return _isDoomed || (_parent && _parent->IsDestroyed());
}

void Node::SetActive(bool isActive)
{
    if (std::exchange(_isActive, isActive) != isActive && _parent) {
        _parent->NotifyChildrenChanged();
    }
    RefreshActive();
}

void Node::SetLocalPosition(Vec2 position)
{
    if (std::exchange(_position, position) != position) {
        Invalidate();
    }
}

void Node::SetLocalZ(float z)
{
    if (std::exchange(_z, z) != z) {
        Invalidate();
    }
}

void Node::SetLocalScale(Vec2 scale)
{
    if (std::exchange(_scale, scale) != scale) {
        Invalidate();
    }
}

void Node::SetLocalRotation(float degrees)
{
    if (std::exchange(_rotation, degrees) != degrees) {
        Invalidate();
    }
}

void Node::SetPose(const Pose& pose)
{
    if (std::exchange(_pose, pose) != pose) {
        Invalidate();
    }
}

Affine Node::Local() const
{
    return Affine::Of(_position + _pose.offset, _rotation + _pose.turn, _scale * _pose.scale);
}

const Affine& Node::World() const
{
    if (std::exchange(_isWorldStale, false)) {
        // Asking the parent for World first also refreshes its z and opacity, which the next lines
        // read directly.
        _world = _parent ? _parent->World() * Local() : Local();
        _worldZ = _parent ? _parent->_worldZ + _z : _z;
        _opacity = _parent ? _parent->_opacity * _pose.opacity : _pose.opacity;
    }
    return _world;
}

float Node::Z() const
{
    World();
    return _worldZ;
}

float Node::Opacity() const
{
    World();
    return _opacity;
}

void Node::SetPosition(Vec2 position)
{
    SetLocalPosition(_parent ? _parent->World().Inverse() * position : position);
}

void Node::SetZ(float z)
{
    SetLocalZ(_parent ? z - _parent->Z() : z);
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    // The reference is to the component, not to its place in the vector, so it holds even if a
    // hook adds more.
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    attached.OnAttached();
    attached.Synchronize();
    return attached;
}

void Node::Link(Node& parent)
{
    _parent = &parent;
    parent._children.push_back(this);
    parent.TouchTree();
}

void Node::Unlink()
{
    std::erase(_parent->_children, this);
    _parent->TouchTree();
    std::exchange(_parent, nullptr)->NotifyChildrenChanged();
}

void Node::NotifyChildrenChanged()
{
    for (const auto& component : _components) {
        component->OnChildrenChanged();
    }
}

void Node::TouchTree()
{
    for (Node* node = this; node; node = node->_parent) {
        ++node->_treeVersion;
    }
}

// All flags change before any component hears of it, so that a hook sees the tree as it will be.
void Node::RefreshActive()
{
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) {
        component->Synchronize();
    }
}

void Node::SpreadActive(std::vector<Component*>& affected)
{
    const bool isActive = _isActive && (!_parent || _parent->_isActiveInHierarchy);
    // Where the result stays the same, everything below is right already and the walk ends. The
    // flag is stored before the children are visited because they read it.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : _components) {
        if (!isActive) {
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (Node* child : _children) {
        child->SpreadActive(affected);
    }
}

void Node::Invalidate()
{
    ++_placementVersion;
    // Repeated moves between two reads walk the branch once, as a stale node has no fresh
    // descendants. The version rises at each node visited, so compare it for change only.
    if (!std::exchange(_isWorldStale, true)) {
        for (Node* child : _children) {
            child->Invalidate();
        }
    }
}

void Node::ExpireTree()
{
    Expire();
    for (const auto& component : _components) {
        component->Expire();
    }
    for (Node* child : _children) {
        child->ExpireTree();
    }
}

} // namespace fizz
