/*
 * Reads the index of sheets into SpriteInfo records and gives out sprites by name, by number or by
 * atlas. The constructor passes each entry of the index to Add, which fills both maps, so sprites
 * added later are found the same way. Names are the key across all atlases: a second sprite of the
 * same name replaces the first, even when its atlas differs.
 */
#include "Engine/Render/SpriteLibrary.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Json.h"
#include "Engine/Engine.h"

namespace fizz {
namespace {

Vec2 ReadVector(const Json& pair)
{
    return {pair.AsArray().at(0).AsFloat(), pair.AsArray().at(1).AsFloat()};
}

SpriteInfo ReadSprite(const Json& sheet, const Json& sprite)
{
    SpriteInfo info{.name = sprite["name"].AsString(),
                    .atlas = sheet["atlas"].AsString(),
                    .size = ReadVector(sprite["size"]),
                    .pivot = ReadVector(sprite["pivot"]),
                    .isTile = sprite["tile"].AsBool(),
                    .file = sheet["file"].AsString()};
    const Json::Array& slice = sprite["slice"].AsArray();
    info.slice = {slice.at(0).AsFloat(), slice.at(1).AsFloat(), slice.at(2).AsFloat(), slice.at(3).AsFloat()};
    // One pair is read for each level that info.images has room for; further entries in the index
    // are ignored.
    for (size_t level = 0; level < info.images.size(); ++level) {
        const Json::Array& image = sprite["images"].AsArray().at(level).AsArray();
        info.images[level] = {size_t(image.at(0).AsInt64()), size_t(image.at(1).AsInt64())};
    }
    return info;
}

} // namespace

SpriteLibrary::SpriteLibrary()
{
    const Assets& assets = Engine::Get().assets();
    // Without an index the library starts empty, and Add can still fill it.
    if (!assets.Exists(IndexAddress)) {
        return;
    }
    const Json index = Json::Parse(assets.Read(IndexAddress).value_or(""));
    for (const Json& sheet : index.AsArray()) {
        for (const Json& sprite : sheet["sprites"].AsArray()) {
            Add(ReadSprite(sheet, sprite));
        }
    }
}

SpriteLibrary& SpriteLibrary::Get()
{
    return Engine::Get().Shared<SpriteLibrary>();
}

Sprite SpriteLibrary::Find(std::string_view name) const
{
    // Names go first, so a sprite whose name is all digits wins over another sprite with that
    // number.
    if (const auto found = _sprites.find(name); found != _sprites.end()) {
        return Sprite(found->second);
    }
    const auto numbered = _byNumber.find(name);
    return numbered != _byNumber.end() ? numbered->second : Sprite();
}

Sprite SpriteLibrary::Find(std::string_view atlas, std::string_view name) const
{
    const Sprite sprite = Find(name);
    return sprite.Atlas() == atlas ? sprite : Sprite();
}

std::vector<Sprite> SpriteLibrary::InAtlas(std::string_view atlas) const
{
    std::vector<Sprite> sprites;
    for (const auto& [name, info] : _sprites) {
        if (info.atlas == atlas) {
            sprites.emplace_back(info);
        }
    }
    return sprites;
}

Sprite SpriteLibrary::Add(SpriteInfo info)
{
    SpriteInfo& stored = _sprites[info.name];
    stored = std::move(info);
    // The move has emptied info, so the number is worked out from stored.name.
    return _byNumber[std::to_string(Sprite::NumberOf(stored.name))] = Sprite(stored);
}

} // namespace fizz
