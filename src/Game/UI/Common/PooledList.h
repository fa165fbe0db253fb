#pragma once

#include "Game/Core/PrefabManager.h"

namespace fizz {

// The rows or tiles of a list whose length changes. It grows from an object pool and hides what it does not need.
//
//     rows.Resize(offers.size());
//     for (size_t i = 0; i < offers.size(); ++i) { rows[i].Show(offers[i]); }
template <class T>
class PooledList {
public:
    PooledList() = default;
    PooledList(const char* poolKey, Node& parent) : _poolKey(poolKey), _parent(parent) {}

    void Resize(size_t count)
    {
        while (_elements.size() < count) {
            _elements.emplace_back(PrefabManager::Instance()->GetPrefab<T>(_poolKey, *_parent));
        }
        for (size_t i = 0; i < _elements.size(); ++i) {
            _elements[i]->node().SetActive(i < count);
        }
        _count = count;
    }

    // Those in use.
    size_t size() const { return _count; }
    T& operator[](size_t index) const { return *_elements.at(index); }
    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.begin() + ptrdiff_t(_count); }

private:
    const char* _poolKey = "";
    Ref<Node> _parent;
    std::vector<Ref<T>> _elements;
    size_t _count = 0;
};

} // namespace fizz
