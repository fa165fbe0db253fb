#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Engine.h"

#include <string>
#include <utility>
#include <vector>

namespace fizz {

// Base of the interface to something outside the game. The application installs one provider of each for the run.
template <class T>
class Service : public Object {
public:
    // Empty in a run without that service, as in a test of the game's rules.
    static Ref<T> Instance() { return Installed(); }
    static void Install(T& provider) { Installed() = provider; }

private:
    static Ref<T>& Installed() { return Engine::Get().Shared<Ref<T>>(); }
};

// Named texts, in order. A name may occur twice.
using Parameter = std::pair<std::string, std::string>;
using Parameters = std::vector<Parameter>;

} // namespace fizz
