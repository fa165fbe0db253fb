/*
 * Closes the screen on both paths: with a toast when the stage is past the last one, otherwise
 * with a move to the next stage.
 */
#include "Game/UI/Progress/LeaveStage.h"

#include "Game/Core/GameScene.h"
#include "Game/Core/SoundManager.h"
#include "Game/Text/Loading.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupBase.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void LeaveStage(PopupBase& screen, int lastStage)
{
    if (UserData::Instance().userStageData.stageIndex > lastStage) {
        UIManager::Instance()->ShowToastMessage(Text::NoFurtherStage);
        return screen.OnClickClose();
    }
    // Stopping comes first, or it would cut off the move sound too.
    SoundManager::Instance()->StopAllSFX();
    PlaySound(SFXType::SFX_Move_Stage);
    screen.OnClickClose();
    GameScene::Instance()->NextStage(false);
}

} // namespace fizz
