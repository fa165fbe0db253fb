#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Engine.h"
#include "Engine/Render/Sprite.h"
#include "Game/Table/Enums.h"

// The icons that the screens share, and loading by address.
namespace fizz::ResourcesLoader {

// Each ends in the name of its folder under content/art.
inline constexpr std::string_view Atlas_Product = "Resources/Atlas/Products";
inline constexpr std::string_view Atlas_CostumeParts = "Resources/Atlas/BirdCostumeParts";
inline constexpr std::string_view Atlas_UI_Common = "Resources/Atlas/UICommon";
inline constexpr std::string_view Atlas_UI_Icon = "Resources/Atlas/UIIcon";
inline constexpr std::string_view Atlas_UI_InGame = "Resources/Atlas/UIInGame";
inline constexpr std::string_view Atlas_UI_Shop = "Resources/Atlas/UIShop";
inline constexpr std::string_view Atlas_UI_WorldMap = "Resources/Atlas/UIWorldMap";

// A sprite that its atlas lacks is an error, and gives the empty sprite; so does the empty name, without the error.
Sprite LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName);
Sprite LoadAtlasSprite(std::string_view atlasPath, int spriteIndex);

Sprite LoadADIcon();
Sprite LoadLockIcon();
Sprite LoadGoodsSprite(GoodsType goodsType);
Sprite LoadGoodsSprite(std::string_view goodsName);
Sprite LoadProductSprite(int productIndex);

// The icon of goods, an item or a costume; empty for any other id.
Sprite LoadItemSprite(int itemIndex);

// `onLoad` runs in a later step, with null when the load has failed.
template <class T = Template>
Load LoadResource(std::string path, Callback<T*> onLoad)
{
    return Engine::Get().assets().LoadAsync<T>(std::move(path), std::move(onLoad));
}

} // namespace fizz::ResourcesLoader
