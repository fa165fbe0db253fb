#pragma once

#include "Engine/Render/Sprite.h"

#include <stdexcept>
#include <vector>

namespace fizz::art {

// A fault in the sources. The message says what is wrong; whoever knows the file puts its name in front.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One <symbol> of a sheet: the sprite it describes, and an SVG document that shows it alone.
struct Symbol {
    SpriteInfo info;
    std::string document;
};

// Throws ArtError for a sheet that is malformed or refers to something that it does not hold.
std::vector<Symbol> ReadSheet(const std::string& source);

// The symbol as a PNG, at that multiple of its reference size. Any thread may call it.
std::string Bake(const Symbol& symbol, const std::string& style, float scale);

} // namespace fizz::art
