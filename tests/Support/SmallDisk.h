#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace fizz::test {

// Runs `work` in a process of its own, which alone sees a file system of `size` (as mount takes it, "1m") at `disk`.
// What the work returns or throws is what went wrong, or "cannot mount" when no file system could be mounted there,
// which takes root: a test then skips.
std::string OnASmallDisk(const std::filesystem::path& disk, const char* size, const std::function<std::string()>& work);

// Takes all the room that the disk has left but `leaving` bytes, in a file of its own, and gives it back on Free.
class Filler {
public:
    explicit Filler(std::filesystem::path disk) : _path(std::move(disk) / "filler") {}

    void Fill(uintmax_t leaving = 0);
    void Free();

private:
    std::filesystem::path _path;
};

} // namespace fizz::test
