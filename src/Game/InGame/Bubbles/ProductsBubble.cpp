/*
 * Fills bubbles that show either a list of products with counts or one emotion, with an optional
 * gauge and fade. SetProductList assigns products to the entries and remembers their order, and
 * later count changes find their entry through it. Kill clears this state before the base class
 * takes the bubble back.
 */
#include "Game/InGame/Bubbles/ProductsBubble.h"

#include "Engine/Widgets/CanvasGroup.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/ResourcesLoader.h"

namespace fizz {

void ProductBubbleElement::Init(int productIndex, int maxCount)
{
    SetProductIndex(productIndex);
    SetMaxCount(maxCount);
    node().SetActive(true);
}

void ProductBubbleElement::SetProductIndex(int productIndex)
{
    productIcon->sprite = ResourcesLoader::LoadProductSprite(productIndex);
}

void ProductBubbleElement::SetMaxCount(int maxCount)
{
    _maxCount = maxCount;
    // A new maximum also sets the count back to 0, so 3 reads "0 / 3".
    ChangeCurrentCount(0);
}

void ProductBubbleElement::ChangeCurrentCount(int current)
{
    productCount->SetText(fmt::format("{} / {}", current, _maxCount));
}

void ProductsEmotion::SetEmotion(Emotion type)
{
    for (size_t i = 0; i < faces.size(); ++i) {
        // The emotion's number is its index in `faces`, so exactly one face is on.
        faces[i]->SetActive(i == size_t(type));
    }
    node().SetActive(true);
}

void ProductsBubble::SetProductList(const std::vector<Entry>& productList)
{
    ChangeGuage(0);
    SetProductList(productList, true);
}

void ProductsBubble::SetProductList(const std::vector<Entry>& productList, bool active)
{
    // Init shows only the entries in use, so leftovers of a longer list must be hidden first.
    HideEntries();
    _bubbleKeys.clear();
    for (size_t i = 0; i < std::min(bubbles.size(), productList.size()); ++i) {
        bubbles[i]->Init(productList[i].productIndex, productList[i].count);
        // Key i belongs to bubbles[i]; FindEntry relies on this.
        _bubbleKeys.push_back(productList[i].productIndex);
    }
    if (emotion) {
        emotion->node().SetActive(false);
    }
    node().SetActive(active);
}

void ProductsBubble::SetMaxCounts(int maxCount)
{
    for (const Ref<ProductBubbleElement>& entry : bubbles) {
        // Hidden entries are changed too but stay hidden, and the shown counts return to 0.
        entry->SetMaxCount(maxCount);
    }
}

void ProductsBubble::ChangeRemainCount(int productIndex, int remainCount)
{
    if (ProductBubbleElement* entry = FindEntry(productIndex)) {
        // With a maximum of 5, 2 remaining shows as "3 / 5".
        entry->ChangeRemainCount(remainCount);
    }
}

void ProductsBubble::ChangeCurrentCount(int productIndex, int currentCount)
{
    if (ProductBubbleElement* entry = FindEntry(productIndex)) {
        entry->ChangeCurrentCount(currentCount);
    }
}

void ProductsBubble::SetGuageMaxTime(float maxTime)
{
    _maxTime = maxTime;
    ChangeGuage(0);
}

void ProductsBubble::ChangeGuage(float currentTime)
{
    if (guageFill) {
        guageFill->fillAmount = GaugeFill(currentTime, _maxTime);
    }
}

void ProductsBubble::SetProductEcts(ProductsEmotion::Emotion type, bool active)
{
    HideEntries();
    if (emotion) {
        emotion->SetEmotion(type);
        // SetEmotion has just shown the node, so `active` must be applied after it to have the
        // last word.
        emotion->node().SetActive(active);
    }
}

void ProductsBubble::DoFade(float duration, float fadeTime, Callback<> complete)
{
    constexpr float FadedAlpha = 0.01f;
    // Without a canvas group nothing fades and `complete` is not called.
    if (canvasGroup) {
        tween::Kill(*canvasGroup);
        canvasGroup->alpha = 1;
        tween::Fade(*canvasGroup, FadedAlpha, fadeTime).SetDelay(duration).OnComplete(std::move(complete));
    }
}

void ProductsBubble::Kill(std::string_view poolKey)
{
    _bubbleKeys.clear();
    ChangeGuage(0);
    HideEntries();
    if (canvasGroup) {
        tween::Kill(*canvasGroup);
        // A faded bubble would otherwise be nearly invisible when it is used again.
        canvasGroup->alpha = 1;
    }
    WorldBubble::Kill(poolKey);
}

ProductBubbleElement* ProductsBubble::FindEntry(int productIndex) const
{
    // If a product is listed twice, the first entry is the one found.
    const auto found = std::ranges::find(_bubbleKeys, productIndex);
    return found == _bubbleKeys.end() ? nullptr : bubbles[found - _bubbleKeys.begin()].Get();
}

void ProductsBubble::HideEntries()
{
    for (const Ref<ProductBubbleElement>& entry : bubbles) {
        entry->node().SetActive(false);
    }
}

void VipBubble::ShowFace(bool isComplete)
{
    // The two faces are switched together, so IsOrderComplete can read the state from one of them.
    productListObject->SetActive(!isComplete);
    orderCompleteObject->SetActive(isComplete);
}

} // namespace fizz
