/*
 * Finds icons by name and checks that they come from the expected atlas. The loaders for goods,
 * products and items work out a name, from a pattern or a table, and end in LoadAtlasSprite.
 */
#include "Game/Core/ResourcesLoader.h"

#include "Engine/Base/Log.h"
#include "Game/Core/GameConfig.h"
#include "Game/Table/CostumeTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/RewardTables.h"

namespace fizz::ResourcesLoader {

Sprite LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName)
{
    const Sprite sprite = Sprite::Named(spriteName);
    // The atlas is the part after the last slash: "Resources/Atlas/UIIcon" gives "UIIcon". Without
    // a slash rfind gives npos, npos + 1 wraps to 0, and the whole path is compared.
    if (sprite && sprite.Atlas() != atlasPath.substr(atlasPath.rfind('/') + 1)) {
        log::Error("The sprite \"{}\" is not in {}", spriteName, atlasPath);
        return {};
    }
    return sprite;
}

Sprite LoadAtlasSprite(std::string_view atlasPath, int spriteIndex)
{
    return LoadAtlasSprite(atlasPath, std::to_string(spriteIndex));
}

Sprite LoadADIcon()
{
    return LoadAtlasSprite(Atlas_UI_Common, "UI_Icon_Ads");
}

Sprite LoadLockIcon()
{
    return LoadAtlasSprite(Atlas_UI_Common, "UI_Icon_Lock");
}

Sprite LoadGoodsSprite(GoodsType goodsType)
{
    return LoadGoodsSprite(ToString(goodsType));
}

Sprite LoadGoodsSprite(std::string_view goodsName)
{
    return LoadAtlasSprite(Atlas_UI_Icon, fmt::format("UI_Icon_{}", goodsName));
}

Sprite LoadProductSprite(int productIndex)
{
    return LoadAtlasSprite(Atlas_Product, GetTable<ProductTable>().GetProductIcon(productIndex));
}

Sprite LoadItemSprite(int itemIndex)
{
    // Both ranges include their ends, and 50000 lies in neither, so it gives the empty sprite.
    // Other ids are turned away before a table is asked about them.
    const bool isItem = itemIndex >= 40000 && itemIndex <= 49999;
    const bool isCostume = itemIndex >= 50001 && itemIndex <= 60000;
    if (isCostume) {
        return LoadAtlasSprite(Atlas_CostumeParts, GetTable<CostumeTable>().GetData(itemIndex).Icon);
    }
    if (!isItem) {
        return {};
    }
    // Goods take their icon by the name of their type; the item table is read only for the rest.
    const GoodsType goods = GameConfig::GetGoodsType(itemIndex);
    return goods != GoodsType::None ? LoadGoodsSprite(goods)
                                    : LoadAtlasSprite(Atlas_UI_Icon, GetTable<ItemTable>().GetData(itemIndex).Icon);
}

} // namespace fizz::ResourcesLoader
