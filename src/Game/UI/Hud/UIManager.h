#pragma once

#include "Game/Core/SceneSingleton.h"

namespace fizz {

class Button;
class Label;
class Rect;

// The HUD, and the layers that everything on the screen lies in. It lives for the whole run, while stages come and go
// under it. Each group below has a source file of its own; the builders are in UI/Templates.
class UIManager : public SceneSingleton<UIManager> {
public:
    // The layers, from the bottom up, above the joystick's. The first two lie in the world, at 100 pixels to the unit:
    // place their widgets with Node::SetPosition. The PopupManager's own node lies between the HUD and the front
    // popups.
    Ref<Node> inGameUITransform;    // Bubbles.
    Ref<Node> interactiveTransform; // The buttons over things that can be tapped.
    Ref<Node> hudTransform;
    Ref<Node> frontPopupTransform;
    Ref<Node> loadingTransform;
    Ref<Node> cutsceneTransform;
    Ref<Node> smallLoadingTransform;
    Ref<Node> systemPopupTransform; // Updates, maintenance, errors and the publisher's popups.
    Ref<Node> toastTransform;
    Ref<Node> adTransform;

    // The HUD's two halves, each as large as the screen, which keep clear of its unsafe margins.
    Ref<Node> hudTop;
    Ref<Node> hudBottom;

    Ref<class Joystick> joystick;

    Rect& CanvasRect() const;

    // Whether a cutscene or an advertisement has the screen.
    bool IsCovered() const;

    // The stage cycle: UIManager.cpp. Init runs as every stage starts to load.
    void Init();
    void HideHUD();
    // TODO(hud): ResetStageUI, SetStageProgressTitle, InitStageProgress, InitStageUI and StartStageUI.

    // The goods bar, and where rewards fly to: UIManager.Goods.cpp. In front, it lies over the popups.
    Ref<Node> goodsObject;
    Ref<class GoodsElement> moneyElement;
    Ref<class GoodsElement> gemElement;
    Ref<Button> moneyShopButton;
    Ref<Button> gemShopButton;
    // TODO(hud): set these three in the HUD's template.
    Ref<Node> starProgressTransform;
    Ref<Node> dailyMissionTransform;
    Ref<Node> shopButtonTransform;
    void SetGoodsToFront(bool isFront);
    Node& GetGoodsParent() const { return *goodsObject->Parent(); }

    // Toasts: UIManager.Toasts.cpp. A `value0` that is not empty takes the place of "{0}".
    std::vector<Ref<class ToastMessage>> toastMessages;
    void ShowToastMessage(std::string text, std::string_view value0 = {});
    void ShowToastMessage(int textIndex);

    // Feature buttons: UIManager.Buttons.cpp.

    // Red dots: UIManager.Reddots.cpp.

    // Notices: UIManager.Notices.cpp.

    // Boosts, advertisement offers and bonus money: UIManager.Boosts.cpp.

    // Package buttons: UIManager.Packages.cpp.

private:
    void InitGoods();
};

} // namespace fizz
