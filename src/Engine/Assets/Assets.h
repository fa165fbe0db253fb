#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Routine/Routine.h"
#include "Engine/Scene/Scene.h"

#include <filesystem>
#include <map>
#include <optional>

namespace fizz {

// A load under way. A routine can await it, and resumes after the completion has run.
class Load {
public:
    bool IsDone() const { return *_isDone; }
    Wait ToWait() const;

private:
    friend class Assets;

    std::shared_ptr<bool> _isDone = std::make_shared<bool>(false);
};

// What the game loads by address: the files of the compiled content, whose address is their path in it, and the objects
// that are built in code (templates, registries) and registered under one.
//
// A completion always comes in a later step, and not at all when its owner is gone. It gets null for an address that
// does not exist, which is logged as an error: a lookup that may miss asks Exists first.
class Assets {
public:
    // An empty path stands for the content that was built or installed with the running program.
    explicit Assets(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path PathOf(std::string_view address) const { return _folder / address; }
    bool Exists(std::string_view address) const;

    // The bytes of a file, at once or later.
    std::optional<std::string> Read(std::string_view address) const;
    Load LoadFile(std::string address, Callback<const std::string*> done);

    // Registering an address again replaces its object. The object stays owned by this registry.
    template <class T>
    T& Register(std::string address, std::shared_ptr<T> object)
    {
        T& registered = *object;
        _objects.insert_or_assign(std::move(address), Entry{&typeid(T), std::move(object)});
        return registered;
    }
    void RegisterTemplate(std::string address, Template build);
    void Unregister(const std::string& address) { _objects.erase(address); }

    // A registered object, at once or later.
    template <class T>
    T* Get(std::string_view address) const
    {
        return static_cast<T*>(Find(address, typeid(T)));
    }

    template <class T>
    Load LoadAsync(std::string address, Callback<T*> done)
    {
        return Later([this, address = std::move(address), done = std::move(done)] { done(Get<T>(address)); });
    }

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };

    void* Find(std::string_view address, const std::type_info& type) const;
    Load Later(Callback<> complete);

    std::filesystem::path _folder;
    std::map<std::string, Entry, std::less<>> _objects;
};

} // namespace fizz
