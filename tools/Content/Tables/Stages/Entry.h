#pragma once

#include "Content/Tables/Draft.h"
#include "Engine/Base/Math.h"

namespace fizz::content {

// What is wrong with a stage file, and where. It ends the reading of that file.
struct EntryError : std::runtime_error {
    EntryError(Location where, const std::string& cause) : runtime_error(cause), location(std::move(where)) {}

    Location location;
};

// A value of a TOML file that knows its place. Reading one that is missing, or of another kind, throws an EntryError.
//
//     for (const Entry& step : file["steps"].Items()) { ... step["at"].Point() ... }
class Entry {
public:
    static Entry Read(const std::filesystem::path& file);

    // A member, which may be missing.
    Entry operator[](std::string_view key) const;
    explicit operator bool() const { return _value != nullptr; }
    // This one, or `other` when it is missing.
    Entry Or(const Entry& other) const { return *this ? *this : other; }

    // A missing list or table is an empty one. Members stand in the order of their keys.
    std::vector<Entry> Items() const;
    std::vector<Entry> Members() const;
    const std::string& Key() const { return _key; }

    bool IsText() const;
    std::string Text() const;
    bool Flag() const;
    int Integer() const;
    float Number() const;
    BigInt Amount() const; // 1200, or 2.5e30.
    Vec2 Point() const;    // [x, y]
    Box Area() const;      // [left, bottom, right, top]

    template <NamedEnum E>
    E Enum() const
    {
        const std::optional<E> value = ParseEnum<E>(Text());
        if (!value || !IsDefined(*value)) {
            Fail("\"{}\" is no {}", Text(), EnumMembers::Of<E>().Name());
        }
        return *value;
    }

    const Location& Where() const { return _location; }

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> cause, Args&&... args) const
    {
        throw EntryError(_location, _key + ": " + fmt::format(cause, std::forward<Args>(args)...));
    }

    // Fails at a member, here or below, that nobody has asked for: it is misspelt.
    void RefuseUnread() const;

private:
    struct Document;

    Entry(std::shared_ptr<Document> document, const void* value, std::string key, Location location);

    template <class T>
    T As(std::string_view kind) const;
    std::vector<float> Numbers(size_t count) const;

    std::shared_ptr<Document> _document;
    const void* _value; // The parser's node.
    std::string _key;
    Location _location;
};

} // namespace fizz::content
