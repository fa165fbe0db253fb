/*
 * Turns touches on the floor into steering, taps and zoom. The pointer handlers place the stick
 * and keep a direction, which Update passes to the player in each frame while a touch is on.
 * Pinches and the wheel both end in Pinch, which keeps the camera between the limits that Init
 * read.
 */
#include "Game/UI/Hud/Joystick.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Widgets/Image.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/InputHandler.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {
namespace {

constexpr float ShownAlpha = 175 / 255.f;
constexpr float PixelsPerNotch = 50;

Ref<Player> Bird()
{
    return GameScene::Instance()->player;
}

} // namespace

void Joystick::Init()
{
    Camera::Main()->halfHeight = GameConfig::Const_Main_Camera_Default();
    _minCamera = GameConfig::Const_Main_Camera_Min();
    _maxCamera = GameConfig::Const_Main_Camera_Max();
}

void Joystick::ActiveJoystice(bool active)
{
    joystickBack->SetEnabled(active);
    joystickHead->SetEnabled(active);
}

void Joystick::ShowJoystick()
{
    joystickBack->color.a = joystickHead->color.a = ShownAlpha;
}

void Joystick::HideJoystick()
{
    joystickBack->color.a = joystickHead->color.a = 0;
}

void Joystick::Update()
{
    if (const Input& input = Input::Get(); input.TouchCount() == 2) {
        const Input::Touch& a = input.GetTouch(0);
        const Input::Touch& b = input.GetTouch(1);
        // The distance between the fingers now, less that of the frame before. Fingers that part
        // from 200 to 230 pixels give 30, which at a zoomSpeed of 0.01 takes 0.3 off the
        // half-height.
        Pinch(glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta));
    }
    if (_isTouch && Bird()) {
        Bird()->MoveVector(_direction * DeltaTime());
    }
}

void Joystick::OnPointerDown(const PointerEvent& event)
{
    if (Input::Get().TouchCount() == 1) {
        // The back moves first, because OnTouch measures the finger's offset from it.
        joystickBack->node().SetLocalPosition(rect().ScreenToLocal(event.position));
        OnTouch(event.position);
        UIManager::Instance()->CloseTimePackageArea();
    }
}

void Joystick::OnPointerMove(const PointerEvent& event)
{
    if (Input::Get().TouchCount() == 1) {
        OnTouch(event.position);
        _isTouch = true;
        _isDrag = false;
    }
}

void Joystick::OnPointerUp(const PointerEvent& event)
{
    // OnTouch has set _isTouch at the press, so a plain tap passes as well. A cancelled touch is
    // no tap, but still stops the player below.
    if (_isTouch && !_isDrag && !event.isCancelled) {
        InputHandler::OnTouch(event.position);
    }
    _isTouch = _isDrag = false;
    joystickHead->node().SetLocalPosition({});
    HideJoystick();
    if (Bird()) {
        Bird()->StopMove();
    }
}

void Joystick::OnWheel(float notches)
{
    Pinch(notches * PixelsPerNotch);
}

void Joystick::OnTouch(Vec2 position)
{
    const Vec2 offset = rect().ScreenToLocal(position) - joystickBack->node().LocalPosition();
    // The head stays within half the back's width: on a back 200 wide, a finger 150 away puts it
    // 100 away. The direction is normalised from the whole offset.
    joystickHead->node().SetLocalPosition(MoveTowards({}, offset, joystickBack->rect().Size().x / 2));
    _direction = Normalized(offset);
    _isTouch = true;
    ShowJoystick();
}

// Before the first stage there are no limits to keep to, and nothing to look at.
void Joystick::Pinch(float pixelsApart)
{
    if (_maxCamera > 0) {
        float& size = Camera::Main()->halfHeight;
        size = std::clamp(size - pixelsApart * zoomSpeed, _minCamera, _maxCamera);
    }
}

} // namespace fizz
