#include "App/MainScene.h"

#include "Engine/Navigation/NavSurface.h"
#include "Engine/Render/Camera.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameScene.h"
#include "Game/UserData/GameManager.h"

namespace fizz {
namespace {

constexpr Color Backdrop = Color::Hex(0xfff3d9);

CameraManager& BuildCamera(Node& root)
{
    Node& node = root.AddChild("Main Camera");
    node.Add<Camera>().background = Backdrop;
    node.Add<MainCameraScaler>();
    return node.Add<CameraManager>();
}

} // namespace

Node& BuildMainScene(Node& root)
{
    BuildCamera(root);
    root.AddChild("GameManager").Add<GameManager>();
    root.AddChild("EffectManager").Add<EffectManager>();

    Node& node = root.AddChild("GameScene");
    auto& game = node.Add<GameScene>();
    game.navMeshSurface = node.Add<NavSurface>();
    game.customerParent = node.AddChild("Customers");
    game.staffParent = node.AddChild("Staff");
    // TODO(characters): build the player's bird; it is game.player, and its node the camera's player.

    // TODO(popups): build the HUD.
    return node;
}

} // namespace fizz
