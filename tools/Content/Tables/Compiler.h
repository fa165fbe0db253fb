#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fizz::content {

struct Folders {
    std::filesystem::path sources; // content/
    std::filesystem::path assets;  // Gets the registry and one asset for each table.
    std::filesystem::path headers; // Gets one header of text ids for each feature.
};

// Reads the tables and texts, checks the rules and, when all is well, writes the results. Gives the problems, each as
// "file:line: error: cause".
std::vector<std::string> CompileTables(const Folders& folders);

} // namespace fizz::content
