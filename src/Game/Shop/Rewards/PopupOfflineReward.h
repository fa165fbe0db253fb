#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

class CommonButton;
class Image;

// The longest absence that earns money, in seconds.
int64_t GetOfflineTimeCap();

// The money for an absence of that many seconds.
BigInt GetOfflineEarnings(int64_t gap);

// Pays what the mart has earned while the player was away: as it is, or twice over for an advertisement. It cannot be
// closed before that.
class PopupOfflineReward : public PopupBase {
public:
    Ref<Label> rewardValue;
    Ref<Label> timeValue;
    Ref<Image> timeGuage;
    Ref<CommonButton> rewardButton;
    Ref<CommonButton> adRewardButton;

    // `gap` is the seconds away. Collecting ends what the player is owed.
    void ShowOfflinePopup(int64_t gap);
    // While it is open and unpaid, the seconds can grow.
    bool IsUnpaid() const;
    void ShowGap(int64_t gap);

private:
    void InitializePopup() override;
    void Pay(int factor);

    BigInt _reward;
};

} // namespace fizz
