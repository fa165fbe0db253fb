#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace fizz {

// The record's maps keep the order in which their keys came: it is stored, and the rules walk it.
template <class T>
using IdMap = tsl::ordered_map<int, T>;

// Looks a key up without adding it.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {})
{
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

template <class List, class T>
bool Contains(const List& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Counts stop at the ends of their range instead of wrapping round.
inline int SaturatingAdd(int count, int amount)
{
    return int(std::clamp<int64_t>(int64_t{count} + amount, INT32_MIN, INT32_MAX));
}

// An id that is given by name in code, and as a plain number by the tables.
template <class Enum>
struct IdOf {
    IdOf(int id) : value(id) {}
    IdOf(Enum id) : value(int(id)) {}
    operator int() const { return value; }

    int value;
};

// A collection that has a key of its own in the store. With a `wrapperMember` it is stored inside a wrapper.
template <class Collection>
struct Stored : Collection {
    explicit Stored(std::string_view key, std::string_view wrapperMember = {}) : key(key), wrapperMember(wrapperMember)
    {
    }

    Collection& Contents() { return *this; }

    const std::string_view key;
    const std::string_view wrapperMember;
};

class NumberWalk;
class SavedFields;

} // namespace fizz
