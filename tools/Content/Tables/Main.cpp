/*
 * Runs the table compiler on the three folders of the command line and prints each problem to
 * stderr. The exit code is 0 without problems, 1 for problems or an exception, and 2 for a wrong
 * argument count.
 */
#include "Content/Tables/Compiler.h"

#include <fmt/format.h>

int main(int argc, char** argv)
{
    if (argc != 4) {
        fmt::print(stderr, "Usage: fizz-tables SOURCE-FOLDER ASSET-FOLDER HEADER-FOLDER\n");
        return 2;
    }
    try {
        const std::vector<std::string> problems = fizz::content::CompileTables({argv[1], argv[2], argv[3]});
        for (const std::string& problem : problems) {
            fmt::print(stderr, "{}\n", problem);
        }
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fizz-tables: {}\n", error.what());
        return 1;
    }
}
