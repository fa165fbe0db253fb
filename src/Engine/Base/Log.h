#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

// The log, written to standard error. An error is a fault of our own and fails any test that does not expect it; bad
// input from outside that the game copes with is a warning.
namespace fizz::log {

// A trace is only heard by listeners: the running commentary that would bury everything else.
enum class Level { Trace, Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Trace, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every message for as long as it lives. Only the main thread logs.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);

    Handler _handler;
};

} // namespace fizz::log
