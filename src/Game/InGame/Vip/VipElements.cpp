/*
 * Drives the two kinds of rows on the order screen: one shows how much of an ordered product is
 * delivered, the other adds up the stock of one product over its stackers and can take units from
 * them.
 */
#include "Game/InGame/Vip/VipElements.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/ColorManager.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/Bubbles/WorldBubble.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"

#include <fmt/format.h>

namespace fizz {

void VIPCustomerElement::SetProductIndex(int productIndex)
{
    productIcon->sprite = ResourcesLoader::LoadProductSprite(productIndex);
}

void VIPCustomerElement::SetMaxCount(int maxCount)
{
    _maxCount = maxCount;
    ChangeRemainCount(maxCount);
    // ChangeRemainCount has just started a fill; it is killed and the gauge emptied so that a new
    // order does not animate from the last one.
    tween::Kill(*guageFill);
    guageFill->fillAmount = 0;
    check->node().SetActive(false);
}

// Works in units delivered: a maximum of 5 with 2 remaining reads 3/5. The check mark waits for
// the end of the fill.
void VIPCustomerElement::ChangeRemainCount(int remainCount)
{
    constexpr float FillSeconds = 0.2f;
    const int delivered = _maxCount - remainCount;
    productText->SetText(fmt::format("{}/{}", delivered, _maxCount));
    tween::Complete(*guageFill);
    tween::Fill(*guageFill, GaugeFill(float(delivered), float(_maxCount)), FillSeconds)
        .OnComplete({this, [this, remainCount] { check->node().SetActive(remainCount <= 0); }});
}

void ProductInfoElement::InitProductInfoElement(int index)
{
    _productIndex = index;
    productIcon->sprite = ResourcesLoader::LoadProductSprite(index);
}

void ProductInfoElement::AddProductStacker(ProductStacker& productStacker)
{
    _stackers.emplace_back(productStacker);
}

int ProductInfoElement::Count() const
{
    int count = 0;
    for (const Ref<ProductStacker>& stacker : _stackers) {
        count += stacker->CurrentProductCount();
    }
    return count;
}

void ProductInfoElement::SetProductInfoElement(bool isReady)
{
    SetLock(!isReady);
    productCount->SetText(std::to_string(isReady ? Count() : 0));
}

void ProductInfoElement::SetLock(bool enable)
{
    lockIcon->node().SetActive(enable);
    productCount->node().SetActive(!enable);
    productIcon->color = ColorManager::GetColor(enable ? ColorManager::PRODUCT_DIM : ColorManager::WHITE);
}

// Takes one unit from the first stacker that has any and kills it, so the caller has to count a
// true result as delivered.
bool ProductInfoElement::TryPopProduct()
{
    for (const Ref<ProductStacker>& stacker : _stackers) {
        if (Product* product = stacker->Pop()) {
            product->Kill();
            return true;
        }
    }
    return false;
}

} // namespace fizz
