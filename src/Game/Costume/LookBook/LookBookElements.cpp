/*
 * Measures how far costume sets have come and fills the tiles and lines that show it. Progress
 * rests on recorded level history, not on what is owned now. A step's line combines that progress
 * with the record of cleared steps to choose between a check box and a clear button. Clearing
 * writes the record first, then draws the same line again from it.
 */
#include "Game/Costume/LookBook/LookBookElements.h"

#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Service/LogManager.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/UI/Common/ShowEach.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

float CollectionProgress(const CostumeBookTableData& step)
{
    const std::vector<int> members = step.GetMembers();
    const auto reached = std::ranges::count_if(
        members, [&](int costume) { return Wardrobe::Record().GetCostumeHistoryLevel(costume) >= step.ItemLv; });
    // A step without members counts as complete, which also keeps the division away from zero.
    // With 3 of 4 members at ItemLv or above the result is 0.75; with all 4 it is exactly 1, which
    // the tests for >= 1 rely on.
    return members.empty() ? 1 : float(reached) / float(members.size());
}

float CollectionProgress(const CostumeBookClassTableData& chapter)
{
    const std::vector<CostumeBookTableData> steps = UserData::GetCostumeBookData(chapter);
    float sum = 0;
    for (const CostumeBookTableData& step : steps) {
        // Each step weighs the same, however many costumes it has: steps at 1, 0.5 and 0 give 0.5
        // for the chapter.
        sum += CollectionProgress(step);
    }
    return steps.empty() ? 1 : sum / float(steps.size());
}

void LookBookElement::SetLookBook(const CostumeBookClassTableData& data,
                                  Callback<const CostumeBookClassTableData&> onSelect)
{
    button->onClick.ConnectOnce(this, [data, onSelect] { onSelect(data); });
    mainIcon->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_InGame, data.Icon);
    nameText->SetText(GameUtil::GetDes(data.Index));
    completeGaugeImage->fillAmount = CollectionProgress(data);
    progressObject->SetActive(data.RewardId > 0);
    UIManager::Instance()->SetReddotObject(ReddotType::CostumeBook, data.Index, redDot);
}

void LookBookCollectBuffElement::SetLookBookCollectBuffElement(const CostumeBookTableData& step)
{
    levelText->SetText(fmt::format("Lv.{}", step.ItemLv));
    buffText->SetText(fmt::format("{} <color=#409EFF>{}</color>", Wardrobe::BuffName(step.RewardId),
                                  GetTable<BuffTable>().GetData(step.RewardId).GetBuffedString(step.RewardValue)));

    const bool isCleared = UserData::Instance().userShopData.CheckClearLookBook(step.Index);
    const bool canClear = !isCleared && CollectionProgress(step) >= 1;
    // Before the level is reached the box shows without its check; once reached, the button
    // replaces the box; after clearing, the box is back with its check.
    checkBoxObject->SetActive(!canClear);
    checkObject->SetActive(isCleared);
    clearButton->node().SetActive(canClear);
    clearButton->onButtonClickEvent.ConnectOnce(this, [this, step] { Clear(step); });
}

void LookBookCollectBuffElement::Clear(const CostumeBookTableData& step)
{
    UserData& user = UserData::Instance();
    LogManager::Log("m_lookbook",
                    {{"stage_", std::to_string(user.userStageData.stageIndex)}, {"idx", std::to_string(step.Index)}});
    user.userShopData.AddLookBook(step.Index);
    // Has to follow AddLookBook, because it asks the record again whether the step is cleared.
    SetLookBookCollectBuffElement(step);
    UIManager::Instance()->RefreshReddot(ReddotType::CostumeBook, step.Group);
}

void LookBookCollectElement::SetLookBookDetail(std::span<const CostumeBookTableData> steps)
{
    // Needs at least one step. The first one supplies the name and the costumes for the whole set.
    lookbookNameText->SetText(GameUtil::GetDes(steps.front().Name));
    ShowEach(slotElements, steps.front().GetMembers(), [](CostumeSlotElement& tile, int costume) {
        tile.SetCostumeTableData(costume, Wardrobe::Record().GetCostumeHistoryLevel(costume));
        tile.SetTapAction([row = tile.Row()] { PopupManager::Instance()->ShowCostumeInfoPopup(row); });
    });
    ShowEach(slotBuffElements, steps, &LookBookCollectBuffElement::SetLookBookCollectBuffElement);
}

} // namespace fizz
