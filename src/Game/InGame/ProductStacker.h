#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tween.h"

#include <span>

namespace fizz {

class Animator;
class Player;
class Product;
class Staff;

// An ordered stack of products, laid out over a few columns. A pushed item flies to its place: it takes up room at
// once, and can be taken once it has landed.
class ProductStacker : public Component {
public:
    static constexpr int AnyProduct = -1;

    // A counter's pile has thin rows; it and a display stop rising at some height.
    enum class Layout { Plain, Counter, Display };

    struct Setup {
        int productIndex = AnyProduct;
        Callback<int> pushCB;         // After a landing, with the item's product.
        Callback<int> popCB;          // After a pop, with the product that was asked for.
        Ref<Animator> parentAnimator; // Its overlay is the carrying pose.
        Layout layout = Layout::Plain;
    };

    // Set by the template.
    std::vector<Ref<Node>> productParents;
    Ref<Node> staffRallyPoint;

    // Set by the owner.
    int maxProductCount = 0;
    bool isScale = false;   // A carried stack: an item belongs to it from the start of its flight.
    bool hasPlayer = false; // The player stands in the zone of this facility's stack.
    Ref<Player> currentPlayer;
    Ref<Staff> currentStaff;

    // Seconds since the last transfer in and out. The carrier advances them.
    float currentPushCooltime = 0;
    float currentPopCooltime = 0;

    // With the new count of landed items.
    Signal<int> onProductCountChanged;

    // Empties the stack and sets its capacity to its columns. The layout of the first call stays.
    void Init(Setup setup);
    void Kill();

    // Capacity is the columns plus both values.
    int SetMaxProductCount(int individualAddValue, int addValue);

    // The product that it takes and gives; any, at 0 or below.
    int CurrentProductIndex() const { return _currentProductIndex; }
    int CurrentProductCount() const { return _currentProductCount; } // Landed.
    int TempProductCount() const { return _tempProductCount; }       // Landed or on their way.
    int StackProductsCount() const { return int(_stackProducts.size()); }
    bool IsMax() const { return _tempProductCount >= maxProductCount; }
    bool IsZero() const { return _tempProductCount <= 0; }
    bool CanPush(int productIndex) const;
    bool CanPop(int productIndex) const;
    Product* Top() const;

    // Whether the bottom item comes from a machine, counting the items on their way.
    bool IsExpensiveProduct() const;

    // These ask for neither room nor a cool-down. Pop takes the highest item that matches, or gives null.
    bool Push(Product* product);
    Product* Pop(int productIndex = AnyProduct);

    // Makes one of the stack's own product at its next place, and pushes it.
    Product& PushNew();

    // Transfers of one item, paced by this stack's cool-down: to a target, and from a source or the floor.
    bool TryPush(ProductStacker* target);
    bool TryPush(std::span<const Ref<ProductStacker>> targets);
    bool TryPop(ProductStacker* source);
    bool TryPop(Product* product);

    // The places, from 0 at the bottom.
    void SortStacks() { LayOutFrom(0); }
    Node& GetStackParentTransform(int order) const;
    Vec2 GetStackLocalPosition(int order) const;

    // The lean of a carried stack while its carrier walks.
    void StartShakeStacker(float characterSpeed);
    void ReturnShakeStacker();
    void StopShakeStacker();

private:
    void Land(Product& product);
    void LayOutFrom(int firstOrder);
    void SetCurrentProductCount(int count);
    int RowOf(int order) const;
    bool HasCooledDown(float cooltime) const;
    void GiveFeedback(bool isPush) const;

    std::vector<Ref<Product>> _stackProducts; // Bottom first.
    std::vector<Ref<Product>> _flyingProducts;
    std::vector<Tween> _shakeStackerMoveList;
    Callback<int> _pushCB;
    Callback<int> _popCB;
    Ref<Animator> _parentAnimator;
    int _currentProductIndex = AnyProduct;
    int _currentProductCount = 0;
    int _tempProductCount = 0;
    int _highestRow = 0;
    float _productHeight = 0;
    float _tweenProcessTime = 0;
    float _maxCooltime = 0;
    bool _isInit = false;
};

} // namespace fizz
