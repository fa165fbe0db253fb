#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <ranges>
#include <string_view>
#include <vector>

namespace fizz {

// What an animation lays over a node's own placement, so that clips never fight layouts, tweens or game code.
struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float turn = 0;
    float opacity = 1;

    bool operator==(const Pose&) const = default;
};

// A named place in the scene's tree, with ordered children and components. Y is up; z is the draw order, lower in
// front, and adds up along the tree. The scene owns nodes; everything else holds a Ref.
class Node final : public Object {
public:
    ~Node() override;

    std::string name;

    // The names from the top of the scene, joined by slashes.
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    // The tree. Walk a copy of Children() when the walk adds or moves any.
    Node* Parent() const { return _parent; }
    const std::vector<Node*>& Children() const { return _children; }
    Node& AddChild(std::string childName, Vec2 position = {}, float z = 0);
    bool IsWithin(const Node& ancestor) const;

    // Whether a walk of the tree, each node before its children and siblings in their order, meets this node after
    // `other`: of two widgets, whether this one is drawn over it. False for nodes of different trees.
    bool ComesAfter(const Node& other) const;

    // The first descendant of that name, depth first.
    Node* Find(std::string_view descendantName) const;

    // Makes this the parent's last child, keeping the world placement or the local one.
    enum class Keep { World, Local };
    void SetParent(Node& parent, Keep keep = Keep::World);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Changes whenever a descendant is added, removed or re-parented.
    uint32_t TreeVersion() const { return _treeVersion; }

    // Takes the node and its children out of the scene at the end of the step. Until then they stay usable.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const;

    // The node's own flag, and whether it and all above it are active.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    // Placement within the parent. Rotation is in degrees, anticlockwise; a negative scale mirrors.
    Vec2 LocalPosition() const { return _position; }
    float LocalZ() const { return _z; }
    Vec2 LocalScale() const { return _scale; }
    float LocalRotation() const { return _rotation; }
    void SetLocalPosition(Vec2 position);
    void SetLocalZ(float z);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }
    void SetLocalRotation(float degrees);

    void SetPose(const Pose& pose);

    // From the node's own space to its parent's, pose included.
    Affine Local() const;

    // Placement in the world, poses included. Whatever is drawn is faded by Opacity.
    const Affine& World() const;
    Vec2 Position() const { return World().origin; }
    float Z() const;
    float Opacity() const;
    void SetPosition(Vec2 position);
    void SetZ(float z);

    // Changes whenever any node in any tree is moved, so that what was worked out from world placements can be kept
    // until then.
    static uint64_t PlacementVersion() { return _placementVersion; }

    // Adds a component. Outside Scene::Build, on an active node, it wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The first component that is a T: on this node, on it or below it (inactive ones too), on it or above it.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            found = _children[i]->GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // Every T on this node and below it, inactive ones too, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> all;
        ForEachComponent([&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) {
                all.push_back(found);
            }
        });
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;

    explicit Node(std::string nodeName);

    template <class F>
    void ForEachComponent(const F& visit) const
    {
        for (const auto& component : _components) {
            visit(*component);
        }
        for (const Node* child : _children) {
            child->ForEachComponent(visit);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    void Link(Node& parent);
    void Unlink();
    void TouchTree();
    void NotifyChildrenChanged();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void Invalidate();
    void ExpireTree();

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    size_t _sceneSlot = 0;
    uint32_t _treeVersion = 0;

    Vec2 _position{0};
    Vec2 _scale{1};
    float _z = 0;
    float _rotation = 0;
    Pose _pose;

    static inline uint64_t _placementVersion = 0;

    // The world placement is worked out on demand. A stale node has only stale descendants.
    mutable Affine _world;
    mutable float _worldZ = 0;
    mutable float _opacity = 1;
    mutable bool _isWorldStale = true;

    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _isDoomed = false;
};

} // namespace fizz
