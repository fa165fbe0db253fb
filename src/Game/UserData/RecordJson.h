#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Json.h"
#include "Game/UserData/IsoTime.h"

#include <limits>
#include <memory>
#include <vector>

// The JSON forms of everything in the player's record. A struct takes part by listing its members once:
//
//     static void Members(auto& self, auto&& member) { member("count", self.count); }
//
// An enumeration is its number as a value, and its name as the key of a map.
namespace fizz {
namespace record_json {

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = !Map<T> && requires(T list) { list.emplace_back(); };

template <class T>
concept Shared = requires { typename T::element_type; };

template <class T>
concept Struct = requires(T value) { T::Members(value, [](const char*, auto&) {}); };

template <class Key>
Key ParseKey(const std::string& text)
{
    if constexpr (std::same_as<Key, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<Key>) {
        if (const std::optional<Key> key = ParseEnum<Key>(text)) {
            return *key;
        }
    } else if (const std::optional<BigInt> key = BigInt::Parse(text)) {
        return key->ToInt();
    }
    throw JsonError(fmt::format("Unexpected key \"{:.40}\"", text));
}

// The integers that a field holds in a width of its own.
template <class T>
concept Sized = std::same_as<T, int> || std::same_as<T, int64_t> || std::is_enum_v<T>;

template <Sized T>
bool Fits(const BigInt& value)
{
    using Width = std::conditional_t<std::is_enum_v<T>, int, T>;
    return value >= std::numeric_limits<Width>::min() && value <= std::numeric_limits<Width>::max();
}

inline std::string Joined(const std::string& path, std::string_view name)
{
    return path.empty() ? std::string(name) : fmt::format("{} {}", path, name);
}

} // namespace record_json

// A place of a saved value that the good copy's filled in: its members and keys, or empty for the whole.
struct TakenPlace {
    std::string place;
    bool isTooWide = false; // Else it was null or missing.
};

// What the good copy gives a saved value that cannot hold what it held: a value, a member of a struct or the value of
// a map's entry that is null or missing takes the copy's, and so does an integer too wide for its field beside one of
// the copy's that fits. A map keeps its entries, and one that it lacks stays missing: only the record knows whether
// play can take one out. A list is the save's or, when it is null, the copy's: its items have no names to be paired by.
template <class T>
Json FilledFromCopy(const Json& saved, const Json& copy, std::vector<TakenPlace>& taken, const std::string& path = {})
{
    using namespace record_json;
    if (copy.IsNull()) {
        return saved;
    }
    if (saved.IsNull()) {
        taken.push_back({path});
        return copy;
    }
    if constexpr (Shared<T>) {
        return FilledFromCopy<typename T::element_type>(saved, copy, taken, path);
    } else if constexpr (Struct<T>) {
        if (!saved.IsObject() || !copy.IsObject()) {
            return saved;
        }
        Json filled = saved;
        const T blank{};
        T::Members(blank, [&]<class Member>(const char* name, const Member&) {
            if (Json member = FilledFromCopy<Member>(saved[name], copy[name], taken, Joined(path, name));
                !member.IsNull()) {
                filled.Set(name, std::move(member));
            }
        });
        return filled;
    } else if constexpr (Map<T>) {
        if (!saved.IsObject() || !copy.IsObject()) {
            return saved;
        }
        Json::Object entries;
        for (const auto& [key, entry] : saved.AsObject()) {
            const Json* copied = copy.Find(key);
            entries.emplace_back(
                key,
                copied ? FilledFromCopy<typename T::mapped_type>(entry, *copied, taken, Joined(path, key)) : entry);
        }
        return entries;
    } else if constexpr (Sized<T>) {
        if (saved.IsInteger() && copy.IsInteger() && !Fits<T>(saved.AsBigInt()) && Fits<T>(copy.AsBigInt())) {
            taken.push_back({path, true});
            return copy;
        }
        return saved;
    } else {
        return saved;
    }
}

template <class T>
Json ToJson(const T& value)
{
    using namespace record_json;
    if constexpr (Struct<T>) {
        Json::Object members;
        T::Members(value, [&](const char* name, const auto& member) { members.emplace_back(name, ToJson(member)); });
        return members;
    } else if constexpr (Map<T>) {
        Json::Object members;
        members.reserve(value.size());
        for (const auto& [key, member] : value) {
            members.emplace_back(fmt::format("{}", key), ToJson(member));
        }
        return members;
    } else if constexpr (List<T>) {
        Json::Array items;
        for (const typename T::value_type& item : value) {
            items.push_back(ToJson(item));
        }
        return items;
    } else if constexpr (Shared<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return int(value);
    } else if constexpr (std::same_as<T, IsoTime>) {
        return value.Text();
    } else {
        return value;
    }
}

// Null, or a member that is missing, reads as a fresh value: 0, false or empty. A value of another kind throws
// JsonError. An integer too wide for its field, as a key or as a value, reads as the nearer end of the field's range,
// which the record's bounds then mend, so that one number past its width costs neither its record nor the rest of it.
template <class T>
T FromJson(const Json& json)
{
    using namespace record_json;
    T value{};
    if constexpr (Shared<T>) {
        value = std::make_shared<typename T::element_type>(FromJson<typename T::element_type>(json));
    } else if (json.IsNull()) {
        return value;
    } else if constexpr (Struct<T>) {
        if (!json.IsObject()) {
            throw JsonError("Expected an object");
        }
        T::Members(value, [&]<class Member>(const char* name, Member& member) {
            if (!json[name].IsNull()) {
                member = FromJson<Member>(json[name]);
            }
        });
    } else if constexpr (Map<T>) {
        for (const auto& [key, member] : json.AsObject()) {
            value[ParseKey<typename T::key_type>(key)] = FromJson<typename T::mapped_type>(member);
        }
    } else if constexpr (List<T>) {
        for (const Json& item : json.AsArray()) {
            value.push_back(FromJson<typename T::value_type>(item));
        }
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        value = T(json.AsBigInt().ToInt());
    } else if constexpr (std::same_as<T, int64_t>) {
        value = json.AsBigInt().ToInt64();
    } else if constexpr (std::same_as<T, BigInt>) {
        value = json.AsBigInt();
    } else {
        value = T(json.AsString());
    }
    return value;
}

} // namespace fizz
