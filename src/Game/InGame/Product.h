#pragma once

#include "Engine/Scene/Node.h"
#include "Game/Table/ProductTables.h"

namespace fizz {

class SpriteRenderer;

// One pooled thing that is carried, shelved or piled up: a product of the table, or a coin.
class Product : public Component {
public:
    // The ProductIndex of trash and of event objects.
    static constexpr int TrashIndex = 11102;

    // From the pool, on the parent's own point.
    static Product& Make(int productIndex, Node& parent);
    static Product& MakeCoin(Node& parent);

    Ref<SpriteRenderer> graphic;

    // Stacks match by this row's key. It is all zero for a coin and for trash.
    ProductTableData productData;

    int ProductIndex() const { return _productIndex; }
    bool IsTrash() const { return _productIndex == TrashIndex; }

    void SetProductData(int productIndex);
    void SetProductMoney();

    // Ends its flight, and hangs it upright under a new holder, where it now is in the world.
    void HandTo(Node& holder);

    // Back to its pool.
    virtual void Kill();
    // Into a trash can. Litter pays for itself there; anything else just goes back to its pool.
    virtual void ThrowAway() { Kill(); }

protected:
    int _productIndex = 0;
};

} // namespace fizz
