/*
 * Connects the category tabs to their screen. A tap plays the click and then runs the callback
 * with the tab's slot, while Select records the choice and sets the animators. A tap does not call
 * Select by itself; that is up to the screen's callback.
 */
#include "Game/Costume/Elements/CostumeCategoryButton.h"

#include "Game/Core/SoundManager.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {

void CostumeCategoryButton::AddListener(Callback<> onClickCallBack)
{
    button->onClick.ConnectOnce(this, [onClickCallBack = std::move(onClickCallBack)] {
        PlaySound(SFXType::SFX_UI_Button_Click);
        onClickCallBack();
    });
}

void CostumeCategoryButton::SetReddotObj(ReddotType reddotType, int type)
{
    UIManager::Instance()->SetReddotObject(reddotType, type, reddot);
}

void CostumeCategoryTabs::AddListener(const Callback<CostumeType>& onChoose)
{
    for (const auto& [type, tab] : buttons) {
        // Both are copied into the tab's callback, which outlives this loop and the parameter.
        tab->AddListener([onChoose, type] { onChoose(type); });
    }
}

bool CostumeCategoryTabs::Select(CostumeType type)
{
    // Stores the new type and compares the old one in a single step. Choosing the current tab
    // again only replays its idle state, and at() throws if that type has no tab.
    if (std::exchange(current, type) == type) {
        buttons.at(type)->animator->Play("Select_Idle");
        return false;
    }
    for (const auto& [tabType, tab] : buttons) {
        tab->animator->Play(tabType == type ? "Select" : "Unselect");
    }
    return true;
}

} // namespace fizz
