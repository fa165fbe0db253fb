#pragma once

#include "Engine/Base/Ref.h"

#include <map>
#include <vector>

namespace fizz {

class ProductStacker;
class Staff;
class StageObject;
struct ProductTableData;

// Decides the rounds of a stocker or a maker: which product comes next, which stack it is fetched from, and which it is
// brought to. Only products that the stage has prepared are worked, the dearest first.
class StaffRoute {
public:
    StaffRoute() = default;
    StaffRoute(Staff& staff, StageObject& stage);

    bool Handles(int productIndex) const;

    // Takes in the facilities that are bought by now. A round under way goes on.
    void RegisterStackers();

    // The product of this round; its Index is 0 until one is prepared.
    bool HasProduct() const { return _currentProductIndex > 0; }
    const ProductTableData& CurrentProduct() const;
    void SetNextProductOrder();

    // The round's two stacks; either is empty when there is none to choose. Other birds keep off a source while it is
    // claimed.
    const Ref<ProductStacker>& Source() const { return _currentPopStacker; }
    const Ref<ProductStacker>& Target() const { return _currentPushStacker; }
    void FindPopStacker();
    void FindPushStacker();
    void ReleaseClaim() const;
    void EndRound();

private:
    using Stacks = std::vector<Ref<ProductStacker>>;

    // What a maker carries in a round. A stocker always carries the product.
    enum class MaterialOrder { FirstMaterial, SecondMaterial, Product };

    struct Machine {
        Ref<ProductStacker> firstInput;
        Ref<ProductStacker> secondInput; // Empty for one that takes a single ingredient.
    };

    struct Stackers {
        Stacks sources;
        Stacks shelves;
        std::vector<Machine> machines;
    };

    bool IsAssigned(int productIndex) const;
    const Stackers& StackersOf(int productIndex) const;
    void InitProductData();
    MaterialOrder NextMaterialOrder() const;
    int CarriedProduct() const;

    Ref<Staff> _staff;
    Ref<StageObject> _stage;
    bool _isMaker = false;
    std::vector<int> _pushProducts;
    std::vector<int> _popProducts;
    std::map<int, Stackers> _stackers; // By product, each list in the order of purchase.

    int _currentProductIndex = 0;
    MaterialOrder _currentMaterialOrder = MaterialOrder::FirstMaterial;
    Ref<ProductStacker> _currentPopStacker;
    Ref<ProductStacker> _currentPushStacker;
};

} // namespace fizz
