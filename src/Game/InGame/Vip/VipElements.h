#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace fizz {

class Image;
class Label;
class ProductStacker;

// One product of the VIP's order, and how much of it has been delivered.
class VIPCustomerElement : public Component {
public:
    Ref<Image> productIcon;
    Ref<Image> guageFill;
    Ref<Label> productText;
    Ref<Image> check;

    void SetProductIndex(int productIndex);
    void SetMaxCount(int maxCount);
    void ChangeRemainCount(int remainCount);

private:
    int _maxCount = 0;
};

// The mart's stock of one product: what is on its shelf and at its machine.
class ProductInfoElement : public Component {
public:
    Ref<Image> productIcon;
    Ref<Label> productCount;
    Ref<Image> lockIcon;

    int ProductIndex() const { return _productIndex; }
    int Count() const;

    void InitProductInfoElement(int index);
    void AddProductStacker(ProductStacker& productStacker);
    void ResetProductInfoElement() { _stackers.clear(); }

    // Shows the count, or a lock on a product that is not sold yet.
    void SetProductInfoElement(bool isReady);
    void SetLock(bool enable);

    // Uses one up, from the first stack that has any.
    bool TryPopProduct();

private:
    int _productIndex = 0;
    std::vector<Ref<ProductStacker>> _stackers;
};

} // namespace fizz
