/*
 * Fills the widgets that describe a costume with texts and grade colours. CostumeSubBuffs reads a
 * row's buffs at two levels, decides which lines are shown, and hands each to
 * CostumeBuffElement::SetData. The grade badge and the heading work the same way from the row's
 * grade and name.
 */
#include "Game/Costume/Elements/CostumeBuffElement.h"

#include "Game/Core/ColorManager.h"
#include "Game/Core/GameUtil.h"
#include "Game/Costume/Wardrobe.h"

namespace fizz {

void CostumeBuffElement::SetData(int buffIndex, int buffBeforeValue, int buffAfterValue, GradeType gradeType)
{
    const Color textColor = ColorManager::GetGradeTextColor(gradeType);
    buffBackground->color = ColorManager::GetGradeColor(gradeType);
    buffTitle->SetText(Wardrobe::BuffName(buffIndex));
    buffTitle->color = textColor;
    buffBeforeValueText->SetText(Wardrobe::BuffValueText(buffIndex, buffBeforeValue));
    buffBeforeValueText->color = textColor;

    // The arrow and the second value share one condition, so they come and go together. A reused
    // line is reset here on each call.
    buffArrow->node().SetActive(buffAfterValue > 0);
    buffAfterValueText->node().SetActive(buffAfterValue > 0);
    if (buffAfterValue > 0) {
        buffArrow->color = textColor;
        buffAfterValueText->SetText(Wardrobe::BuffValueText(buffIndex, buffAfterValue));
    }
}

void CostumeSubBuffs::Show(const CostumeTableData& row, int level, int nextLevel) const
{
    const auto show = [](CostumeBuffElement& line, int buff, int now, int next, GradeType grade) {
        line.node().SetActive(buff > 0);
        if (buff > 0) {
            // Equal values are passed as 0, which SetData takes as no second value: 5 and 5 show
            // one number, 5 and 8 show both with the arrow.
            line.SetData(buff, now, next == now ? 0 : next, grade);
        }
    };
    const auto now = row.GetBuffValuesByLevel(level);
    const auto next = row.GetBuffValuesByLevel(nextLevel);
    show(*rare, row.RareBuff, now.rare, next.rare, GradeType::Rare);
    // The third buff is shown only if the costume has a second one as well. Its line takes the
    // colours of Epic.
    show(*unique, row.RareBuff > 0 ? row.UniqueBuff : 0, now.unique, next.unique, GradeType::Epic);
}

void CostumeGradeElement::SetGrade(GradeType gradeType)
{
    gradeBackground->color = ColorManager::GetGradeColor(gradeType);
    gradeText->color = ColorManager::GetGradeTextColor(gradeType);
    gradeText->SetText(GameUtil::GetGradeText(gradeType));
}

void CostumeHeading::Show(const CostumeTableData& row) const
{
    grade->SetGrade(row.Grade);
    name->SetText(GameUtil::GetDes(row.Name));
}

} // namespace fizz
