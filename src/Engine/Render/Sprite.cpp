#include "Engine/Render/Sprite.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/SpriteLibrary.h"

namespace fizz {

const SpriteInfo Sprite::Nothing;

Sprite Sprite::Named(std::string_view name)
{
    const Sprite sprite = SpriteLibrary::Get().Find(name);
    if (!sprite && !name.empty()) {
        log::Error("There is no sprite named \"{}\"", name);
    }
    return sprite;
}

bool Sprite::Has(std::string_view name)
{
    return bool(SpriteLibrary::Get().Find(name));
}

} // namespace fizz
