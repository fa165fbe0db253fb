#include "Platform/Local/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace fizz {

bool LaunchOnDesktop(std::vector<std::string> command)
{
    std::vector<char*> words;
    for (std::string& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);

    // A browser outlives the game, and must hold none of its files or sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool hasStarted = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (hasStarted) {
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    }
    return hasStarted;
}

} // namespace fizz
