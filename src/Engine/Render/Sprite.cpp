/*
 * Looks sprites up by name in the library and reads their baked images out of larger files.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Hash.h"
#include "Engine/Base/Log.h"
#include "Engine/Engine.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/SpriteLibrary.h"

#include <fstream>

namespace fizz {

// A handle is empty when it points at this object, so the address matters and not the contents.
const SpriteInfo Sprite::Nothing;

Sprite Sprite::Named(std::string_view name)
{
    const Sprite sprite = SpriteLibrary::Get().Find(name);
    if (!sprite && !name.empty()) {
        log::Error("There is no sprite named \"{}\"", name);
    }
    return sprite;
}

int Sprite::NumberOf(std::string_view name)
{
    // The remainder fits a non-negative int, from 0 to INT32_MAX - 1.
    return int(StableHash(name) % INT32_MAX);
}

bool Sprite::Has(std::string_view name)
{
    return bool(SpriteLibrary::Get().Find(name));
}

Bitmap Sprite::ReadImage(size_t level) const
{
    const SpriteInfo& info = *_info;
    if (info.file.empty()) {
        return {};
    }
    std::string bytes(info.images[level].length, 0);
    std::ifstream file(Engine::Get().assets().PathOf(info.file), std::ios::binary);
    file.seekg(std::streamoff(info.images[level].offset)).read(bytes.data(), std::ssize(bytes));
    // The stream is tested after the read, so a missing file, a bad offset and a short read all
    // end in the error below.
    std::optional<Bitmap> bitmap = file ? Bitmap::FromPng(bytes) : std::nullopt;
    if (!bitmap) {
        log::Error("Cannot read the sprite \"{}\" from {}", info.name, info.file);
    }
    return std::move(bitmap).value_or(Bitmap());
}

} // namespace fizz
