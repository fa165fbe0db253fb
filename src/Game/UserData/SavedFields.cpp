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

} // namespace

void SaveRecord(std::string_view key, const Json& record)
{
    GameManager::SavePlayerPrefs(key, record.ToString());
}

bool LoadRecord(std::string_view key, const std::function<void(const Json&)>& read, const std::function<void()>& undo)
{
    const std::string text = GameManager::LoadPlayerPrefs(key);
    try {
        const Json record = DeserializeData(text);
        if (record.IsNull()) {
            return false;
        }
        read(record);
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

void SavedFields::ReadWrapper(const Json& wrapper, Source source) const
{
    BeginReading();
    for (const auto& [name, text] : wrapper.AsObject()) {
        for (const Field& field : _fields) {
            if (field.wrapperMember.place > 0 && field.wrapperMember.name == name) {
                ReadMember(field, text, source);
            }
        }
    }
    EndReading();
}

// A field reads the whole of its member or nothing, so one that fails is as it was.
void SavedFields::ReadMember(const Field& field, const Json& text, Source source) const
{
    if (!field.takeUnreadable) {
        return field.read(MemberValue(text));
    }
    try {
        field.read(MemberValue(text));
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
    const bool isLoaded =
        LoadRecord(_key, [this](const Json& wrapper) { ReadWrapper(wrapper, Source::Save); }, [this] { Read(Json()); });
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
    bool isRead = false;
    try {
        const Json wrapper = DeserializeData(GameManager::LoadPlayerPrefs(_key));
        isRead = !wrapper.IsNull();
        if (isRead) {
            ReadWrapper(wrapper, Source::SaveQuietly);
        }
    } catch (const JsonError&) {
        Read(Json());
        isRead = LoadGoodCopy();
    }
    if (!isRead) {
        Read(Json());
    }
    return isRead;
}

} // namespace fizz
