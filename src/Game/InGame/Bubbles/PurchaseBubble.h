#pragma once

#include "Engine/Base/BigInt.h"
#include "Engine/Render/Sprite.h"
#include "Game/InGame/Bubbles/WorldBubble.h"

#include <optional>

namespace fizz {

class FacilityBase;
class Image;
class Label;
struct StageTableData;

// On a purchase zone: what it unlocks, what is left to pay, and a gauge of what has been paid.
class PurchaseBubble : public WorldBubble {
public:
    Ref<Image> bubbleIcon;
    Ref<Image> costIcon;
    Ref<Label> costText;
    Ref<Image> guageFill;

    // Becomes that facility's bubble.
    void Init(FacilityBase& facility);
    void InitForNextStage(Node& zone);

    void SetGuageMaxCost(BigInt maxCost) { _maxCost = std::move(maxCost); }
    void SetGuageRemainCost(const BigInt& remainCost);

    void Kill(std::string_view poolKey = KEY_PurchaseBubble) override;

private:
    void SetPurchaseIcon(const StageTableData& step, std::optional<Sprite> productIcon);
    void EmptyGauge();

    BigInt _maxCost;
};

} // namespace fizz
