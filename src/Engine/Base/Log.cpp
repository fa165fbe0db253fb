#include "Engine/Base/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace fizz::log {
namespace {

std::vector<Listener*> listeners;
bool isNotifying = false;

std::string_view Prefix(Level level)
{
    switch (level) {
    case Level::Warning:
        return "warning: ";
    case Level::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void Write(Level level, std::string_view message)
{
    if (level != Level::Trace) {
        std::fputs(fmt::format("{}{}\n", Prefix(level), message).c_str(), stderr);
    }

    // What a listener logs itself is written but not heard, or a failing crash reporter would report itself for ever.
    if (std::exchange(isNotifying, true)) {
        return;
    }
    for (size_t i = 0; i < listeners.size(); ++i) {
        listeners[i]->_handler(level, message);
    }
    isNotifying = false;
}

Listener::Listener(Handler handler) : _handler(std::move(handler))
{
    listeners.push_back(this);
}

Listener::~Listener()
{
    std::erase(listeners, this);
}

} // namespace fizz::log
