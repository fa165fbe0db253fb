/*
 * Registers openers for three tutorial popups, two of them through overloads of ShowTutorialPopup.
 */
#include "Drive/Commands.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz::drive {

void AddTutorialPopups(Commands& commands)
{
    commands.popups["PopupTutorialInfo"] = [](PopupManager& popups) {
        popups.ShowTutorialPopup(KEY_UI_Popup_Tutorial_03, {}, true);
    };
    commands.popups["TutorialPopupElement"] = &PopupManager::ShowGuardInfo;
    commands.popups["PopupTutorial"] = [](PopupManager& popups) {
        // Points at the star progress on the HUD, so UIManager must exist by the time this is
        // opened.
        popups.ShowTutorialPopup(TutorialStep::MartStatus, UIManager::Instance()->starProgressTransform, true,
                                 TutorialArrow::Dir::Top);
    };
}

} // namespace fizz::drive
