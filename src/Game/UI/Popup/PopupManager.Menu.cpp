#include "Game/UI/Popup/PopupManager.h"

#include "Game/Core/PrefabKeys.h"
#include "Game/Service/PopupAccount.h"

namespace fizz {

void PopupManager::ShowAccountPopup()
{
    AddPopup<PopupAccount>(KEY_UI_Popup_Account, [](PopupAccount& popup) { popup.ShowAccountPopup(); }, true);
}

} // namespace fizz
