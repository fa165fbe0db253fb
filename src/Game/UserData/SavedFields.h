#pragma once

#include "Game/UserData/RecordJson.h"
#include "Game/UserData/RecordTypes.h"

#include <functional>

namespace fizz {

// What a reading takes from the good copy's value beside the save's: see FilledFromCopy.
using Fill = std::function<Json(const Json& saved, const Json& copy, std::vector<TakenPlace>& taken)>;

// A field's place and name in its record's wrapper.
struct WrapperMember {
    int place = 0; // From 1. A field without a place is not in the wrapper.
    std::string_view name;
};

// The saved fields of one record, listed once. Its two forms follow from the list:
//  - in the whole record, an object of plain values, in the order of the list;
//  - under its own key, a wrapper: an object whose every value is a string that holds the JSON text of a field, with
//    names and an order of its own.
class SavedFields {
public:
    explicit SavedFields(std::string_view key) : _key(key) {}

    template <class T>
    void Add(T& field, std::string_view name, WrapperMember wrapperMember = {})
    {
        _fields.push_back({name,
                           wrapperMember,
                           [&field] { return ToJson(field); },
                           [&field](const Json& json) { field = FromJson<T>(json); },
                           {},
                           [](const Json& saved, const Json& copy, std::vector<TakenPlace>& taken) {
                               return FilledFromCopy<T>(saved, copy, taken);
                           }});
    }

    // A field that stands alone. When the store's member cannot be read, it takes the good copy's member, or else
    // `unreadable`, and the rest of the record is read as it is. A member of any other field that cannot be read
    // costs the whole record, which the good copy then stands in for: its fields hang together, as a form mark and
    // the stamps that it tells of, or a stage and its theme, do.
    template <class T>
    void AddAlone(T& field, std::string_view name, WrapperMember wrapperMember, T unreadable)
    {
        Add(field, name, wrapperMember);
        _fields.back().takeUnreadable = [&field, unreadable] { field = unreadable; };
    }

    // A second copy of a field in the whole record, which is written and never read.
    template <class T>
    void AddCopy(const T& field, std::string_view name)
    {
        _fields.push_back({name, {}, [&field] { return ToJson(field); }, [](const Json&) {}, {}, {}});
    }

    // A mark of the form that the stamps or values of the record are stored in, saved as any field. A reading that
    // finds none, in either form, has `upgrade` bring what it read to the present form, and then sets the mark: a
    // record from before reads as it always did.
    void AddFormMark(bool& mark, std::string_view name, WrapperMember wrapperMember, std::function<void()> upgrade)
    {
        Add(mark, name, wrapperMember);
        _formMark = {&mark, std::move(upgrade), wrapperMember.name};
    }

    // The whole record's form. Reading gives a field that is missing its fresh value, and throws JsonError.
    Json Write() const;
    void Read(const Json& object) const;

    // The wrapper in the store. Loading leaves a field that is missing as it is. A member of the save that is missing,
    // null or empty, or a value in it that the good copy's fills in (FilledFromCopy), takes the copy's when the copy is
    // of the same form; so does a whole record that the save lacks. It returns false when there is no record, or none
    // that can be read, which leaves every field fresh.
    void Save() const;
    bool Load() const;
    // The same from the good copy of the store. False when it holds none that can be read. A member that cannot be
    // read there is left as it is.
    bool LoadGoodCopy() const;
    // What Load would read, ahead of it: nothing is set aside, written or logged.
    bool Peek() const;

private:
    struct Field;
    enum class Source { Save, SaveQuietly, GoodCopy };

    void ReadWrapper(const Json& wrapper, Source source) const;
    void ReadMember(const Field& field, const Json& text, const Json& copyText, Source source) const;
    // The good copy's wrapper, when it is of the form of the save's; else null.
    Json GoodCopysWrapper(const Json& wrapper) const;
    bool ReadGoodCopysMember(const Field& field) const;
    void BeginReading() const;
    void EndReading() const;

    struct Field {
        std::string_view name;
        WrapperMember wrapperMember;
        std::function<Json()> write;
        std::function<void(const Json&)> read;
        std::function<void()> takeUnreadable; // Only for a field that stands alone.
        Fill fill;                            // None for a second copy, which is never read.
    };

    std::string_view _key;
    std::vector<Field> _fields;
    struct FormMark {
        bool* mark = nullptr;
        std::function<void()> upgrade;
        std::string_view wrapperMember;
    } _formMark;
};

// A record that is stored bare, as the JSON of its one collection. When `read` throws JsonError, the text is kept in a
// copy of the store, and the good copy's text for the key is read instead, after `undo` has undone what the first
// reading did. What `fill` takes from the good copy's record stands in, with a warning: a record that the save lacks,
// or what FilledFromCopy fills in. Loading returns false when there is no record, or none that can be read.
void SaveRecord(std::string_view key, const Json& record);
bool LoadRecord(std::string_view key, const std::function<void(const Json&)>& read,
                const std::function<void()>& undo = {}, const Fill& fill = {});
// The same from the good copy of the store, which is not set aside when it cannot be read.
bool LoadRecordGoodCopy(std::string_view key, const std::function<void(const Json&)>& read);

template <class Collection>
SavedFields WrapperOf(Stored<Collection>& stored)
{
    SavedFields fields(stored.key);
    fields.Add(stored.Contents(), {}, {1, stored.wrapperMember});
    return fields;
}

template <class Collection>
void Save(Stored<Collection>& stored)
{
    if (stored.wrapperMember.empty()) {
        SaveRecord(stored.key, ToJson(stored.Contents()));
    } else {
        WrapperOf(stored).Save();
    }
}

template <class Collection>
void Load(Stored<Collection>& stored)
{
    if (stored.wrapperMember.empty()) {
        LoadRecord(
            stored.key, [&](const Json& json) { stored.Contents() = FromJson<Collection>(json); }, {},
            [](const Json& saved, const Json& copy, std::vector<TakenPlace>& taken) {
                return FilledFromCopy<Collection>(saved, copy, taken);
            });
    } else {
        WrapperOf(stored).Load();
    }
}

template <class Collection>
void LoadGoodCopy(Stored<Collection>& stored)
{
    if (stored.wrapperMember.empty()) {
        LoadRecordGoodCopy(stored.key, [&](const Json& json) { stored.Contents() = FromJson<Collection>(json); });
    } else {
        WrapperOf(stored).LoadGoodCopy();
    }
}

} // namespace fizz
