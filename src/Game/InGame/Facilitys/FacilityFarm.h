#pragma once

#include "Game/InGame/Facilitys/FacilityBase.h"

namespace fizz {

class ProductStacker;
class SpriteRenderer;

// Grows its product out of nothing, one at a time, until its stack is full.
class FacilityFarm : public FacilityBase {
public:
    // Set by the template.
    Ref<ProductStacker> productStacker;
    Ref<ColliderTrigger> productTrigger;
    float productThreshold = 0;
    float processTime = 0;
    float tweenProcessTime = 0.1f; // A new product, or the stand-in, grows in over this long.
    TagStringType tagStringType = TagStringType::None;
    SFXType growSfxType = SFXType::None;

    // Optional. It shows in place of a grown product, and nothing more grows until that is taken.
    Ref<SpriteRenderer> fakeProduct;

    void KillCB() override;

private:
    void InitFacility() override;
    void InitStacker() override;
    void InitTrigger() override;
    void InitProcess() override;
    void PurchasedCB(bool isLoad) override;

    bool CanProcess() const;
    Routine Process();
    void KillFake();
    void CheckFarmTutorial();

    RoutineHandle _processRoutine;
};

} // namespace fizz
