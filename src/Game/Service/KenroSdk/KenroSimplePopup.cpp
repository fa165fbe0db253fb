/*
 * Shows a message that a coroutine can wait for: the button and the back key both lead to Close,
 * which destroys the node, and the wait ends when the Ref to the popup turns empty.
 */
#include "Game/Service/KenroSdk/KenroSimplePopup.h"

#include "Engine/Widgets/Button.h"
#include "Game/Service/KenroSdk/KenroSdk.h"

namespace fizz {

Routine KenroSimplePopup::ShowFromResourceTask(std::string resourcePath)
{
    const Ref<KenroSimplePopup> popup = KenroSdk::Place(resourcePath).Get<KenroSimplePopup>();
    popup->Show();
    co_await WaitUntil([popup] { return !popup; });
}

void KenroSimplePopup::Show()
{
    okButton->onClick.ConnectOnce(this, &KenroSimplePopup::Close);
    Open();
}

// Its one button is all that it asks for.
bool KenroSimplePopup::CloseByBackKey()
{
    Close();
    return true;
}

void KenroSimplePopup::Close()
{
    // Keeps a second close from raising OnClickOK again.
    if (!node().IsDestroyed()) {
        OnClickOK();
        node().Destroy();
    }
}

} // namespace fizz
