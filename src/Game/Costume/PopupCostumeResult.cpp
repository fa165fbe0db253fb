/*
 * Plays the result screen shared by level-ups and combinations. Each of the two derived popups
 * fills in its own widgets and calls ShowResult, which sets the common texts, blocks closing,
 * hides the buff lines and starts a routine. The routine waits for the animator, slides the lines
 * in one after another and ends in DoneLevelUpPopup, which allows closing again.
 */
#include "Game/Costume/PopupCostumeResult.h"

#include "Game/Core/SoundManager.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/LogManager.h"

namespace fizz {

void PopupCostumeResult::ShowResult(int costumeIndex, int levelBefore, int levelAfter, std::string awaitedState)
{
    ShowPopup();
    completeText->SetActive(false);
    // Lifted at the end of the routine, so awaitedState must name a state that the animator does
    // reach.
    blockClose = true;

    const CostumeTableData& row = Wardrobe::RowOf(costumeIndex);
    heading.Show(row);
    costumeSlotElement->SetCostumeTableData(costumeIndex, levelAfter);
    salesrevenueText->SetText(Wardrobe::BuffName(row.MainBuff));
    beforeSalesRevenueText->SetText(Wardrobe::BuffValueText(row.MainBuff, row.GetBuffValuesByLevel(levelBefore).main));
    afterSalesRevenueText->SetText(Wardrobe::BuffValueText(row.MainBuff, row.GetBuffValuesByLevel(levelAfter).main));
    // A combination passes the same level twice, so it shows a single value and no arrow.
    beforeSalesRevenueText->node().SetActive(levelBefore != levelAfter);
    salesRevenueArrow->SetActive(levelBefore != levelAfter);

    subBuffs.Show(row, levelBefore, levelAfter);
    std::vector<Ref<Node>> lines;
    for (Node* line : {&subBuffs.rare->node(), &subBuffs.unique->node()}) {
        // Show has just switched each line on or off to suit the row. The holder takes over that
        // state, then the line alone is hidden until its turn to slide in.
        line->Parent()->SetActive(line->IsActive());
        if (line->IsActive()) {
            lines.emplace_back(line);
            line->SetActive(false);
        }
    }

    // A routine left from an earlier showing could go on moving the lines and allow closing too
    // early.
    _animation.Stop();
    _animation = StartRoutine(WaitPopupAnimation(std::move(lines), std::move(awaitedState)));
    PlaySound(SFXType::SFX_Costume_Upgrade_Success);
}

// Both parameters are taken by value, since the routine goes on after ShowResult has returned.
Routine PopupCostumeResult::WaitPopupAnimation(std::vector<Ref<Node>> lines, std::string awaitedState)
{
    co_await WaitUntil([&] { return costumeAnimator->IsInState(awaitedState); });
    // Two lines wait 0.9 seconds, none waits 0.5.
    co_await WaitSeconds(0.5f + 0.2f * float(lines.size()));
    for (const Ref<Node>& line : lines) {
        // Each line starts at -10, runs past its place to 5 and settles at 0, and only then does
        // the next begin.
        line->SetLocalPosition({-10, 0});
        line->SetActive(true);
        co_await tween::LocalMoveX(*line, 5, 1.f / 6);
        co_await tween::LocalMoveX(*line, 0, 1.f / 6);
    }
    DoneLevelUpPopup();
}

void PopupCostumeResult::DoneLevelUpPopup()
{
    completeText->SetActive(true);
    blockClose = false;
}

void PopupCostumeLevelUp::ShowCostumeLevelUpPopup(const CostumeUserData& costumeUserData, int addlv)
{
    const int before = costumeUserData.costumeLevel;
    const int after = before + addlv;
    costumeCurrentLevelText->SetText(std::to_string(before));
    costumeNextLevelText->SetText(std::to_string(after));
    LogManager::Log("m_costume_levelup", {{"idx", std::to_string(costumeUserData.costumeIndex)},
                                          {"b_level", std::to_string(before)},
                                          {"a_level", std::to_string(after)}});
    LogManager::SimpleLog("m_upgrade_costume_first");

    ShowResult(costumeUserData.costumeIndex, before, after, "Costume_LevelUp_Idle");
    const CostumeType slot = Wardrobe::RowOf(costumeUserData.costumeIndex).Type;
    // Counted once under the costume's type and once under 0, by 1 each time however many levels
    // were gained.
    MissionManager::CountMission(MissionCategoryType::COSTUME_UPGRADE, int(slot), 1);
    MissionManager::CountMission(MissionCategoryType::COSTUME_UPGRADE, 0, 1);
}

void PopupCombineResult::ShowCostumeLevelUpPopup(const CostumeUserData& costumeUserData,
                                                 const std::vector<CostumeUserData>& materials)
{
    for (size_t i = 0; i < materials.size(); ++i) {
        // There are two tiles, and at() throws on a third material. With fewer materials the
        // remaining tiles keep what they showed before.
        costumeSlotElement_Materials.at(i)->SetCostumeTableData(materials[i].costumeIndex, materials[i].costumeLevel);
    }
    const int level = costumeUserData.costumeLevel;
    ShowResult(costumeUserData.costumeIndex, level, level, "Costume_Edit_Result_Show");
}

} // namespace fizz
