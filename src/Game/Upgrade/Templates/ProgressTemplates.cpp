/*
 * Builds the stage and theme lists with their rows, the stage-clear banner, and the story and
 * move-stage popups. The two lists are built at once and stored in the PopupManager, while the
 * rest is registered under prefab keys. Animation clips find their targets by node name, so names
 * such as "Stamp", "Padlock" and "Island" must match between the tracks and the nodes. The row
 * elements keep the animators, whose states are reached through named triggers.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Text/Upgrades.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/Progress/PopupMoveStage.h"
#include "Game/Upgrade/Progress/PopupStageClear.h"
#include "Game/Upgrade/Progress/PopupStageList.h"
#include "Game/Upgrade/Progress/PopupThemaList.h"
#include "Game/Upgrade/Progress/StageListElement.h"
#include "Game/Upgrade/Progress/ThemaListElement.h"
#include "Game/Upgrade/Templates/UpgradePieces.h"

namespace fizz {
namespace {

// Six icons of 42 with gaps of 2 take 262 across, which has to fit beside the stage picture and
// the action button.
constexpr int ProductIcons = 6;

// The stamp comes down from above the page.
Clip StampClip()
{
    // The scale falls from 3 to 0.9 at 0.22 seconds, a slight squash as it lands, and settles at 1
    // by 0.45. The opacity is full at 0.15, so the stamp is solid before it hits.
    return {.seconds = 0.45f,
            .tracks = {{"Stamp", Channel::Scale, {{0, 3}, {0.22f, 0.9f, Ease::InCubic}, {0.45f, 1, Ease::OutBack}}},
                       {"Stamp", Channel::Opacity, {{0, 0}, {0.15f, 1}}}}};
}

Node& BuildStamp(Node& parent, Vec2 offset)
{
    // The name is what the tracks in StampClip and ThemeGraph look for. Without it the stamp would
    // not move or hide.
    Node& stamp =
        kit::Named(kit::PinCentre(kit::Badge(parent, Text::StageCleared, kit::color::Coral), Anchor::Centre, offset),
                   "Stamp")
            .node();
    stamp.SetLocalRotation(12);
    return stamp;
}

// A veil over its parent with a padlock, which rattles and springs off.
Animator& BuildLock(Node& parent, float size, Vec2 anchor, Vec2 offset)
{
    // Made on the first call and shared by every lock after that. It is const, so no row can
    // change it for the others, and each veil has an Animator of its own. On "UnLock" the padlock
    // rests until 0.2 seconds, swings 16 either way until 0.9, then grows to twice its size while
    // the opacity runs from 1 at 0.95 to 0 at 1.4.
    static const auto Graph = std::make_shared<const AnimatorGraph>(AnimatorGraph{
        .states = {{.name = "Lock", .trigger = "Lock"},
                   {.name = "UnLock",
                    .clip = {.seconds = 1.4f,
                             .tracks = {{"Padlock",
                                         Channel::Turn,
                                         {{0.2f, 0}, {0.35f, 16}, {0.5f, -16}, {0.65f, 16}, {0.8f, -16}, {0.9f, 0}}},
                                        {"Padlock", Channel::Scale, {{0.9f, 1}, {1.4f, 2, Ease::OutCubic}}},
                                        {"", Channel::Opacity, {{0.95f, 1}, {1.4f, 0}}}}},
                    .trigger = "UnLock"}}});
    // The veil is a layer over the parent, so callers add it last to cover what they have already
    // built.
    Node& veil =
        kit::Background(kit::Layer(parent, "Lock"), kit::Surface::Plain, kit::color::Stone.WithAlpha(0.6f)).node();
    kit::Named(kit::PinCentre(kit::Icon(veil, "UI_Icon_Lock", size), anchor, offset), "Padlock");
    return veil.Add<Animator>(Graph);
}

Node& BuildStageRow(Node& parent)
{
    constexpr Vec2 ButtonSize{156, 88};
    Node& card = kit::Card(parent, {.size = {0, 152}, .gap = 14, .padding = Padding{14, 10, 18, 10}});
    auto& row = card.Add<StageListElement>();
    row.stageImage = kit::Icon(card, {}, Vec2{140, 120});
    // The holder carries the Animator and the stamp is its child, so the clip can find "Stamp"
    // below it. As the holder sits on the stage picture, the stamp stays with the picture.
    Node& stampHolder = kit::Layer(*row.stageImage, "Cleared");
    BuildStamp(stampHolder, {0, -8});
    // "Idle" has a trigger too, so a row that is used again for another stage can be sent back
    // from "Stamp".
    row.completeAnimator = stampHolder.Add<Animator>(AnimatorGraph{
        .states = {{.name = "Idle", .trigger = "Idle"}, {.name = "Stamp", .clip = StampClip(), .trigger = "Stamp"}}});

    Node& details = kit::Column(card, {.name = "Details", .flex = 1, .gap = 4, .align = Anchor::Left});
    row.stageTitleText = kit::Label(details, {}, {.name = "Title", .font = kit::font::Button});
    Node& products = kit::Row(details, {.name = "Products", .gap = 2});
    for (int i = 0; i < ProductIcons; ++i) {
        row.productImageList.emplace_back(kit::Icon(products, {}, 42));
    }
    const auto gauge = kit::Gauge(details, {.fill = "Gauge_Gold"});
    row.progressFill = gauge.fill;
    row.stageProgressText = gauge.text;

    // The reward button and the onward button occupy this same area, one over the other, so a row
    // should show only one of them at a time.
    Node& action = kit::Area(card, "Action", ButtonSize);
    row.rewardButton =
        kit::PriceButton(action, {}, {.name = "Reward", .size = ButtonSize, .scheme = kit::Scheme::YELLOW});
    // Pinned to the area and not to the reward button, so the check mark can stay when that button
    // is hidden.
    row.completeReward = kit::PinCentre(kit::Icon(action, "UI_Icon_Check", 56), Anchor::TopRight, {-12, -10}).node();
    row.nextStageButton = kit::Button(kit::Layer(action, "Onward"), Text::StageGo,
                                      {.name = "NextStage", .size = ButtonSize, .icon2 = "UI_Icon_Arrow_Next"});
    // Centres the padlock on the stage picture: 14 of left padding plus half of the 140 width
    // makes 84. Change this offset along with the padding or the picture size.
    row.lockAnimator = BuildLock(card, 72, Anchor::Left, {84, 0});
    return card;
}

// The stamp shows only on a theme that is cleared; the island of the next one bobs.
AnimatorGraph ThemeGraph()
{
    // Idle and Next both carry this track to keep the stamp out of sight. Complete has no tracks,
    // so nothing there hides it, and Clear brings it in with the stamp clip.
    const Track noStamp = Hold("Stamp", Channel::Opacity, 0);
    // In Next, the swing takes 1.2 seconds, the same as the clip, so the bobbing repeats without a
    // jump.
    return {
        .states = {
            {.name = "Idle", .clip = {.tracks = {noStamp}}},
            {.name = "Complete", .trigger = "Complete"},
            {.name = "Clear", .clip = StampClip(), .trigger = "Clear"},
            {.name = "Next",
             .clip = {.seconds = 1.2f, .loops = true, .tracks = {noStamp, Swing("Island", Channel::Y, 0, 10, 1.2f)}},
             .trigger = "Next"}}};
}

Node& BuildThemeRow(Node& parent)
{
    Node& card = kit::Card(parent, {.size = {0, 236}, .gap = 18, .padding = Padding{16, 12, 22, 12}});
    auto& row = card.Add<ThemaListElement>();
    // The name ties the picture to the "Island" track of the Next state. The stamp is its child
    // and so bobs with it.
    row.themaImage = kit::Named(kit::Icon(card, {}, Vec2{246, 200}), "Island");
    BuildStamp(row.themaImage->node(), {0, -20}).SetLocalScale(1.5f);
    // Sits on the card, above both named nodes. The lock has a separate Animator, so unlocking
    // does not disturb the state of the theme.
    row.themaAnimator = card.Add<Animator>(ThemeGraph());

    Node& details = kit::Details(card);
    row.themaTitleText = kit::Heading(details);
    const auto gauge = kit::Gauge(details, {.size = {0, 38}});
    row.progressBarFill = gauge.fill;
    row.stageCountText = gauge.text;
    // The node of the text alone, so the count can be hidden while the bar stays.
    row.stageCountObject = gauge.text.node();
    row.stageIndex = Text::ThemeStageCount;
    row.nextThemaButton =
        kit::Button(details, Text::StageGo, {.name = "NextTheme", .size = Vec2{0, 84}, .icon2 = "UI_Icon_Arrow_Next"});
    row.storyBookButton =
        kit::Button(details, Text::ThemeStory,
                    {.name = "Story", .size = Vec2{0, 72}, .scheme = kit::Scheme::ORANGE, .icon = "UI_Icon_Document"})
            .button;
    // The same sum as in the stage row: 16 of padding plus half of 246 makes 139, the middle of
    // the island.
    row.lockAnimator = BuildLock(card, 104, Anchor::Left, {139, 0});
    return card;
}

Node& BuildList(PopupProgressList& popup, Node& body)
{
    // Fills the fields both list popups share through PopupProgressList. The content node is
    // returned for callers with something fixed to put in the list; BuildStageList has nothing and
    // ignores it.
    const auto list = kit::List(body);
    popup.scrollRect = list.scroll;
    // Beside the list, not within it, or a drag on it would still scroll.
    popup.blocker = kit::Hidden(kit::Layer(body, "ListBlocker")).Add<Button>().node();
    return list.content;
}

PopupStageList& BuildStageList(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupStageList>(parent, "StageList", Text::StagesTitle, {.gap = 10});
    Node& header =
        kit::Card(body, {.name = "Theme", .gap = 14, .padding = Padding{14, 10, 18, 10}, .sprite = kit::Surface::Warm});
    popup.themaImage = kit::Icon(header, {}, Vec2{120, 100});
    Node& details = kit::Column(header, {.name = "Details", .flex = 1, .gap = 2, .align = Anchor::Left});
    popup.stageTitleText = kit::Heading(details);
    popup.stageProgressText = kit::Amount(details, "Map_Flag").text;
    popup.themaButton =
        kit::Button(header, Text::ThemesTitle,
                    {.name = "Themes", .size = Vec2{180, 76}, .scheme = kit::Scheme::ORANGE, .icon = "UI_Icon_Globe"});
    // Called after the header is made, so the list stands below it.
    BuildList(popup, body);
    return popup;
}

PopupThemaList& BuildThemeList(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupThemaList>(parent, "ThemaList", Text::ThemesTitle);
    // Placed in the list's content at build time, before any theme row exists. Rows added later
    // come after it unless it is moved, which is possible because the popup keeps a reference.
    Node& soon =
        kit::Card(BuildList(popup, body),
                  {.name = "ComingSoon", .size = {0, 120}, .align = Anchor::Centre, .sprite = kit::Surface::Sunken});
    kit::Icon(soon, "Hud_StageList", 68);
    kit::Label(soon, Text::ThemesComingSoon, {.color = kit::color::Muted});
    popup.comningsoonElement = soon;
    return popup;
}

Node& BuildStoryPopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupStroyCutscene>(parent, "Story", Text::ThemeStory, {.size = {620, 0}});
    // 560 by 996 is close to 9 by 16, the shape of an upright phone screen. The picture has no
    // sprite until one is set.
    popup.cutsceneImage = kit::Icon(body, {}, Vec2{560, 996});
    return popup.node();
}

Node& BuildClearBanner(Node& parent)
{
    auto [popup, body] = kit::OverlayPopup<PopupStageClear>(parent, "StageClear", std::nullopt);
    // Clears the popup's link to its dim button, so code that goes through this field has none to
    // use.
    popup.dimButton = nullptr;
    Node& stars = kit::Area(body, "Stars", {560, 250});
    // The rays and the glow are made before the stars so that they lie behind them. Both are
    // larger than the 560 by 250 area and spill over its edges.
    kit::Rays(stars, 760);
    kit::Glow(stars, 520);

    // The stars pop in one after another, the largest last.
    struct Star {
        const char* name;
        Vec2 place;
        float size;
        float turn;
    };
    // Starts are 0.25 seconds apart and each pop lasts 0.35: left runs from 0.15 to 0.5, right
    // from 0.4 to 0.75, middle from 0.65 to 1. A fourth star would end at 1.25, past the clip's
    // 1.2, so the length would have to grow.
    Clip popping{.seconds = 1.2f};
    float time = 0.15f;
    for (const Star& star :
         {Star{"Left", {-185, -30}, 160, 16}, Star{"Right", {185, -30}, 160, -16}, Star{"Middle", {0, 20}, 230, 0}}) {
        // The star's name goes to both the node and its track, which is how each pop finds its
        // star.
        kit::Named(kit::PinCentre(kit::Icon(stars, "UI_Icon_Star", star.size), Anchor::Centre, star.place), star.name)
            .node()
            .SetLocalRotation(star.turn);
        popping.tracks.push_back({star.name, Channel::Scale, {{time, 0}, {time + 0.35f, 1, Ease::OutBack}}});
        time += 0.25f;
    }
    // Added after the loop because the clip is passed in whole, and tracks pushed later might not
    // reach the animator.
    stars.Add<Animator>(popping);

    // Scales the parent of the ribbon's label, so the band grows together with its words.
    kit::Ribbon(body, Text::StageClearTitle).node().Parent()->SetLocalScale(1.25f);
    kit::Label(body, Text::StageClearPraise, {.font = kit::font::Heading, .outlined = true});
    return popup.node();
}

Node& BuildMoveStagePopup(Node& parent)
{
    auto [popup, body] = kit::Popup<PopupMoveStage>(parent, "MoveStage", Text::StagesTitle);
    // Only the grid's content is kept. Its buttons are built separately by BuildMoveStageButton,
    // three to a row.
    popup.content = kit::ScrollGrid(body, {.cell = {0, 84}, .columns = 3}).content;
    return popup.node();
}

Node& BuildMoveStageButton(Node& parent)
{
    CommonButton& button = kit::Button(parent);
    // The component sits on the button's own node and is given the button, so it need not search
    // for it.
    button.node().Add<MoveStageButton>().button = button;
    return button.node();
}

} // namespace

// Run this before anything reads these two fields of the manager. The parts registered below are
// independent of it.
void BuildProgressPopups(PopupManager& popups)
{
    popups.popupStageList = BuildStageList(popups.node());
    popups.popupThemaList = BuildThemeList(popups.node());
}

// Rows and buttons go through RegisterPrefab and whole popups through RegisterPopup. A builder
// must be registered under the matching kind as well as the right key.
void RegisterProgressTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPrefab(KEY_UI_List_StageList_Element, BuildStageRow);
    prefabs.RegisterPrefab(KEY_UI_List_ThemaList_Element, BuildThemeRow);
    prefabs.RegisterPrefab(KEY_UI_BTN_Move_Stage, BuildMoveStageButton);
    prefabs.RegisterPopup(KEY_UI_Popup_StageClear, BuildClearBanner);
    prefabs.RegisterPopup(KEY_UI_Popup_StoryCutscene, BuildStoryPopup);
    prefabs.RegisterPopup(KEY_UI_Popup_MoveStage, BuildMoveStagePopup);
}

} // namespace fizz
