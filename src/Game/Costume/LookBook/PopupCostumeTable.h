#pragma once

#include "Game/Costume/LookBook/LookBookElements.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// The look book: a list of chapters, or one chapter with its sets and the reward that it pays once.
class PopupCostumeTable : public PopupBase {
public:
    Ref<Node> lookBookDetailObject;
    std::vector<Ref<LookBookElement>> lookBookElements;

    Ref<Node> collectionDetailObject;
    std::vector<Ref<LookBookCollectElement>> lookBookCollectElements;
    Ref<Node> collectionDetailGauge;
    Ref<Image> completeSlideImage;
    Ref<CommonButton> rewardButton;

    void ShowCostumeTablePopup();

    // From a chapter it goes back to the list.
    void OnClickClose() override;

private:
    void SetLookBookUI();
    void SetCollectionUI(const CostumeBookClassTableData& chapter);
    void SetRewardButton(const CostumeBookClassTableData& chapter);
    void ClaimReward(const CostumeBookClassTableData& chapter);
};

} // namespace fizz
