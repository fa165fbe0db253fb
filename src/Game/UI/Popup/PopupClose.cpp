#include "Game/UI/Popup/PopupClose.h"

#include "Engine/Base/Format.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Text/Popups.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UserData/UserDataManager.h"

namespace fizz {

// What has not been written yet is written now, so that the note says whether the disk takes it before the player
// quits on the word of a write that went well before the disk filled.
void PopupClose::ShowPopup()
{
    PopupBase::ShowPopup();
    if (Engine::Get().store().HasUnflushedChanges()) {
        UserDataManager::RequestSave(SavePriority::Force);
    }
    ShowSaving();
}

void PopupClose::InitializePopup()
{
    PopupBase::InitializePopup();
    exitButton->AddListener(this, [] { GameScene::Instance()->KillApplication(); });
    Engine::Get().store().writeFailureChanged.Connect(this, &PopupClose::ShowSaving);
}

void PopupClose::ShowSaving()
{
    const Store& store = Engine::Get().store();
    note->SetText(store.IsWriteFailing() ? Format(GameUtil::GetDes(Text::QuitNotSaved), UserDataManager::WriteFailure())
                                         : GameUtil::GetDes(Text::QuitNote));
}

} // namespace fizz
