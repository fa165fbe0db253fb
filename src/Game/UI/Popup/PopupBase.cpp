/*
 * Takes a popup through its phases, driven by the animator's clip events or, without an animator,
 * at once. ShowPopup activates the node; OnClickClose only starts the closing clip, whose event
 * leads to ClosePopup, and that hides the node and tells the manager, then the listeners. The
 * phase decides whether a close request counts and whether the front dim button is up.
 */
#include "Game/UI/Popup/PopupBase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Button.h"
#include "Game/Core/SoundManager.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz {

void PopupBase::InitializePopup()
{
    // A second call stops here, so nothing is connected twice. This guards the base's wiring only,
    // not what an override adds after it.
    if (std::exchange(_isBaseInit, true)) {
        return;
    }
    for (const Ref<Button>& button : {closeButton, dimButton}) {
        if (button) {
            button->onClick.Connect(this, &PopupBase::OnClickClose);
        }
    }
    _animator = node().Get<Animator>();
    if (_animator) {
        _animator->onEvent.Connect(this, &PopupBase::OnAnimationEvent);
    }
}

void PopupBase::ShowPopup()
{
    if (!_isBaseInit) {
        InitializePopup();
    }
    // The node may have been destroyed while the popup initialized.
    if (node().IsDestroyed()) {
        return;
    }
    if (!node().IsActive()) {
        // Without an animator no event would ever end the opening phase, so the popup starts out
        // still.
        SetPhase(_animator ? Phase::Opening : Phase::Still);
        node().SetActive(true);
    } else if (_phase == Phase::Closing) {
        // Leaves the closing clip, whose event would otherwise still hide the popup.
        _animator->Play(OpenState);
        SetPhase(Phase::Still);
    }
    PlaySound(SFXType::SFX_UI_Popup_Open);
}

void PopupBase::OnOpenComplete()
{
    SetPhase(Phase::Still);
}

void PopupBase::OnClickClose()
{
    if (blockClose || IsAnim() || !node().IsActive()) {
        return;
    }
    PlaySound(SFXType::SFX_UI_Popup_Close);
    if (_animator) {
        SetPhase(Phase::Closing);
        _animator->SetTrigger(CloseTrigger);
    } else {
        ClosePopup();
    }
}

// It is out of sight before anyone hears of it, because the opener that has been waiting may be this popup's own.
void PopupBase::ClosePopup()
{
    const Ref<PopupManager> manager = PopupManager::Instance();
    SetPhase(Phase::Still);
    node().SetActive(false);
    // Only a popup that was moved to another layer has to go back to the manager's node.
    if (std::exchange(_isFront, false)) {
        node().SetParent(manager->node(), Node::Keep::Local);
    }
    manager->ClosePopup(*this);
    closeCB(*this);
    UIManager::Instance()->RefreshReddot(refreshReddotType);
    // A listener of closeCB may have shown the popup again; it must then survive.
    if (destroysOnClose && !node().IsActive()) {
        node().Destroy();
    }
}

void PopupBase::SetFrontPopup()
{
    SetLayer(*UIManager::Instance()->frontPopupTransform);
}

void PopupBase::SetLayer(Node& layer)
{
    // Moving to the manager's own node clears the flag, since there is then nothing to undo at the
    // close.
    _isFront = &layer != &PopupManager::Instance()->node();
    node().SetParent(layer, Node::Keep::Local);
}

// The presses are taken while it closes too, so that a double tap cannot work a button twice.
void PopupBase::SetPhase(Phase phase)
{
    _phase = phase;
    if (frontDimButton) {
        frontDimButton->node().SetActive(IsAnim());
    }
}

void PopupBase::OnAnimationEvent(std::string_view event)
{
    if (event == OpenedEvent) {
        OnOpenComplete();
    } else if (event == ClosedEvent) {
        ClosePopup();
    }
}

} // namespace fizz
