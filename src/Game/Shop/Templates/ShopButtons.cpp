/*
 * Builds the shop's buttons on the HUD. BuildShopButtons puts its buttons into holders that
 * UIManager must already have, and stores them in UIManager's fields; RegisterShopButtons gives
 * the prefab manager the builders for buttons made on demand. Both rely on BuildTimePackageButton.
 */
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Shop/Templates/OfferTemplates.h"
#include "Game/UI/Buttons/BankButton.h"
#include "Game/UI/Buttons/PackageButtons.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Templates/HudTemplates.h"

namespace fizz {
namespace {

Node& BuildPackageButton(Node& parent)
{
    const auto tile = kit::Tile(parent, {}, {.name = "Promotion", .size = EdgeButtonSize});
    auto& button = tile.node().Add<PackageButton>();
    button.button = tile.button;
    button.buttonIcon = tile.icon;
    button.reddot = kit::RedDot(tile);
    return tile.node();
}

TimePackageButton& BuildTimePackageButton(Node& parent, std::string name)
{
    const auto tile = kit::Tile(parent, {}, {.name = std::move(name), .size = EdgeButtonSize, .face = "Button_Yellow"});
    auto& button = tile.node().Add<TimePackageButton>();
    button.button = tile.button;
    button.buttonIcon = tile.icon;
    Label& time = kit::Label(
        tile, {}, {.name = "Time", .size = {EdgeButtonSize.x + 12, 28}, .font = kit::font::Tiny, .outlined = true});
    button.remainTimeText = kit::PinCentre(time, Anchor::Bottom, {0, 6});
    button.reaminTimeArea = time.node();
    button.reddot = kit::RedDot(tile);
    return button;
}

// The component sits on the holder and the tile is its child, unlike the package buttons above, so
// buttonObject can be hidden while the component's own node stays as it is.
template <std::derived_from<BankButton> T>
T& BuildBankButton(Node& holder, std::string_view icon)
{
    const auto tile = kit::Tile(holder, icon, {.name = "Bank", .size = EdgeButtonSize});
    auto& bank = holder.Add<T>();
    bank.button = tile.button;
    bank.buttonObject = tile.node();
    bank.iconTransform = tile.icon.node();
    bank.reddot = kit::RedDot(tile);
    return bank;
}

} // namespace

void BuildShopButtons(UIManager& ui)
{
    ui.stepButton =
        BuildEdgeButton<StepPackageButton>(*ui.stepPackageHolder, "Steps", "Hud_StepPackage", ButtonType::Step);
    ui.stepPackageButton =
        kit::Hidden(BuildEdgeButton<StepPackageButton>(*ui.packageHolder, "OlderSteps", "Hud_StepPackage"));

    ui.timePackageButton = kit::Hidden(BuildTimePackageButton(*ui.packageHolder, "TimedOffers"));
    ui.defaultTimePackageSprite = Sprite::Named("Hud_Package");
    // The row is a child of the timed button and stands 14 to its right, so it moves with the
    // button. Both start hidden, so showing the row alone is not enough.
    Node& area = kit::Hidden(kit::Row(*ui.timePackageButton, {.name = "Area", .gap = 14}));
    kit::detail::Pin(*area.Get<Rect>(), Anchor::Right, Anchor::Left, {14, 0});
    ui.timePackageArea = area;

    ui.adCostumeBankButton = BuildBankButton<ADCostumeBankButton>(*ui.adCostumeBankHolder, "UI_Icon_Costume");
    ui.meowBankButton = BuildBankButton<MeowBankButton>(*ui.meowBankHolder, "Hud_BonusMoney");
    // Needs buttonObject, which BuildBankButton sets, so the bank has to be built first.
    ui.meowBankButton->saveAmountText = kit::PinCentre(
        kit::Label(*ui.meowBankButton->buttonObject, {}, {.font = kit::font::Tiny, .outlined = true}), Anchor::Bottom);
}

void RegisterShopButtons(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_UI_BTN_Package, BuildPackageButton);
    // The lambda fits the builder to the form of a prefab, a parent in and a node out, since the
    // builder also wants a name and returns its component.
    prefabs.RegisterPrefab(KEY_UI_BTN_TimePackage,
                           [](Node& parent) -> Node& { return BuildTimePackageButton(parent, "Group").node(); });
}

} // namespace fizz
