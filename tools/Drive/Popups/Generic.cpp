/*
 * Registers openers for popups that belong to no single feature: closing, a notice, a review
 * request, a loading sign and a network check. Two go through PopupManager's own methods, two are
 * built from templates by OpenUnopened, and the loading sign is an existing popup held by the
 * scene.
 */
#include "Drive/Commands.h"
#include "Drive/Popups/Unopened.h"
#include "Engine/Render/Sprite.h"
#include "Game/Core/GameScene.h"
#include "Game/Text/Popups.h"
#include "Game/UI/Loading/PopupSmallLoading.h"
#include "Game/UI/Popup/PopupReview.h"
#include "Game/UI/Popup/PopupWifiCheck.h"
#include "Game/UI/Templates/GenericPopups.h"

namespace fizz::drive {

void AddGenericPopups(Commands& commands)
{
    commands.popups["PopupClose"] = &PopupManager::ShowClosePopup;
    commands.popups["PopupNormal"] = [](PopupManager& popups) {
        popups.ShowNormalPopup(Text::NoticeTitle, Sprite::Named("Popup_Notice"), Text::QuitQuestion, Text::QuitNote,
                               Text::ReviewButton, {}, Text::QuitButton, {}, true);
    };
    commands.popups["PopupReview"] = [](PopupManager& popups) { OpenUnopened<PopupReview>(popups, BuildReviewPopup); };
    // The popup belongs to GameScene, so the scene must exist when this runs.
    commands.popups["PopupSmallLoading"] = [](PopupManager& popups) {
        popups.ShowHeld(*GameScene::Instance()->popupSmallLoading, false); // Listed, so that it can be closed.
    };
    commands.popups["PopupWifiCheck"] = [](PopupManager& popups) {
        OpenUnopened<PopupWifiCheck>(popups, BuildWifiCheckPopup);
    };
}

} // namespace fizz::drive
