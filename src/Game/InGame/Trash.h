#pragma once

#include "Engine/Base/BigInt.h"
#include "Engine/Render/Sprite.h"
#include "Game/InGame/Product.h"
#include "Game/Table/Enums.h"

namespace fizz {

class ColliderTrigger;

// Something that a customer has dropped. The player picks it up like a product, and the trash can's Kill pays for it.
class Litter : public Product {
public:
    Ref<ColliderTrigger> productTrigger;

protected:
    // Lets the player pick it up from where it lies.
    void Arm();
    void PayAndReturn(GoodsType goods, const BigInt& reward, std::string_view poolKey);

private:
    void PickUp();

    bool _isOut = false; // Of its pool. At a change of stage both the stage and its carrier kill a piece.
};

class Trash : public Litter {
public:
    std::vector<Sprite> looks;

    void InitTrigger(bool isTutorial);
    // Pays the best product's price, or the tutorial's fixed one.
    void Kill() override;

private:
    bool _isTutorial = false;
};

// Dropped while the event is open, and worth event goods.
class EventObject : public Litter {
public:
    void InitTrigger() { Arm(); }
    void Kill() override;
};

} // namespace fizz
