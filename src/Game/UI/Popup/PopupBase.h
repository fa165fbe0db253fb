#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Component.h"
#include "Game/Table/Enums/Screen.h"

namespace fizz {

class Animator;
class Button;
class Label;

// A screen that opens over the stage. It is closed (inactive), opening, open or closing; a request to close counts only
// while it is open. PopupManager.h tells how to add one.
class PopupBase : public Component {
public:
    // What the animator on the popup's node, if it has one, must know: a trigger, a state, and its two clips' events.
    static constexpr const char* CloseTrigger = "Click_Close";
    static constexpr const char* OpenState = "Open";
    static constexpr const char* OpenedEvent = "OnOpenComplete";
    static constexpr const char* ClosedEvent = "ClosePopup";

    // Set by the template; each may be empty.
    Ref<Button> closeButton;
    Ref<Button> dimButton;
    Ref<Button> frontDimButton; // Takes the presses while the popup opens or closes.
    Ref<Node> panel;
    Ref<Label> popupTitle;

    ReddotType refreshReddotType = ReddotType::None; // Looked at again after every close.
    bool blockClose = false;                         // OnClickClose does nothing.
    bool destroysOnClose = false;

    // After every close, when the manager has taken the popup off its list.
    Signal<PopupBase&> closeCB;

    bool IsAnim() const { return _phase != Phase::Still; }
    bool IsOpening() const { return _phase == Phase::Opening; }

    // On a popup that is opening or open it changes nothing; one that is closing is open again at once.
    virtual void ShowPopup();
    virtual void OnOpenComplete();

    // The request, with its sound and animation; and the close itself, at once.
    virtual void OnClickClose();
    virtual void ClosePopup();

    // Until it closes, the popup lies on the front layer, or on another; the manager's node is the normal one.
    void SetFrontPopup();
    void SetLayer(Node& layer);

protected:
    // ShowPopup calls it once, before the first showing: the place to wire buttons. An override calls this one.
    virtual void InitializePopup();

private:
    enum class Phase { Still, Opening, Closing };

    void SetPhase(Phase phase);
    void OnAnimationEvent(std::string_view event);

    Ref<Animator> _animator;
    Phase _phase = Phase::Still;
    bool _isBaseInit = false;
    bool _isFront = false;
};

} // namespace fizz
