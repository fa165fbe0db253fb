/*
 * Puts a random product's icon on the small loading popup.
 */
#include "Game/UI/Loading/PopupSmallLoading.h"

#include "Engine/Widgets/Image.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Table/ProductTables.h"

namespace fizz {

void PopupSmallLoading::RandomProduct()
{
    const auto& products = GetTable<ProductTable>();
    // With one product or none there is nothing to pick from, and the image keeps its sprite.
    if (products.Count() > 1) {
        const int pick = Engine::Get().cosmeticRandom().Range(0, products.Count() - 1);
        productImage->sprite =
            ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_Product, products.DataList()[size_t(pick)].Icon);
    }
}

} // namespace fizz
