/*
 * Builds the node tree of the whole UI: four canvases under one root, the layers of the main
 * canvas, and then their contents. The UIManager sits on the main canvas and its fields are filled
 * first, since the builders called at the end find their places through them.
 */
#include "Game/UI/Templates/ScreenLayers.h"

#include "Engine/Widgets/Canvas.h"
#include "Game/UI/Common/SafeArea.h"
#include "Game/UI/Hud/Joystick.h"
#include "Game/UI/Hud/ToastMessage.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Templates/GoodsBar.h"
#include "Game/UI/Templates/HudTemplates.h"

namespace fizz {
namespace {

// The toasts are made in advance, so this is how many plates there are to show at once.
constexpr int ToastCount = 3;

// `depth` counts down from the main canvas.
Node& AddCanvas(Node& parent, std::string name, Canvas::Mode mode, int depth)
{
    Node& node = parent.AddChild(std::move(name));
    node.Add<Canvas>(mode).layer = layer::Screen - depth;
    return node;
}

Joystick& BuildJoystick(Node& canvas)
{
    auto& joystick = kit::Layer(canvas, "Joystick").Add<Joystick>();
    // The layer itself takes the touch, so a press need not land on the base.
    joystick.rect().isHitTarget = true;
    joystick.joystickBack = kit::Picture(joystick, "Joystick_Base");
    // A child of the base, so it goes wherever the base is put.
    joystick.joystickHead = kit::Picture(*joystick.joystickBack, "Joystick_Knob");
    // Comes last, once both pictures are set.
    joystick.HideJoystick();
    return joystick;
}

void BuildToasts(UIManager& ui)
{
    Node& stack = kit::Column(*ui.toastTransform, {.name = "Stack", .size = {660, 0}, .gap = 10});
    kit::Pin(stack, Anchor::Bottom, {0, 200});
    for (int i = 0; i < ToastCount; ++i) {
        Node& plate = kit::Column(stack, {.name = "Toast", .padding = Padding{32, 20}, .sprite = "Toast"});
        // A plate fits its text, but grows no larger than 660 by 300.
        plate.Get<Rect>()->SetRule({.width = Sizing::Content, .height = Sizing::Content, .max = {660, 300}});
        auto& toast = kit::Hidden(plate).Add<ToastMessage>();
        toast.toastText = kit::Paragraph(plate, {}, {.color = kit::color::Cream});
        ui.toastMessages.emplace_back(toast);
    }
}

} // namespace

UIManager& BuildScreenLayers(Node& parent)
{
    Node& root = parent.AddChild("UI");
    Node& canvas = AddCanvas(root, "Canvas", Canvas::Mode::Screen, 0);
    auto& ui = canvas.Add<UIManager>();
    ui.joystick = BuildJoystick(AddCanvas(root, "Floor", Canvas::Mode::Screen, 3));
    ui.inGameUITransform = AddCanvas(root, "InGameUI", Canvas::Mode::World, 2);
    ui.interactiveTransform = AddCanvas(root, "Interactive", Canvas::Mode::World, 1);

    // Later layers lie over earlier ones, so the order of these calls matters: system popups cover
    // the loading screens, toasts cover those popups, and advertisements cover everything on this
    // canvas.
    ui.hudTransform = kit::Layer(canvas, "HUD");
    ui.hudBottom = kit::Layer(*ui.hudTransform, "Bottom");
    ui.hudTop = kit::Layer(*ui.hudTransform, "Top");
    const auto& popups = kit::Layer(canvas, "Popups").Add<PopupManager>();
    ui.frontPopupTransform = kit::Layer(canvas, "FrontPopups");
    ui.loadingTransform = kit::Layer(canvas, "Loading");
    ui.cutsceneTransform = kit::Layer(canvas, "Cutscene");
    ui.smallLoadingTransform = kit::Layer(canvas, "SmallLoading");
    ui.systemPopupTransform = kit::Layer(canvas, "SystemPopups");
    ui.toastTransform = kit::Layer(canvas, "Toasts");
    ui.adTransform = kit::Layer(canvas, "Advertisements");

    auto& safeArea = canvas.Add<SafeArea>();
    // Three rects are handed over: the popups and the two HUD edges. The full-screen layers, such
    // as loading, are not among them.
    safeArea.popupManagerTransform = popups.node().Get<Rect>();
    safeArea.rectTransformTop = ui.hudTop->Get<Rect>();
    safeArea.rectTransformBottom = ui.hudBottom->Get<Rect>();

    BuildHud(ui);
    BuildGoodsBar(ui);
    BuildToasts(ui);
    return ui;
}

} // namespace fizz
