#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

namespace fizz {

template <class T>
class Ref;

// Something that can be held by a Ref and can own connections, callbacks, tweens and loads, which all end with it.
// Nodes and components are objects; so is any plain class that derives from this.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Names the object in the log.
    virtual std::string Describe() const;

protected:
    // Empties every Ref to this object ahead of its destructor.
    void Expire() { _life.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<char> _life = std::make_shared<char>();
};

struct EmptyRefError : std::logic_error {
    EmptyRefError() : std::logic_error("Use of an empty Ref") {}
};

// A handle that does not own its object and reads as empty once the object is gone. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _object(object)
    {
        if (object) {
            _life = static_cast<const Object*>(object)->_life;
        }
    }

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object)
    {
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _object(other.Get()), _life(other._life)
    {
    }

    T* Get() const { return _life.expired() ? nullptr : _object; }
    explicit operator bool() const { return !_life.expired(); }

    T& operator*() const
    {
        if (_life.expired()) {
            throw EmptyRefError();
        }
        return *_object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Ref;

    T* _object = nullptr;
    std::weak_ptr<char> _life;
};

// Logs the exception being handled as an error of `owner`.
void ReportEscapedException(const Object* owner);

// Runs game code on behalf of `owner`. What escapes it is logged as an error, and the game goes on.
template <class F>
void Guarded(const Ref<const Object>& owner, F&& function)
{
    try {
        function();
    } catch (...) {
        ReportEscapedException(owner.Get());
    }
}

} // namespace fizz
