#pragma once

#include "Engine/Base/Math.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace fizz {

// Pixels in memory, row by row from the top, each 0xAARRGGBB with the colour premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows) {}

    static std::optional<Bitmap> FromPng(std::string_view bytes);

    // Writes the picture as an opaque one. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    uint32_t RgbAt(int x, int y) const { return At(x, y) & 0xffffff; }
};

} // namespace fizz
