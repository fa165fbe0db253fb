/*
 * Gives objects a readable name for the log and reports escaped exceptions under it.
 */
#include "Engine/Base/Ref.h"

#include "Engine/Base/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace fizz {

std::string Object::Describe() const
{
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                                std::free);
    const std::string name = demangled ? demangled.get() : mangled;
    // "fizz::Box" gives "Box"; without a colon, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

void ReportEscapedException(const Object* owner)
{
    const std::string where = owner ? owner->Describe() : "a callback";
    try {
        // Rethrown to find its type, so this must run inside a catch block.
        throw;
    } catch (const std::exception& error) {
        log::Error("{} in {}", error.what(), where);
    } catch (...) {
        log::Error("Unknown exception in {}", where);
    }
}

} // namespace fizz
