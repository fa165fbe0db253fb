/*
 * Draws what the staff rows share: a card with picture, name and products, and the looks of the
 * hire button. The card combines a staff entry with the current stage's data. The button's
 * variants all pass through one setter that replaces colour, icon, text and action together, so a
 * reused button keeps nothing of its last look.
 */
#include "Game/Upgrade/Older/StaffWidgets.h"

#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/StageObject.h"
#include "Game/Table/CharacterTables.h"
#include "Game/Text/OlderUpgrades.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/ShowEach.h"
#include "Game/Upgrade/Older/StaffRoster.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {

void StaffCard::Show(const StaffEntry& staff) const
{
    staffIcon->sprite = staffIconDim->sprite = Sprite::Named(GetTable<NPCTable>().GetHireNPCIcon(staff.npcIndex));
    staffText->SetText(GameUtil::GetDes(staff.npcIndex));
    // Super staff are lit even while their role is unfilled, but their products still follow
    // isEnable and stay dimmed.
    SetLit(staff.isEnable || staff.isSuper);
    SetAssigendElements(staff);
}

void StaffCard::SetLit(bool isLit) const
{
    staffIcon->node().SetActive(isLit);
    staffIconDim->node().SetActive(!isLit);
}

void StaffCard::SetAssigendElements(const StaffEntry& staff) const
{
    const StageObject& stage = *StageObject::Current();
    std::vector<int> products = ValueOr(stage.cachedStageStaffData, staff.Role()).pushProducts;
    // This sorts a copy, so the stage's own order is untouched.
    SortByPrice(products);
    ShowEach(productElements, products,
             [](Image& icon, int product) { icon.sprite = ResourcesLoader::LoadProductSprite(product); });
    ShowEach(productDims, products, [&](Image& dim, int product) {
        // A product is clear only when the role is filled and the product itself is prepared.
        dim.node().SetActive(!staff.isEnable || !ValueOr(stage.cachedProductData, product));
    });
}

void SetHireButton(CommonButton& button, CommonButtonColor scheme, Sprite icon, std::string_view text,
                   Callback<> onClick)
{
    button.SetCommonColor(scheme);
    button.SetEnableText();
    button.buttonIcon->sprite = icon;
    button.buttonIcon->node().SetActive(bool(icon));
    button.buttonText->SetText(text);
    button.buttonText->node().SetActive(!text.empty());
    // Rows are redrawn many times, and without this each redraw would add another action to the
    // same press.
    button.RemoveAllListeners();
    button.onButtonClickEvent.Connect(std::move(onClick));
}

void SetLockedButton(CommonButton& button)
{
    SetHireButton(button, CommonButtonColor::DISABLE, ResourcesLoader::LoadLockIcon(), "");
}

void SetLastingHireButton(CommonButton& button, Callback<> onClick)
{
    SetHireButton(button, CommonButtonColor::ORANGE, {}, GameUtil::GetDes(Text::EmployHire), std::move(onClick));
}

void SetWorkButton(CommonButton& button)
{
    SetHireButton(button, CommonButtonColor::DISABLE, LoadWorkIcon(), GameUtil::GetDes(Text::EmployWorking));
}

Sprite LoadWorkIcon()
{
    return Sprite::Named("UI_Icon_Work");
}

} // namespace fizz
