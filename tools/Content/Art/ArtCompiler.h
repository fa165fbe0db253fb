#pragma once

#include <filesystem>

namespace fizz::art {

// Bakes every <Atlas>/<sheet>.svg under `sources` into one file of images under `content`/art, and writes the index
// that SpriteLibrary reads. Only sheets that changed are baked again; returns how many those were. Throws ArtError,
// naming the file and the cause.
int Compile(const std::filesystem::path& sources, const std::filesystem::path& content);

} // namespace fizz::art
