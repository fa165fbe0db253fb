#pragma once

#include "Engine/Base/Math.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace fizz::drive {

// A command that cannot do what it was asked. The message says why.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of a command, taken from left to right. One that is missing or of the wrong kind throws CommandError.
class Arguments {
public:
    // Leaves out a comment, which starts with # at the start of a word.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    bool StartsWithNumber() const;

    std::string Word();
    double Number();
    int Integer();
    double Seconds(bool isBackAllowed = false); // Up to a century; back in time only where that is allowed.
    Vec2 Point();

    // All that is left, spaces included.
    std::string Rest();

    // Refuses any further word. The driver checks this after every command.
    void End() const;

private:
    std::string _rest;
};

} // namespace fizz::drive
