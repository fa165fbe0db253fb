/*
 * Ties the popup's one button to closing the popup.
 */
#include "Game/UI/Popup/PopupReview.h"

#include "Game/UI/Common/CommonButton.h"

namespace fizz {

void PopupReview::InitializePopup()
{
    PopupBase::InitializePopup();
    button->AddListener(this, &PopupReview::OnClickClose);
}

} // namespace fizz
