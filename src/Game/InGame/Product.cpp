/*
 * Takes products and coins from one shared pool, dresses them for their use and hands them from
 * holder to holder. The node's tweens are killed before each of these steps, so no earlier
 * movement goes on acting on an item in its new role.
 */
#include "Game/InGame/Product.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/ResourcesLoader.h"

namespace fizz {
namespace {

Product& TakeFromPool(Node& parent)
{
    Product& product = *Ref<Product>(PrefabManager::Instance()->GetPrefab<Product>(KEY_Product, parent));
    product.HandTo(parent);
    // HandTo leaves the item where it was in the world, so it still has to be moved onto the
    // parent's point.
    product.node().SetLocalPosition({});
    return product;
}

} // namespace

Product& Product::Make(int productIndex, Node& parent)
{
    Product& product = TakeFromPool(parent);
    product.SetProductData(productIndex);
    return product;
}

Product& Product::MakeCoin(Node& parent)
{
    Product& coin = TakeFromPool(parent);
    coin.SetProductMoney();
    return coin;
}

void Product::SetProductData(int productIndex)
{
    tween::Kill(node());
    // An index of 0 or below only shows the node; row, index and sprite stay as they were.
    if (productIndex > 0) {
        productData = GetTable<ProductTable>().GetData(productIndex);
        _productIndex = productIndex;
        graphic->sprite = ResourcesLoader::LoadProductSprite(productIndex);
    }
    node().SetActive(true);
}

void Product::SetProductMoney()
{
    tween::Kill(node());
    // Clears the row of the item's last use, so that a coin does not match as that product.
    productData = {};
    graphic->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_Product, "Coin_Single_Medium");
    node().SetActive(true);
}

void Product::HandTo(Node& holder)
{
    tween::Kill(node());
    node().SetParent(holder);
    node().SetLocalZ(0);
    node().SetLocalRotation(0);
    node().SetLocalScale(1);
}

void Product::Kill()
{
    tween::Kill(node());
    PrefabManager::Instance()->KillPrefab(KEY_Product, node());
}

} // namespace fizz
