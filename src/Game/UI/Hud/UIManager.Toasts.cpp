#include "Game/UI/Hud/UIManager.h"

#include "Game/Core/GameUtil.h"
#include "Game/UI/Hud/ToastMessage.h"

#include <algorithm>

namespace fizz {

// The list is in order of use, so its first is a free toast, or else the one that has shown longest.
void UIManager::ShowToastMessage(std::string text, std::string_view value0)
{
    std::ranges::rotate(toastMessages, toastMessages.begin() + 1);
    ToastMessage& toast = *toastMessages.back();
    toast.node().SetAsLastSibling();
    toast.ShowToastMessage(std::move(text), value0);
}

void UIManager::ShowToastMessage(int textIndex)
{
    ShowToastMessage(GameUtil::GetDes(textIndex));
}

} // namespace fizz
