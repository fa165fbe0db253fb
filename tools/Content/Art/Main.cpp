/*
 * Runs the art compiler from the command line. It exits with 0 on success, 1 when compiling throws
 * and 2 on wrong arguments.
 */
#include "Content/Art/ArtCompiler.h"

#include <fmt/format.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "Usage: fizz-art SOURCE_FOLDER CONTENT_FOLDER\n");
        return 2;
    }
    try {
        if (const int baked = fizz::art::Compile(argv[1], argv[2])) {
            fmt::print("Baked {} sheet(s) of art\n", baked);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
