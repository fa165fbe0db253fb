/*
 * Runs work in a forked child that mounts a small tmpfs for itself, and brings its message back
 * through a pipe. The exit status tells a failed mount or a crash from work that ended normally.
 * Filler then uses up such a disk's room on demand.
 */
#include "Support/SmallDisk.h"

#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace fizz::test {

namespace fs = std::filesystem;

std::string OnASmallDisk(const fs::path& disk, const char* size, const std::function<std::string()>& work)
{
    constexpr int CannotMount = 77;
    fs::create_directories(disk);
    int ends[2];
    if (pipe(ends) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // The child gets its own mount namespace, and its mounts are made private first, because
        // shared ones would pass the new mount on to the parent.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, fmt::format("size={}", size).c_str()) != 0) {
            _exit(CannotMount);
        }
        std::string failure;
        try {
            failure = work();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        const bool isWritten = write(ends[1], failure.data(), failure.size()) == ssize_t(failure.size());
        _exit(isWritten ? 0 : 1);
    }
    // The parent's copy of the writing end must be closed, or read would never report the end.
    // Reading comes before waitpid, since a message larger than the pipe's buffer would block the
    // child.
    close(ends[1]);
    std::string failure;
    char buffer[1024];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
        failure.append(buffer, size_t(count));
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotMount) {
        return "cannot mount";
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? failure : fmt::format("ended with {}", status);
}

// Written to the last byte, and then cut back to leave the room asked for.
void Filler::Fill(uintmax_t leaving)
{
    {
        std::ofstream filler(_path, std::ios::binary | std::ios::app);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), std::streamsize(block.size()))) {
        }
    }
    // The stream is closed by now, so the size is final. A file of 10,000 bytes leaving 4,096 is
    // cut to 5,904; leaving 20,000 cuts it to 0, not below.
    const uintmax_t size = fs::file_size(_path);
    fs::resize_file(_path, size - std::min(size, leaving));
}

void Filler::Free()
{
    fs::remove(_path);
}

} // namespace fizz::test
