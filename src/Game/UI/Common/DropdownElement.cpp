#include "Game/UI/Common/DropdownElement.h"

#include "Game/UI/Common/LocalizedText.h"
namespace fizz {

void DropdownElement::Init(Callback<int> listButtonCallBack)
{
    sortListObject->SetActive(false);
    if (sortListParent) {
        sortListObject->SetParent(*sortListParent, Node::Keep::Local);
    }

    currentButton->RemoveAllListeners();
    currentButton->AddListener(this, &DropdownElement::ToggleList);
    for (int order = 0; const Ref<CommonButton>& choice : sortListButtons) {
        choice->RemoveAllListeners();
        choice->AddListener(this, [this, listButtonCallBack, order = order++] {
            listButtonCallBack(order);
            SetDropdownOrder(order);
        });
    }
}

void DropdownElement::SetDropdownOrder(int order)
{
    CommonButton& chosen = *sortListButtons.at(size_t(order));
    for (const Ref<CommonButton>& choice : sortListButtons) {
        choice->SetDisableColor();
    }
    chosen.SetEnableColor();

    // The list may never have been open, and then its texts have not been looked up yet.
    if (LocalizedText* localized = chosen.buttonText->node().Get<LocalizedText>()) {
        localized->SetText();
    }
    currentButton->buttonText->SetText(chosen.buttonText->text());
    if (currentButton->buttonIcon2) {
        currentButton->buttonIcon2->node().SetLocalRotation(chosen.buttonIcon2->node().LocalRotation());
    }
    sortListObject->SetActive(false);
}

// The list hangs under the button, wherever the layout has put that by now.
void DropdownElement::ToggleList()
{
    const Box box = currentButton->button->rect().LocalBox();
    sortListObject->Get<Rect>()->Refresh();
    sortListObject->SetPosition(currentButton->node().World() * Vec2{box.Centre().x, box.min.y});
    sortListObject->SetActive(!sortListObject->IsActive());
}

} // namespace fizz
