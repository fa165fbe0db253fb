#include "Game/UI/Popup/PopupClose.h"

#include "Game/Core/GameScene.h"
#include "Game/UI/Common/CommonButton.h"

namespace fizz {

void PopupClose::InitializePopup()
{
    PopupBase::InitializePopup();
    exitButton->AddListener(this, [] { GameScene::Instance()->KillApplication(); });
}

} // namespace fizz
