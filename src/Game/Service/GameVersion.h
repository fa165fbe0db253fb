#pragma once

#include <string_view>

// Versions are numbers between dots, such as "1.2.10".
namespace fizz::GameVersion {

// Part by part, a missing one being 0. A minimum that does not read as numbers is always met.
bool IsAtLeast(std::string_view version, std::string_view minimum);

// Whether the version is in a list with commas between.
bool IsUpdateRequired(std::string_view currentVersion, std::string_view updateVersions);

} // namespace fizz::GameVersion
