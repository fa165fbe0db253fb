#pragma once

#include "Engine/Base/BigInt.h"
#include "Engine/Render/Sprite.h"
#include "Game/InGame/Product.h"
#include "Game/Table/Enums.h"

namespace fizz {

class ColliderTrigger;

// Something that a customer has dropped. The player picks it up like a product, and a trash can's ThrowAway pays for
// it. Kill only puts it back in its pool, as when the stage is taken down: litter that never reached a can pays
// nothing.
class Litter : public Product {
public:
    Ref<ColliderTrigger> productTrigger;

    void ThrowAway() override;
    void Kill() override;

protected:
    struct Reward {
        GoodsType goods;
        BigInt amount;
    };

    // Lets the player pick it up from where it lies.
    void Arm();

private:
    virtual Reward GetReward() const = 0;
    virtual std::string_view PoolKey() const = 0;
    // Takes it off the stage's list.
    virtual void Forget() = 0;

    void PickUp();

    bool _isOut = false; // Of its pool. At a change of stage both the stage and its carrier kill a piece.
};

class Trash : public Litter {
public:
    std::vector<Sprite> looks;

    void InitTrigger(bool isTutorial);

private:
    // The best product's price, or the tutorial's fixed one.
    Reward GetReward() const override;
    std::string_view PoolKey() const override;
    void Forget() override;

    bool _isTutorial = false;
};

// Dropped while the event is open, and worth event goods.
class EventObject : public Litter {
public:
    void InitTrigger() { Arm(); }

private:
    Reward GetReward() const override;
    std::string_view PoolKey() const override;
    void Forget() override;
};

} // namespace fizz
