/*
 * Builds the node tree that the game runs in, under the root it is given. The camera and the
 * managers come first, then the node that carries GameScene with its customers, staff and player,
 * and the screens last, because the loading screens are handed the finished GameScene. The parts
 * are tied together here by plain assignment: the game learns its parents, its nav surface and its
 * player, and the camera learns whom to follow.
 */
#include "App/MainScene.h"

#include "Engine/Navigation/NavSurface.h"
#include "Engine/Render/Camera.h"
#include "Game/Character/CharacterManager.h"
#include "Game/Character/Player.h"
#include "Game/Character/Templates/CharacterTemplates.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/FrameManager.h"
#include "Game/Core/GameScene.h"
#include "Game/Costume/Templates/CostumeTemplates.h"
#include "Game/InGame/Templates/VipPopup.h"
#include "Game/Mission/Templates/MissionTemplates.h"
#include "Game/Service/Templates/MailTemplates.h"
#include "Game/Service/Templates/ServiceTemplates.h"
#include "Game/Shop/Templates/OfferTemplates.h"
#include "Game/Shop/Templates/RewardPopups.h"
#include "Game/Shop/Templates/ShopTemplates.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Templates/GenericPopups.h"
#include "Game/UI/Templates/GoodsBar.h"
#include "Game/UI/Templates/LoadingScreens.h"
#include "Game/UI/Templates/MenuTemplates.h"
#include "Game/UI/Templates/ScreenLayers.h"
#include "Game/Upgrade/Templates/UpgradeTemplates.h"
#include "Game/UserData/GameManager.h"
#include "Game/UserData/Templates/CloudTemplates.h"

namespace fizz {
namespace {

constexpr Color Backdrop = Color::Hex(0xfff3d9);

// Returns the CameraManager rather than the node, because its player can only be filled in after
// BuildPlayer has run.
CameraManager& BuildCamera(Node& root)
{
    Node& node = root.AddChild("Main Camera");
    node.Add<Camera>().background = Backdrop;
    node.Add<MainCameraScaler>();
    return node.Add<CameraManager>();
}

void BuildScreens(Node& root, GameScene& game)
{
    // Everything below hangs on these layers, so they are built before any screen, button or
    // popup.
    UIManager& ui = BuildScreenLayers(root);
    BuildLoadingScreens(ui, game);
    BuildServices(root, ui);
    BuildFlyingIcons(ui, root.AddChild("EffectManager").Add<EffectManager>());

    // Looked up below the UI node and dereferenced without a check: a PopupManager has to be in
    // that tree by now, or the popups have nowhere to go.
    PopupManager& popups = *ui.node().GetInChildren<PopupManager>();
    BuildGenericPopups(popups);
    BuildMenuPopups(popups);
    BuildCloudPopups(popups);
    BuildMailPopups(popups);
    BuildVipPopup(popups);
    BuildDrawPopups(popups);
    BuildWardrobePopups(popups);
    BuildEnhancementPopups(popups);
    BuildMissionPopups(popups);
    BuildRewardPopups(popups);
    BuildUpgradePopups(popups);
    BuildShopPopup(popups);
    BuildRoulettePopup(popups);
    BuildShopButtons(ui);
}

} // namespace

Node& BuildMainScene(Node& root)
{
    CameraManager& camera = BuildCamera(root);
    root.AddChild("GameManager").Add<GameManager>();
    root.AddChild("FrameManager").Add<FrameManager>();
    root.AddChild("CharacterManager").Add<CharacterManager>();

    Node& node = root.AddChild("GameScene");
    auto& game = node.Add<GameScene>();
    game.navMeshSurface = node.Add<NavSurface>();
    game.customerParent = node.AddChild("Customers");
    game.staffParent = node.AddChild("Staff");
    game.player = BuildPlayer(node);
    // The camera was built before there was a player, so the link is made here.
    camera.player = game.player->node();

    BuildScreens(root, game);
    // The caller gets the GameScene's own node, not the root: the camera, managers and screens are
    // its siblings or lie elsewhere under the root.
    return node;
}

} // namespace fizz
