#include "Game/UserData/SavedFields.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Store.h"
#include "Game/UserData/GameManager.h"

namespace fizz {
namespace {

// The load writes every record back, over what it could not read. One copy holds all such texts of a run.
void SetStoreAsideOnce()
{
    struct Rescue {
        bool isDone = false;
    };
    if (!std::exchange(Engine::Get().Shared<Rescue>().isDone, true)) {
        Engine::Get().store().SetCopyAside();
    }
}

// An empty text stands for a fresh value, as null does.
Json DeserializeData(std::string_view text)
{
    return text.empty() ? Json() : Json::Parse(text);
}

// A member of a wrapper: the JSON text of its field, as a string.
Json MemberValue(const Json& text)
{
    return text.IsNull() ? text : DeserializeData(text.AsString());
}

// The good copy's record of the key, to fill in what the save lacks; null when it holds none that is JSON. A copy that
// the save's history does not hold, as beside a save put back from a backup, is kept aside as the store opens: it
// stands in only for what cannot be read, and what the save lacks may never have been in its history.
Json GoodCopysRecord(std::string_view key)
{
    if (!Engine::Get().store().KeptAside().empty()) {
        return {};
    }
    const std::optional<std::string> copy = Engine::Get().store().GoodCopyString(key);
    try {
        return copy ? DeserializeData(*copy) : Json();
    } catch (const JsonError&) {
        return {};
    }
}

// What the good copy filled in, for the log: the whole, or its places.
std::string Places(const std::vector<TakenPlace>& taken)
{
    std::string missing;
    std::string tooWide;
    for (const auto& [place, isTooWide] : taken) {
        if (place.empty()) {
            return isTooWide ? " is too wide for its field" : " is missing, null or empty";
        }
        std::string& places = isTooWide ? tooWide : missing;
        places += fmt::format("{}{}", places.empty() ? "" : ", ", place);
    }
    return fmt::format("{}{}{}", missing.empty() ? "" : fmt::format(" lacks the value at {}", missing),
                       !missing.empty() && !tooWide.empty() ? " and" : "",
                       tooWide.empty() ? "" : fmt::format(" holds a number too wide for its field at {}", tooWide));
}

// Only a whole record that the save lacks: its members are filled in as they are read.
Json WholeFromCopy(const Json& saved, const Json& copy, std::vector<TakenPlace>& taken)
{
    if (saved.IsNull() && !copy.IsNull()) {
        taken.push_back({});
        return copy;
    }
    return saved;
}

} // namespace

void SaveRecord(std::string_view key, const Json& record)
{
    GameManager::SavePlayerPrefs(key, record.ToString());
}

bool LoadRecord(std::string_view key, const std::function<void(const Json&)>& read, const std::function<void()>& undo,
                const Fill& fill)
{
    const std::string text = GameManager::LoadPlayerPrefs(key);
    try {
        const Json saved = DeserializeData(text);
        std::vector<TakenPlace> taken;
        const Json record = fill ? fill(saved, GoodCopysRecord(key), taken) : saved;
        if (record.IsNull()) {
            return false;
        }
        if (taken.empty()) {
            read(record);
            return true;
        }
        // What the copy gives that cannot be read costs nothing of the save's own.
        try {
            read(record);
        } catch (const JsonError&) {
            if (undo) {
                undo();
            }
            if (saved.IsNull()) {
                return false;
            }
            read(saved);
            return true;
        }
        log::Warning("The saved record \"{}\"{}; the good copy's stands in", key, Places(taken));
        return true;
    } catch (const JsonError& error) {
        SetStoreAsideOnce();
        // The disk damaged it after the good copy was made, or the copy holds the same text.
        if (const std::optional<std::string> copy = Engine::Get().store().GoodCopyString(key); copy && *copy != text) {
            try {
                if (undo) {
                    undo();
                }
                read(DeserializeData(*copy));
                log::Warning("The saved record \"{}\" cannot be read ({}); the good copy's stands in for it", key,
                             error.what());
                return true;
            } catch (const JsonError&) {
            }
        }
        log::Warning("The saved record \"{}\" cannot be read and starts afresh: {}", key, error.what());
        return false;
    }
}

bool LoadRecordGoodCopy(std::string_view key, const std::function<void(const Json&)>& read)
{
    const std::optional<std::string> copy = Engine::Get().store().GoodCopyString(key);
    try {
        if (const Json record = copy ? DeserializeData(*copy) : Json(); !record.IsNull()) {
            read(record);
            return true;
        }
    } catch (const JsonError&) {
    }
    return false;
}

Json SavedFields::Write() const
{
    Json::Object members;
    for (const Field& field : _fields) {
        members.emplace_back(field.name, field.write());
    }
    return members;
}

void SavedFields::Read(const Json& object) const
{
    if (!object.IsNull() && !object.IsObject()) {
        throw JsonError(fmt::format("The record of \"{}\" is not an object", _key));
    }
    BeginReading();
    for (const Field& field : _fields) {
        field.read(object[field.name]);
    }
    EndReading();
}

void SavedFields::Save() const
{
    const auto isWrapped = [](const Field& field) { return field.wrapperMember.place > 0; };
    Json::Object members(std::ranges::count_if(_fields, isWrapped));
    for (const Field& field : _fields) {
        if (const auto& [place, name] = field.wrapperMember; isWrapped(field)) {
            members.at(place - 1) = {std::string(name), field.write().ToString()};
        }
    }
    SaveRecord(_key, std::move(members));
}

Json SavedFields::GoodCopysWrapper(const Json& wrapper) const
{
    const Json copy = GoodCopysRecord(_key);
    if (!copy.IsObject()) {
        return {};
    }
    // Stamps of one form do not stand in for those of another.
    if (const std::string_view mark = _formMark.wrapperMember; _formMark.mark) {
        const Json* saved = wrapper.Find(mark);
        const Json* copied = copy.Find(mark);
        if ((saved ? *saved : Json()) != (copied ? *copied : Json())) {
            return {};
        }
    }
    return copy;
}

void SavedFields::ReadWrapper(const Json& wrapper, Source source) const
{
    if (!wrapper.IsObject()) {
        throw JsonError(fmt::format("The record of \"{}\" is not an object", _key));
    }
    const Json copy = source == Source::GoodCopy ? Json() : GoodCopysWrapper(wrapper);
    BeginReading();
    for (const Field& field : _fields) {
        const Json* saved = wrapper.Find(field.wrapperMember.name);
        const Json* copied = copy.Find(field.wrapperMember.name);
        if (field.wrapperMember.place > 0 && (saved || copied)) {
            ReadMember(field, saved ? *saved : Json(), copied ? *copied : Json(), source);
        }
    }
    EndReading();
}

// A field reads the whole of its member or nothing, so one that fails is as it was.
void SavedFields::ReadMember(const Field& field, const Json& text, const Json& copyText, Source source) const
{
    const auto read = [&] {
        const Json saved = MemberValue(text);
        Json copy;
        try {
            copy = MemberValue(copyText);
        } catch (const JsonError&) {
        }
        std::vector<TakenPlace> taken;
        const Json filled = copy.IsNull() ? saved : field.fill(saved, copy, taken);
        if (taken.empty()) {
            return field.read(saved);
        }
        // What the copy gives that cannot be read costs nothing of the save's own.
        try {
            field.read(filled);
        } catch (const JsonError&) {
            return field.read(saved);
        }
        if (source == Source::Save) {
            log::Warning("The member \"{}\" of the saved record \"{}\"{}; the good copy's stands in",
                         field.wrapperMember.name, _key, Places(taken));
        }
    };
    if (!field.takeUnreadable) {
        return read();
    }
    try {
        read();
    } catch (const JsonError& error) {
        if (source == Source::GoodCopy) {
            return;
        }
        const bool isCopied = ReadGoodCopysMember(field);
        if (!isCopied) {
            field.takeUnreadable();
        }
        if (source == Source::Save) {
            log::Warning("The member \"{}\" of the saved record \"{}\" cannot be read ({}); {} stands in for it",
                         field.wrapperMember.name, _key, error.what(),
                         isCopied ? "the good copy's" : "its first value");
        }
    }
}

bool SavedFields::ReadGoodCopysMember(const Field& field) const
{
    try {
        const std::optional<std::string> copy = Engine::Get().store().GoodCopyString(_key);
        const Json wrapper = copy ? DeserializeData(*copy) : Json();
        if (wrapper[field.wrapperMember.name].IsNull()) {
            return false;
        }
        field.read(MemberValue(wrapper[field.wrapperMember.name]));
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

void SavedFields::BeginReading() const
{
    if (_formMark.mark) {
        *_formMark.mark = false;
    }
}

void SavedFields::EndReading() const
{
    if (_formMark.mark && !*_formMark.mark) {
        _formMark.upgrade();
        *_formMark.mark = true;
    }
}

bool SavedFields::Load() const
{
    const bool isLoaded = LoadRecord(
        _key, [this](const Json& wrapper) { ReadWrapper(wrapper, Source::Save); }, [this] { Read(Json()); },
        WholeFromCopy);
    if (!isLoaded) {
        Read(Json());
    }
    return isLoaded;
}

bool SavedFields::LoadGoodCopy() const
{
    const std::optional<std::string> copy = Engine::Get().store().GoodCopyString(_key);
    try {
        const Json wrapper = copy ? DeserializeData(*copy) : Json();
        if (!wrapper.IsNull()) {
            ReadWrapper(wrapper, Source::GoodCopy);
            return true;
        }
    } catch (const JsonError&) {
    }
    return false;
}

// As LoadRecord reads: the good copy stands in for a save that cannot be read.
bool SavedFields::Peek() const
{
    try {
        if (const Json wrapper = DeserializeData(GameManager::LoadPlayerPrefs(_key)); !wrapper.IsNull()) {
            ReadWrapper(wrapper, Source::SaveQuietly);
            return true;
        }
    } catch (const JsonError&) {
    }
    // The save holds none that can be read.
    Read(Json());
    if (LoadGoodCopy()) {
        return true;
    }
    Read(Json());
    return false;
}

} // namespace fizz
