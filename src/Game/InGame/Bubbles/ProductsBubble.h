#pragma once

#include "Engine/Base/Callback.h"
#include "Game/InGame/Bubbles/WorldBubble.h"

#include <array>

namespace fizz {

class CanvasGroup;
class Image;
class Label;

// One entry of a bubble: a product, and how many of how many.
class ProductBubbleElement : public Component {
public:
    Ref<Image> productIcon;
    Ref<Label> productCount;

    void Init(int productIndex, int maxCount);
    void SetProductIndex(int productIndex);
    void SetMaxCount(int maxCount);
    void ChangeRemainCount(int remainCount) { ChangeCurrentCount(_maxCount - remainCount); }
    void ChangeCurrentCount(int current);

private:
    int _maxCount = 0;
};

// The face that a bubble shows in place of its entries.
class ProductsEmotion : public Component {
public:
    enum class Emotion { Cashier, HappyEmotion, Embarrassment };

    std::array<Ref<Node>, 3> faces; // By emotion.

    void SetEmotion(Emotion type);
};

// Products with counts, or an emotion: a bird's wish, a machine's input, a VIP's order. A bird's bubble goes to its
// feet and shows above its head; the others' point is the tip of their tail.
class ProductsBubble : public WorldBubble {
public:
    struct Entry {
        int productIndex;
        int count;
    };

    // Set by the template; all but the entries are optional.
    std::vector<Ref<ProductBubbleElement>> bubbles;
    Ref<ProductsEmotion> emotion;
    Ref<Image> guageFill;
    Ref<CanvasGroup> canvasGroup;

    // Lists as many as it has room for, each at 0 of its count. The first form empties the gauge and shows the bubble.
    void SetProductList(const std::vector<Entry>& productList);
    void SetProductList(const std::vector<Entry>& productList, bool active);

    // A product that is not listed is ignored.
    void SetMaxCounts(int maxCount);
    void ChangeRemainCount(int productIndex, int remainCount);
    void ChangeCurrentCount(int productIndex, int currentCount);

    void SetGuageMaxTime(float maxTime);
    void ChangeGuage(float currentTime);

    // The entries stay hidden until the next list.
    void SetProductEcts(ProductsEmotion::Emotion type, bool active);
    void SetCashierEmotion() { SetProductEcts(ProductsEmotion::Emotion::Cashier, true); }

    // Stays for `duration`, then fades away.
    void DoFade(float duration, float fadeTime, Callback<> complete = {});

    void Kill(std::string_view poolKey) override;

private:
    ProductBubbleElement* FindEntry(int productIndex) const;
    void HideEntries();

    std::vector<int> _bubbleKeys;
    float _maxTime = 0;
};

// A VIP's order, with a second face for when it is complete.
class VipBubble : public ProductsBubble {
public:
    Ref<Node> productListObject;
    Ref<Node> orderCompleteObject;

    void SetProduct() { ShowFace(false); }
    void SetOrderComplete() { ShowFace(true); }
    bool IsOrderComplete() const { return orderCompleteObject->IsActive(); }

private:
    void ShowFace(bool isComplete);
};

} // namespace fizz
