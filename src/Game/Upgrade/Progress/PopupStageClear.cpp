/*
 * Plays the completion sound as the banner appears, holds it for 2.5 seconds, then closes it and
 * asks the popup manager for the stage list.
 */
#include "Game/Upgrade/Progress/PopupStageClear.h"

#include "Game/Core/SoundManager.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {
namespace {

constexpr float BannerSeconds = 2.5f;

} // namespace

void PopupStageClear::ShowPopup()
{
    PopupBase::ShowPopup();
    StartRoutine(BannerProcess());
}

Routine PopupStageClear::BannerProcess()
{
    PlaySound(SFXType::SFX_Stage_Complete);
    co_await WaitSeconds(BannerSeconds);
    OnClickClose();
    PopupManager::Instance()->ShowStageListPopup();
}

} // namespace fizz
