#pragma once

#include "Game/UI/Buttons/HUDButton.h"

namespace fizz {

struct ShopTableData;

// Offers the package whose shop row has its type for a key, until that is bought. A theme's package shows only there.
class HUDPackageButton : public HUDButton {
public:
    void InitButton() override;
    void SetShowButtonState(int buttonShowState, int effectIndex) override;

private:
    void OnOpenClick() override { ShowOffer(); }

    const ShopTableData& ShopRow() const;
    bool IsPurchased() const;
    bool IsOnSaleHere() const;
    void ShowOffer();
};

} // namespace fizz
