/*
 * Switches one popup between the list of chapters and the page of a single chapter, and pays the
 * chapter's reward. A tap on a tile leads to the chapter page, which cuts the chapter's steps into
 * sets and hands each set to one element. Which of the two root nodes is active is the only record
 * of the open page, and closing depends on it. The reward button is worked out anew from the saved
 * reward list after each claim.
 */
#include "Game/Costume/LookBook/PopupCostumeTable.h"

#include "Game/Core/EffectManager.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Text/LookBook.h"
#include "Game/UI/Common/ShowEach.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// The steps of a set stand together in the table.
std::vector<std::vector<CostumeBookTableData>> SetsOf(const CostumeBookClassTableData& chapter)
{
    std::vector<std::vector<CostumeBookTableData>> sets;
    for (const CostumeBookTableData& step : UserData::GetCostumeBookData(chapter)) {
        // Only neighbours are compared, so Sub_Group values 1, 1, 2 give sets of two and one,
        // while 1, 2, 1 would give three sets. A set gets its first step as soon as it is made, so
        // none is ever empty and front() can be called on each.
        if (sets.empty() || sets.back().front().Sub_Group != step.Sub_Group) {
            sets.emplace_back();
        }
        sets.back().push_back(step);
    }
    return sets;
}

} // namespace

void PopupCostumeTable::ShowCostumeTablePopup()
{
    ShowPopup();
    SetLookBookUI();
}

void PopupCostumeTable::OnClickClose()
{
    if (collectionDetailObject->IsActive()) {
        SetLookBookUI();
    } else {
        PopupBase::OnClickClose();
    }
}

void PopupCostumeTable::SetLookBookUI()
{
    lookBookDetailObject->SetActive(true);
    collectionDetailObject->SetActive(false);
    popupTitle->SetText(GameUtil::GetDes(Text::LookBookTitle));
    ShowEach(lookBookElements, GetTable<CostumeBookClassTable>().DataList(),
             [this](LookBookElement& tile, const auto& chapter) {
                 tile.SetLookBook(chapter, {this, &PopupCostumeTable::SetCollectionUI});
             });
}

void PopupCostumeTable::SetCollectionUI(const CostumeBookClassTableData& chapter)
{
    lookBookDetailObject->SetActive(false);
    collectionDetailObject->SetActive(true);
    popupTitle->SetText(GameUtil::GetDes(chapter.Index));
    ShowEach(lookBookCollectElements, SetsOf(chapter), &LookBookCollectElement::SetLookBookDetail);

    collectionDetailGauge->SetActive(chapter.RewardId > 0);
    completeSlideImage->fillAmount = CollectionProgress(chapter);
    rewardButton->buttonIcon->sprite = ResourcesLoader::LoadItemSprite(chapter.RewardId);
    rewardButton->buttonText->SetText(std::to_string(chapter.RewardValue));
    SetRewardButton(chapter);
}

void PopupCostumeTable::SetRewardButton(const CostumeBookClassTableData& chapter)
{
    const bool isPaid = UserData::Instance().userOtherData.lookBookRewardList.contains(chapter.Index);
    const bool canClaim = !isPaid && CollectionProgress(chapter) >= 1;
    rewardButton->SetEnabledColor(canClaim);
    // The same button serves one chapter after another. Without this, a click could also claim for
    // a chapter shown earlier.
    rewardButton->RemoveAllListeners();
    if (canClaim) {
        rewardButton->AddListener(this, [this, chapter] { ClaimReward(chapter); });
    }
}

void PopupCostumeTable::ClaimReward(const CostumeBookClassTableData& chapter)
{
    constexpr int flyingIcons = 5;

    UserData::Instance().AddItems(chapter.RewardId, chapter.RewardValue);
    EffectManager::Instance()->EarnGoodsEffect(chapter.RewardId, flyingIcons, rewardButton->node());
    // Must come before SetRewardButton, which reads this list to find the chapter paid and leaves
    // the button without a listener.
    UserData::Instance().userOtherData.SaveLookBookReward(chapter.Index);
    SetRewardButton(chapter);
    UIManager::Instance()->RefreshReddot(ReddotType::CostumeBook, chapter.Index);
}

} // namespace fizz
