/*
 * Builds the nodes of the HUD and stores in UIManager those that the game works with. BuildHud
 * calls one builder for each region: the bottom bar, an older HUD that starts hidden, the two edge
 * columns, the top and the offer buttons. The regions share a few measures, so that the columns
 * and the older HUD keep clear of the bar. DressHudButton turns a tile into a HUD button with a
 * highlight, a lock and a red dot, while BuildMainButton makes the simpler buttons of the older
 * HUD.
 */
#include "Game/UI/Templates/HudTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Game/InGame/Bubbles/ProductsBubble.h"
#include "Game/InGame/Templates/BubbleTemplates.h"
#include "Game/Mission/Screens/StageMissionProgress.h"
#include "Game/Mission/Templates/MissionTemplates.h"
#include "Game/Text/Hud.h"
#include "Game/UI/Buttons/ADBuffGroupButton.h"
#include "Game/UI/Buttons/HUDPackageButton.h"
#include "Game/UI/Buttons/MainButton.h"
#include "Game/UI/Hud/EdgeColumn.h"
#include "Game/UI/Hud/NoticeBubble.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Progress/StageProgressBar.h"
#include "Game/UI/Progress/StageProgressUI.h"
#include "Game/UI/Templates/OfferButtons.h"

namespace fizz {
namespace {

constexpr float EdgeMargin = 16;
constexpr float EdgeGap = 14;
// Also the top of the right column, which so starts level with the mission panel.
constexpr float MissionTop = 150;
constexpr float LeftColumnTop = 260;
constexpr float BarHeight = 158; // Up to the top of its buttons.
constexpr Vec2 BarButtonSize{138, 134};
constexpr int NoticeCount = 3;

// A golden rim that pulses, and two sparks. It is hidden.
Node& BuildHighlight(Node& tile)
{
    constexpr float Seconds = 1;
    Node& effect = kit::Hidden(kit::Layer(tile, "Highlight"));
    // First among the children, so that the tile's icon and dot are drawn over it.
    effect.SetAsFirstSibling();
    kit::Named(kit::Fill(kit::Picture(effect, "Hud_Highlight"), -12), "Rim");
    kit::Named(kit::PinCentre(kit::Icon(effect, "Fx_Spark", 34), Anchor::TopLeft, {-2, 4}), "Spark");
    // The tracks find their nodes by name, so "Rim" and "Spark" must match the names given above.
    // Their swings last as long as the clip, so each loop ends on a whole swing.
    effect.Add<Animator>(Clip{.seconds = Seconds,
                              .loops = true,
                              .tracks = {Swing("Rim", Channel::Scale, 0.96f, 1.04f, Seconds),
                                         Swing("Rim", Channel::Opacity, 0.6f, 1, Seconds),
                                         Swing("Spark", Channel::Scale, 1.2f, 0.4f, Seconds)}});
    return effect;
}

// An x of 0 in `corner` means the left edge and a margin of +16; otherwise the margin is -16,
// inwards from the right. Since y grows upwards, a top of 260 becomes -260.
Node& BuildEdgeColumn(UIManager& ui, std::string name, Vec2 corner, float top)
{
    Node& column =
        kit::Column(*ui.hudTop, {.name = name, .size = {EdgeButtonSize.x, 0}, .gap = EdgeGap, .align = corner});
    kit::Pin(column, corner, {corner.x == 0 ? EdgeMargin : -EdgeMargin, -top});
    // Keeps 158 + 14 = 172 free below: the bar and one gap.
    column.Add<EdgeColumn>().marginBelow = BarHeight + EdgeGap;
    return column;
}

// A column within the column, with the same gap, so that what is put in later is spaced like its
// neighbours.
Node& BuildHolder(Node& column, std::string name)
{
    return kit::Column(column, {.name = std::move(name), .gap = EdgeGap}).Add<EdgeHolder>().node();
}

// The name comes as an argument of its own, so callers leave it out of `look`. The notice starts
// hidden.
NoticeBubble& BuildNotice(Node& column, std::string name, std::string_view icon, const kit::TileOptions& look)
{
    const auto tile = kit::Tile(column, icon, look);
    auto& notice = kit::Named(kit::Hidden(tile.node()), std::move(name)).Add<NoticeBubble>();
    notice.button = tile.button;
    notice.noticeIcon = tile.icon;
    notice.noticeText = tile.caption;
    return notice;
}

void BuildTop(UIManager& ui)
{
    Node& corner = kit::Pin(kit::Row(*ui.hudTop, {.name = "Corner", .gap = 12}), Anchor::TopRight, {-EdgeMargin, -14});
    ui.uploadButton = BuildEdgeButton(corner, "Upload", "UI_Icon_Upload");
    ui.menuButton = BuildEdgeButton(corner, "Menu", "UI_Icon_Menu");

    ui.stageProgressUI = kit::Pin(BuildStarRating(*ui.hudTop), Anchor::TopLeft, {26, -94});
    // Found by name: the star rating's template has to keep a child called "Stars".
    ui.starProgressTransform = ui.stageProgressUI->node().Find("Stars");
    ui.stageMissionProgress = kit::Pin(BuildMissionPanel(*ui.hudTop), Anchor::TopLeft, {22, -MissionTop});
}

void BuildLeftColumn(UIManager& ui)
{
    // This order is both the order in the column and the order of packageButtonList. Some types
    // share a picture, so the buttons are named after the type and not after the icon.
    constexpr std::pair<ButtonType, const char*> Packages[] = {
        {ButtonType::Starter, "Hud_Package_Starter"},  {ButtonType::Turtle, "Hud_Package_Turtle"},
        {ButtonType::Shark, "Hud_Package_Shark"},      {ButtonType::RemoveInterstitialAD, "Hud_RemoveAds"},
        {ButtonType::RemoveAD, "Hud_RemoveAds"},       {ButtonType::RemoveAD_Thema_1, "Hud_Package"},
        {ButtonType::RemoveAD_Thema_2, "Hud_Package"}, {ButtonType::RemoveAD_Thema_3, "Hud_Package"},
        {ButtonType::RemoveAD_Thema_4, "Hud_Package"}};

    // The column lays its children out in the order in which they are added, so the calls below
    // read from top to bottom.
    Node& column = BuildEdgeColumn(ui, "Left", Anchor::TopLeft, LeftColumnTop);
    ui.stepPackageHolder = BuildHolder(column, "StepPackage");
    ui.stageListButton = BuildEdgeButton(column, "StageList", "Hud_StageList", ButtonType::StageList);
    for (const auto& [type, icon] : Packages) {
        ui.packageButtonList.emplace_back(
            BuildEdgeButton<HUDPackageButton>(column, std::string(ToString(type)), icon, type));
    }
    ui.packageHolder = BuildHolder(column, "Packages");

    ui.vipNoticeBubble = BuildNotice(column, "VipNotice", "Hud_VipNotice",
                                     {.size = {EdgeButtonSize.x, 104}, .face = "Button_Violet", .caption = ""});
    // The list is a child of the notice: it moves with the notice and cannot show while that is
    // hidden.
    ui.vipProductBubble = BuildVipOrderList(ui.vipNoticeBubble->node());
    ui.vipNoticeBubble->productsBubble = ui.vipProductBubble->node();
    // The first anchor is the notice's and the second the list's own: the list's left side meets
    // the notice's right side with 10 between them, so it opens towards the middle of the screen.
    kit::detail::Pin(*ui.vipProductBubble->node().Get<Rect>(), Anchor::Right, Anchor::Left, {10, 0});
    // Notice0 to Notice2 look alike, and noticeBubbles holds them in that order.
    for (int i = 0; i < NoticeCount; ++i) {
        ui.noticeBubbles.emplace_back(BuildNotice(column, fmt::format("Notice{}", i), "UI_Icon_Alert",
                                                  {.size = EdgeButtonSize, .face = "Button_Orange"}));
    }
}

ADBuffGroupButton& BuildBoostButton(Node& column)
{
    auto& button = BuildEdgeButton<ADBuffGroupButton>(column, "Boosts", "Hud_Boost", ButtonType::ADBuff);
    Node& offers = kit::Row(button, {.name = "Offers", .gap = 10});
    // The mirror image of the VIP list: this button stands at the right edge, so the row's right
    // side lies 12 to the left of it.
    kit::detail::Pin(*offers.Get<Rect>(), Anchor::Left, Anchor::Right, {-12, 0});
    button.adGroups = offers.Add<CanvasGroup>();
    button.timeWarningIcon =
        kit::Hidden(kit::PinCentre(kit::Icon(button, "UI_Icon_Clock", 36), Anchor::TopLeft)).node();
    return button;
}

void BuildRightColumn(UIManager& ui)
{
    Node& column = BuildEdgeColumn(ui, "Right", Anchor::TopRight, MissionTop);
    ui.dailyMissionButton = BuildEdgeButton(column, "Daily", "Hud_Daily", ButtonType::Daily);
    ui.dailyMissionTransform = ui.dailyMissionButton->node();
    ui.roulettesButton = BuildEdgeButton(column, "Roulette", "Hud_Roulette", ButtonType::Roulettes);
    ui.adBuffGroupButton = BuildBoostButton(column);
    ui.mailBoxButton = BuildEdgeButton(column, "Mail", "Hud_Mail", ButtonType::MailBox);
    // Opening the box does not put its dot out: only emptying it does.
    ui.mailBoxRedDot = std::exchange(ui.mailBoxButton->reddot, nullptr);

    // The holders keep the three kinds of offers in a fixed order, whichever of them is filled
    // first.
    ui.rewardBoostHolder = BuildHolder(column, "RewardBoost");
    ui.buffAdObject = BuildHolder(column, "AdOffers");
    ui.bonusMoneyHolder = BuildHolder(column, "BonusMoney");
}

void BuildBottomBar(UIManager& ui)
{
    // The tray reaches beyond the screen, so that only its top corners show.
    Image& tray = kit::Named(kit::Picture(*ui.hudBottom, "Hud_Tray", {774, 230}), "Tray");
    // With 230 of height and 90 of it below the edge, 140 of the tray shows, and the buttons,
    // which reach up to 158, stand 18 above it. As a hit target it also takes the touches that
    // fall between the buttons.
    kit::Pin(tray, Anchor::Bottom, {0, -90}).rect().isHitTarget = true;

    Node& bar = kit::Row(*ui.hudBottom, {.name = "Bar", .gap = 6});
    // Lifts the row by 158 - 134 = 24, which puts the tops of the buttons at BarHeight. A change
    // to the button size alone therefore leaves the columns right.
    kit::Pin(bar, Anchor::Bottom, {0, BarHeight - BarButtonSize.y});
    const auto add = [&](std::string name, std::string_view icon, std::string_view face, int caption,
                         ButtonType type) -> HUDButton& {
        const auto tile = kit::Tile(bar, icon, {.name = name, .size = BarButtonSize, .face = face, .caption = caption});
        auto& button = tile.node().Add<HUDButton>();
        // Has to come before the next step, since it creates the dot that is moved there.
        DressHudButton(button, tile, type);
        kit::PinCentre(*button.reddot, Anchor::TopRight, {-12, -4}); // Clear of its neighbour.
        return button;
    };
    using enum ButtonType;
    // The calls run from left to right along the bar.
    ui.productManagementButton = add("Products", "Hud_Products", "Button_Blue", Text::HudProducts, ProductManagement);
    ui.stageManagementButton =
        add("Upgrades", "Hud_Upgrades", "Button_Yellow", Text::HudUpgrades, StageManagementUpgrade);
    ui.shopManagementButton = add("Shop", "Hud_Shop", "Button_LightGreen", Text::HudShop, Shop);
    ui.costumesButton = add("Costumes", "Hud_Costumes", "Button_Pink", Text::HudCostumes, Costume);
    ui.vipButton = add("Vip", "Hud_Vip", "Button_Violet", Text::HudVip, VIP);
    ui.shopButtonTransform = ui.shopManagementButton->node();

    // Products and upgrades give the same toast while they are locked.
    ui.productManagementButton->lockToastTextIndex = Text::ProductsLocked;
    ui.stageManagementButton->lockToastTextIndex = Text::ProductsLocked;
}

MainButton& BuildMainButton(Node& parent, std::string name, std::string_view icon)
{
    // Built on the first call and constant from then on, so that the main buttons can share one
    // graph.
    static const auto Graph = std::make_shared<const AnimatorGraph>(AnimatorGraph{
        .states = {{.name = "Idle", .trigger = "Click"},
                   {.name = "Alarm",
                    .clip = {.seconds = 0.5f, .loops = true, .tracks = {Swing("", Channel::Turn, -6, 6, 0.5f)}},
                    .trigger = "Alarm"}}});

    const auto tile = kit::Tile(parent, icon, {.name = std::move(name), .size = EdgeButtonSize});
    auto& button = tile.node().Add<MainButton>();
    button.button = tile.button;
    button.unlockEffect = BuildHighlight(tile.node());
    button.reddot = kit::RedDot(tile);
    // This animator belongs to the tile and is separate from the one that BuildHighlight puts on
    // the effect.
    tile.node().Add<Animator>(Graph);
    return button;
}

// Everything here hangs under one hidden column, so nothing of it shows while ui.olderHud is off.
// The references in UIManager are set all the same, and code that uses them finds real nodes.
void BuildOlderHud(UIManager& ui)
{
    Node& older = kit::Hidden(kit::Column(*ui.hudBottom, {.name = "Older", .gap = EdgeGap}));
    // The same 172 above the bottom that the edge columns leave free.
    ui.olderHud = kit::Pin(older, Anchor::Bottom, {0, BarHeight + EdgeGap});
    ui.stageProgressTitle = kit::Label(older, {}, {.outlined = true});
    ui.stageProgressBar = BuildStageProgressBar(older);

    Node& events = kit::Row(older, {.name = "Events"});
    const auto eventGroup = kit::Tile(events, "UI_Icon_EventCount", {.name = "EventGroup", .size = EdgeButtonSize});
    ui.eventGroupButton = eventGroup.button;
    ui.eventGroupReddot = kit::RedDot(eventGroup);
    // The row must exist before the buttons below, which are built inside it.
    ui.eventGroupButtonList = kit::Row(events, {.name = "List"});
    ui.rouletteButton = BuildMainButton(*ui.eventGroupButtonList, "OlderRoulette", "Hud_Roulette");
    ui.dailyShopButton = BuildMainButton(*ui.eventGroupButtonList, "DailyShop", "UI_Icon_DailyCount");
    // Like the savings bank's holder further down, this is a bare area of a button's size, with
    // nothing but a highlight built into it here.
    ui.adCostumeBankHolder = kit::Area(*ui.eventGroupButtonList, "CostumeBank", EdgeButtonSize);
    ui.aDCostumeBankUnlockEffect = BuildHighlight(*ui.adCostumeBankHolder);

    Node& boosts = kit::Row(older, {.name = "OlderBoosts"});
    ui.meowBankHolder = kit::Area(boosts, "SavingsBank", EdgeButtonSize);
    ui.meowBankUnlockEffect = BuildHighlight(*ui.meowBankHolder);
    ui.adGroupButton = kit::Tile(boosts, "Hud_Boost", {.name = "Fold", .size = EdgeButtonSize}).button;
    // This row gets no children here.
    ui.adGroups = kit::Row(boosts, {.name = "Group"}).Add<CanvasGroup>();

    Node& row = kit::Row(older, {.name = "Main"});
    ui.upgradeButton = BuildMainButton(row, "OlderProducts", "Hud_Products");
    ui.stageUpgradeButton = BuildMainButton(row, "OlderUpgrades", "Hud_Upgrades");
    ui.shopButton = BuildMainButton(row, "OlderShop", "Hud_Shop");
    ui.costumeButton = BuildMainButton(row, "OlderCostumes", "Hud_Costumes");
    ui.employmentButton = BuildMainButton(row, "Employment", "Staff_Cashier");
}

} // namespace

// Expects `button` to sit on the tile's own node, as the bar has it. It fills in the references
// and adds the parts that a plain tile lacks.
void DressHudButton(HUDButton& button, const kit::TileParts& tile, ButtonType type)
{
    button.button = tile.button;
    button.type = type;
    button.highlightFX = BuildHighlight(tile.node());

    // The tile's own icon only keeps the place, so that the one in it is free to fly.
    Image& icon = kit::Fill(kit::Icon(tile.icon, "", Vec2{0}));
    // Takes the sprite out of the tile's icon and leaves that one blank. Otherwise the picture
    // would be there twice, and one copy would stay behind when the other flies.
    icon.sprite = std::exchange(tile.icon.sprite, {});
    button.icon = icon;

    Image& veil = kit::Background(kit::Layer(tile.face, "Lock"), "Button_Grey", kit::color::White.WithAlpha(0.62f));
    // The padlock added next is a child of the veil, so switching lockImage switches both.
    button.lockImage = kit::Hidden(veil).node();
    kit::Pin(kit::Icon(veil, "UI_Icon_Lock", 40), Anchor::TopRight, {-8, -8});
    button.reddot = kit::RedDot(tile);
}

// Builders that share a parent add to it in this order, so the corner buttons, the rating and the
// mission panel come after both columns among the children of hudTop.
void BuildHud(UIManager& ui)
{
    BuildBottomBar(ui);
    BuildOlderHud(ui);
    BuildLeftColumn(ui);
    BuildRightColumn(ui);
    BuildTop(ui);
    BuildOfferButtons(ui);
}

} // namespace fizz
