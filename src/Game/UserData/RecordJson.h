#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Json.h"
#include "Game/UserData/IsoTime.h"

#include <memory>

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

} // namespace record_json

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
