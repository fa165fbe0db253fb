/*
 * Settles the offer of a stage gem with one answer for each showing: a plain close, a watched
 * advertisement, or a tap beside the popup. The first answer sets a flag that Take checks, so gems
 * are not added twice.
 */
#include "Game/Shop/Rewards/PopupDiamond.h"

#include "Game/InGame/StageObject.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/RewardTables.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr int DiamondADIndex = 88001;

} // namespace

void PopupDiamond::InitializePopup()
{
    PopupBase::InitializePopup();
    // Cleared first, so that a tap beside the popup runs this handler alone and not also a close
    // that takes the gem.
    dimButton->onClick.Clear();
    dimButton->onClick.Connect(this, &PopupDiamond::OnClickClose_DimButton);
    adsButton->AddListener(this, &PopupDiamond::OnClickAds);
}

void PopupDiamond::ShowPopup()
{
    PopupBase::ShowPopup();
    _isSettled = false;
}

void PopupDiamond::OnClickClose_DimButton()
{
    if (!IsAnim()) {
        _isSettled = true;
        // The base is called directly, because this class's own OnClickClose would take one gem.
        PopupBase::OnClickClose();
    }
}

void PopupDiamond::OnClickAds()
{
    // The last callback is the ordinary close, which takes the single gem.
    TEMP_AD::ShowRewardAD(DiamondADIndex, DiamondADIndex,
                          {this, [this] { Take(GetTable<ADTable>().GetData(DiamondADIndex).RewardValue1); }},
                          {this, &PopupDiamond::OnClickClose});
}

// The balance is set directly, so no mission counts these gems.
void PopupDiamond::Take(int gems)
{
    // The animation is tested first, so a call during it does not use up the answer.
    if (IsAnim() || std::exchange(_isSettled, true)) {
        return;
    }
    UserData& user = UserData::Instance();
    user.SetGoods(GoodsType::Dia, user.GetGoods(GoodsType::Dia) + gems);
    if (const Ref<StageObject> stage = StageObject::Current()) {
        stage->MinDiamond();
    }
    PopupBase::OnClickClose();
}

} // namespace fizz
