#pragma once

#include "Engine/Render/Sprite.h"

#include <map>
#include <vector>

namespace fizz {

// The index of the compiled art. It holds no pixels: those are read when a sprite is first drawn.
class SpriteLibrary {
public:
    static constexpr std::string_view IndexAddress = "art/index.json";

    // Its large pictures get textures of their own, which are released when they are no longer drawn.
    static constexpr std::string_view PictureAtlas = "Pictures";

    SpriteLibrary();
    static SpriteLibrary& Get();

    // The empty sprite, and no error, when there is none of that name (in that atlas).
    Sprite Find(std::string_view name) const;
    Sprite Find(std::string_view atlas, std::string_view name) const;

    // The sprites of an atlas, by name.
    std::vector<Sprite> InAtlas(std::string_view atlas) const;

    // Adds a sprite. One without a file has a size but draws nothing, which serves tests of layout.
    Sprite Add(SpriteInfo info);

private:
    std::map<std::string, SpriteInfo, std::less<>> _sprites;
    std::map<std::string, Sprite, std::less<>> _byNumber;
};

} // namespace fizz
