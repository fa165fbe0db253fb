/*
 * Wires the buttons of the older HUD and plays the tutorial's hints on them. UpdateLockStatus
 * gives at most one hint about upgrades or the progress bar, depending on which steps are cleared,
 * and then lets the roulette have its turn. The unlock routines first wait until no popup is open,
 * so they run on after the call that started them.
 */
#include "Game/UI/Hud/UIManager.h"

#include "Engine/Widgets/CanvasGroup.h"
#include "Engine/Widgets/Graphic.h"
#include "Game/UI/Buttons/HUDButton.h"
#include "Game/UI/Buttons/MainButton.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Progress/StageProgressBar.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

// The older HUD, which is switched off, and the attention that the step tutorial draws to it.
namespace fizz {
namespace {

constexpr int RouletteStage = 2; // No stage has this id at present.
constexpr float AttentionSeconds = 0.5f;
constexpr float FoldSeconds = 0.1f;

PopupManager& Popups()
{
    return *PopupManager::Instance();
}

Wait NoPopup()
{
    return WaitWhile([] { return Popups().IsPopup(); });
}

} // namespace

void UIManager::InitOlderButtons()
{
    // The first five open what their successors do.
    const auto standIn = [](MainButton& older, ButtonBase& successor) {
        // The click is passed on through the successor's own signal, so handlers that are
        // connected to it later run as well. The capture refers to the widget itself, which must
        // outlive the older button's callback.
        older.SetOnClickCallBack({&successor, [&successor] { successor.button->onClick(); }});
    };
    standIn(*upgradeButton, *productManagementButton);
    standIn(*stageUpgradeButton, *stageManagementButton);
    standIn(*costumeButton, *costumesButton);
    standIn(*shopButton, *shopManagementButton);
    standIn(*rouletteButton, *roulettesButton);
    dailyShopButton->SetOnClickCallBack([] { Popups().ShowDailyShopPopup(); });
    employmentButton->SetOnClickCallBack([] { Popups().ShowEmploymentPopup(); });

    eventGroupButtonList->SetActive(false);
    eventGroupButton->onClick.Connect(this,
                                      [this] { eventGroupButtonList->SetActive(!eventGroupButtonList->IsActive()); });

    adGroupButton->onClick.Connect(this, [this] {
        // The raycast flag doubles as the open state. It flips at once while the fade takes
        // FoldSeconds, so a group that is fading out no longer takes clicks, and another click in
        // the meantime turns it round.
        adGroups->blocksRaycasts = !adGroups->blocksRaycasts;
        tween::Fade(*adGroups, adGroups->blocksRaycasts ? 1 : 0, FoldSeconds);
    })();
}

void UIManager::InitEmploymentButtonReddot(ReddotCheckDelegate checkAction)
{
    employmentButton->SetMainReddot(ReddotType::Employment, std::move(checkAction));
}

void UIManager::UpdateLockStatus()
{
    const UserTutorialData& tutorial = UserData::Instance().userTutorialData;
    // Until Upgrade_Price is cleared, the button is alarmed only if Counter_GetMoney has been
    // cleared in the game; otherwise nothing shows. After that, the progress bar gets the arrow
    // until MartStatus is cleared too.
    if (!tutorial.IsTutorialCleared(TutorialStep::Upgrade_Price)) {
        if (tutorial.IsInGameTutorialCleared(TutorialStep_InGame::Counter_GetMoney)) {
            upgradeButton->Alarm();
        }
    } else if (!tutorial.IsTutorialCleared(TutorialStep::MartStatus)) {
        TutorialManager::Get().ShowTutorial_UI(TutorialStep::MartStatus, stageProgressBar->barTransform->node(), false,
                                               TutorialArrow::Dir::Top);
    }
    TryUnlockRoulette();
}

void UIManager::TryUnlockRoulette()
{
    const UserData& user = UserData::Instance();
    // The stage must match exactly, so a later stage does not start the effect even if the step is
    // still open.
    if (!user.userTutorialData.IsTutorialCleared(TutorialStep::Roulette) &&
        user.userStageData.stageIndex == RouletteStage) {
        StartRoutine(IUnlockRoulette());
    }
}

Routine UIManager::IUnlockRoulette()
{
    co_await NoPopup();
    // The pause is counted from the moment the popups are gone, which sets the effect apart from
    // their closing.
    co_await WaitSeconds(AttentionSeconds);
    rouletteButton->unlockEffect->SetActive(true);
}

Routine UIManager::IUnlockCostumeShop()
{
    co_await NoPopup();
    costumeButton->Alarm();
    // Splits the hints in two: the costume button comes first, and the shop, daily shop and
    // costume bank follow together half a second later.
    co_await WaitSeconds(AttentionSeconds);
    shopButton->Alarm();
    dailyShopButton->unlockEffect->SetActive(true);
    aDCostumeBankUnlockEffect->SetActive(true);
}

} // namespace fizz
