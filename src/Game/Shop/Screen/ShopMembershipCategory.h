#pragma once

#include "Engine/Scene/Component.h"

namespace fizz {

class CommonButton;
class ShopPackageElement;

// The membership's block in the shop: it leads to the offer, and from then on hands out the daily reward.
class ShopMembershipCategory : public Component {
public:
    enum class MembershipStatus { None, UnPurchased, Get_Ready, Get_Complete };

    Ref<ShopPackageElement> shopPackageElement;
    Ref<CommonButton> purchaseButton;
    Ref<CommonButton> getRewardButton;

    void ShowMemberShip();
    void Refresh();

    // None when the shop sells no membership.
    static MembershipStatus Status();

private:
    void OnPurchaseButtonClicked();
    void TryGetMembershipReward();
};

} // namespace fizz
