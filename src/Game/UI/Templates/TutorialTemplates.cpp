/*
 * Builds the node trees for the tutorial's popups and its arrow, and hands the builders to
 * PrefabManager under their keys. A lesson popup holds three numbered cards, and a drawing
 * function fills the picture on each card with sprites. Movement is bound by node name: Place
 * names a node after its sprite, and the tracks given to Animate look for that name, so renaming a
 * sprite or node means changing its tracks too. The step popup is put together from the same arrow
 * and guard card that are also registered by themselves.
 */
#include "Game/UI/Templates/TutorialTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Text/Missions.h"
#include "Game/Text/Tutorial.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Tutorial/PopupTutorial.h"

namespace fizz {
namespace {

constexpr Vec2 SceneSize{300, 190};
constexpr Color Sand = Color::Hex(0xf6d9a0);
constexpr float Beat = 1.6f; // Every picture's movement takes this long.

// A sprite with its middle at that point of a picture. A negative scale mirrors it.
Image& Place(kit::Piece scene, std::string_view sprite, Vec2 at, float scale = 1)
{
    // The size takes the amount of the scale and the node's local scale takes only its sign. A
    // scale of -0.85 gives a picture at 0.85 of the sprite's size with a local scale of {-1, 1},
    // which also mirrors whatever is placed under it.
    Image& image = kit::Picture(scene, sprite, Sprite::Named(sprite).Size() * std::abs(scale));
    image.node().name = sprite;
    image.node().SetLocalScale({scale < 0 ? -1 : 1, 1});
    return kit::PinCentre(image, Anchor::Centre, at);
}

// The player's bird in its hat. It faces left unless it is mirrored.
Node& PlaceBird(Node& scene, Vec2 at, float scale = 0.8f)
{
    // The hat is a child of the bird, so it moves and mirrors with it. Its offset and size use the
    // amount of the scale because the sign already acts through the parent: at -0.85 the hat is
    // placed at {-8.5, 32.3} and the bird's mirroring brings it to the other side.
    Image& bird = Place(scene, "Bird_Base_1_Whole", at, scale);
    Place(bird, "Bird_Hat_Straw", Vec2{-10, 38} * std::abs(scale), std::abs(scale) * 0.9f);
    return kit::Named(bird.node(), "Bird");
}

// The fixed name "Arrow" replaces the icon's own, because the tracks and DrawCarrying look for it.
void PlaceArrow(Node& scene, Vec2 at)
{
    kit::Named(kit::PinCentre(kit::Icon(scene, "UI_Icon_Arrow_Next", 44), Anchor::Centre, at), "Arrow");
}

// The clip loops on real time, so the pictures do not follow the pace of the game's clock.
void Animate(Node& scene, std::vector<Track> tracks)
{
    scene.Add<Animator>(Clip{.seconds = Beat, .loops = true, .tracks = std::move(tracks)}).timeBase = TimeBase::Real;
}

// A negative height starts the movement downwards, which lets neighbours move against each other,
// as the shelf does in DrawBuilding.
Track Bob(std::string node, float height = 6)
{
    return Swing(std::move(node), Channel::Y, 0, height, Beat, 3);
}

void DrawSteering(Node& scene)
{
    // Knob and hand get the same range and duration so that the hand stays on the knob. The bird
    // has one track for X and another for Y, and so bobs while it moves sideways.
    Place(scene, "Joystick_Base", {-72, 4}, 0.58f);
    Place(scene, "Joystick_Knob", {-72, 4}, 0.58f);
    Place(scene, "Tutorial_Hand", {-52, -30}, 0.7f);
    PlaceBird(scene, {60, -4}, -0.85f);
    Animate(scene, {Swing("Joystick_Knob", Channel::X, 0, 38, Beat), Swing("Tutorial_Hand", Channel::X, 0, 38, Beat),
                    Swing("Bird", Channel::X, 0, 26, Beat), Bob("Bird")});
}

void DrawCleaning(Node& scene)
{
    Place(scene, "Litter_Can", {-98, 30});
    Place(scene, "Litter_Peel", {-76, -34});
    PlaceArrow(scene, {-4, 0});
    Place(scene, "TrashCan", {82, -16}, 1.2f);
    Place(scene, "TrashCan_Lid", {82, 40}, 1.2f);
    Animate(scene, {Swing("Arrow", Channel::X, -6, 8, Beat, 2), Bob("TrashCan_Lid", 12)});
}

// A piece of the mission panel, with the hand on its button.
void DrawMissionButton(Node& scene, int caption, std::string_view face)
{
    Node& panel = kit::Row(scene, {.size = {272, 84}, .gap = 10, .padding = 12, .sprite = kit::Surface::Outlined});
    kit::PinCentre(panel, Anchor::Centre, {0, 26});
    kit::Icon(panel, "Hud_Mission", 56);
    Node& button = kit::Row(panel, {.size = {170, 60}, .padding = Padding{10, 4, 10, 12}, .sprite = face});
    kit::Label(button, caption, {.font = kit::font::Small});
    // The hand belongs to the scene and not to the panel, so the panel's row layout does not move
    // it, and being added last it lies over the button.
    Place(scene, "Tutorial_Hand", {104, -30}, 0.7f);
    Animate(scene, {Bob("Tutorial_Hand", 12)});
}

void DrawClaiming(Node& scene)
{
    DrawMissionButton(scene, Text::MissionClaim, "Button_LightGreen");
}

void DrawGoing(Node& scene)
{
    DrawMissionButton(scene, Text::MissionGo, "Button_Yellow");
}

void DrawPaying(Node& scene)
{
    // Fill and outline share size and centre, so they must be changed together.
    kit::PinCentre(kit::Picture(scene, "Purchase_Fill", {220, 112}, kit::color::Green), Anchor::Centre, {0, -24});
    kit::PinCentre(kit::Picture(scene, "Purchase_Area", {220, 112}), Anchor::Centre, {0, -24});
    PlaceBird(scene, {42, 10});
    Place(scene, "UI_Icon_Money", {-50, 0}, 0.6f);
    Animate(scene, {Swing("UI_Icon_Money", Channel::Y, -24, 34, Beat, 2)});
}

void DrawBuilding(Node& scene)
{
    Place(scene, "Facility_Counter", {-94, -14}, 0.95f);
    Place(scene, "Facility_Shelf", {0, 14}, 0.95f);
    Place(scene, "Facility_Boat", {94, -14}, 0.95f);
    Animate(scene, {Bob("Facility_Counter"), Bob("Facility_Shelf", -6), Bob("Facility_Boat")});
}

// The bird with three fish on its wing, to the right of where they come from or go.
void DrawCarrying(Node& scene, std::string_view facility, float arrowTurn)
{
    // The facility stands on the left and the bird on the right. A turn of 0 leaves the arrow
    // pointing at the bird, for fetching, and 180 points it at the facility, for stocking.
    Place(scene, facility, {-82, 4}, 1.3f);
    PlaceArrow(scene, {0, -58});
    scene.Find("Arrow")->SetLocalRotation(arrowTurn);
    Node& bird = PlaceBird(scene, {88, -6});
    // The fish are children of the bird, 22 apart in height, so the bird's track carries them
    // along and they need none of their own.
    for (const float y : {-26.f, -4.f, 18.f}) {
        Place(bird, "Fish", {-58, y}, 0.9f);
    }
    Animate(scene, {Bob("Bird"), Swing("Arrow", Channel::X, -6, 8, Beat, 2)});
}

void DrawFetching(Node& scene)
{
    DrawCarrying(scene, "Facility_Boat", 0);
}

void DrawStocking(Node& scene)
{
    DrawCarrying(scene, "Facility_Shelf", 180);
}

void DrawServing(Node& scene)
{
    // The negative scale turns the bird to the right, towards the customer at x 104. The counter
    // is placed after the bird so that it covers the bird's lower part.
    PlaceBird(scene, {-12, 30}, -0.72f);
    Place(scene, "Counter", {-18, -36}, 0.66f);
    Place(scene, "Counter_Register", {-70, 2}, 0.6f);
    Place(scene, "Bird_Base_2_Pink_Whole", {104, -30}, 0.68f);
    Place(scene, "UI_Icon_Money", {-118, -60}, 0.45f);
    Animate(scene, {Bob("UI_Icon_Money", 14), Bob("Bird", 4)});
}

// One card of a lesson. The function draws into a scene of SceneSize whose background is already
// there; heading and text are text numbers, not strings.
struct Lesson {
    void (*draw)(Node& scene);
    int heading;
    int text;
};

void AddLesson(Node& body, int number, const Lesson& lesson)
{
    Node& card = kit::Card(body, {.name = fmt::format("Lesson{}", number), .gap = 18, .padding = 14});
    Node& scene = kit::Area(card, "Picture", SceneSize);
    // The order sets what lies on top: the background first, then the drawing, then the disc with
    // the number, which would otherwise be covered.
    kit::Background(scene, "White_Box", Sand);
    lesson.draw(scene);
    Image& disc = kit::Picture(scene, "Disc_Outlined", {52, 52}, kit::color::Gold);
    kit::Fill(kit::Label(kit::PinCentre(disc, Anchor::TopLeft, {8, -8}), std::to_string(number)));

    Node& words = kit::Details(card);
    kit::Label(words, lesson.heading, {.font = kit::font::Button});
    kit::Paragraph(words, lesson.text, {.font = kit::font::Small, .color = kit::color::Muted});
}

Template LessonCard(std::string name, int title, std::array<Lesson, 3> lessons)
{
    // The builder runs long after LessonCard has returned, so it captures name, title and lessons
    // by value. It does not change them and can build the popup more than once.
    return [=](Node& parent) -> Node& {
        auto [popup, body] = kit::Popup<PopupTutorialInfo>(parent, name, title, {.gap = 14});
        // The cards are numbered from 1 in the order of the array, which gives Lesson1, Lesson2
        // and Lesson3.
        for (int number = 1; const Lesson& lesson : lessons) {
            AddLesson(body, number++, lesson);
        }
        // PopupTutorialInfo connects its closing to okButton in InitializePopup, so the button has
        // to be set by then.
        popup.okButton = kit::Button(body, Text::LessonDone, {.name = "GotIt"}).button;
        popup.dimButton = nullptr; // It comes unasked, so a tap that was meant for the floor must not close it.
        return popup.node();
    };
}

// Serves twice: as a popup under its own key and as a part of the step popup, where PopupTutorial
// shows it for the step Guard.
Node& BuildGuardCard(Node& parent)
{
    auto [popup, body] =
        kit::Popup<TutorialPopupElement>(parent, "GuardInfo", Text::GuardCardTitle, {.size = {620, 0}});
    Node& card = kit::Panel(body, {.name = "Picture", .align = Anchor::Centre, .sprite = kit::Surface::Warm});
    // The glow is added before the bird so that it lies behind it.
    kit::Glow(card, 260);
    kit::Icon(card, "Bird_Guard_Whole", 200);
    kit::Paragraph(body, Text::GuardCardText);
    return popup.node();
}

// Three levels share the work. The outer node is put on the target, Base takes the offset and the
// mirroring, and the Animator moves only Picture, so the animation never overwrites what
// TutorialArrow has set.
Node& BuildArrow(Node& parent)
{
    constexpr float Seconds = 0.6f;
    // Each state holds the turn as well as swinging, so a change of state also turns the picture.
    // State and trigger share one name, which TutorialArrow::SetDirection must match.
    const auto state = [](std::string name, float turn, Channel along) {
        return AnimatorGraph::State{
            .name = name,
            .clip = {.seconds = Seconds,
                     .loops = true,
                     .tracks = {Hold("Picture", Channel::Turn, turn), Swing("Picture", along, -12, 12, Seconds)}},
            .trigger = name};
    };
    Node& node = kit::Area(parent, "TutorialArrow");
    Node& base = node.AddChild("Base");
    kit::Named(kit::Picture(base, "Tutorial_Arrow"), "Picture");
    node.Add<Animator>(
        AnimatorGraph{.states = {state("Vertical", 0, Channel::Y), state("Horizontal", 90, Channel::X)}});
    node.Add<TutorialArrow>().baseTransform = base;
    return node;
}

Animator& BuildHand(Node& parent)
{
    // The hand's middle lies 29 to the right of the node's origin and 50 below it, so the origin
    // marks the spot that is touched. PopupTutorial therefore puts the node right on its target.
    constexpr Vec2 FromTip{29, -50};
    Node& node = kit::Area(parent, "Hand");
    Place(node, "Joystick_Base", {0, 0});
    Place(node, "Tutorial_Hand", FromTip);
    // Place would name both hands "Tutorial_Hand". The second name lets a track move one without
    // the other.
    kit::Named(Place(node, "Tutorial_Hand", {-FromTip.x, FromTip.y}, -1), "Other");

    // Every state sets the opacity of both the stick and the second hand, so nothing from the
    // state before stays visible: Steer shows the stick, Zoom the second hand, Pressed neither.
    const auto state = [](std::string name, bool hasStick, bool hasOther, std::vector<Track> tracks) {
        tracks.push_back(Hold("Joystick_Base", Channel::Opacity, hasStick ? 1 : 0));
        tracks.push_back(Hold("Other", Channel::Opacity, hasOther ? 1 : 0));
        return AnimatorGraph::State{
            .name = name, .clip = {.seconds = Beat, .loops = true, .tracks = std::move(tracks)}, .trigger = name};
    };
    // PopupTutorial triggers "Zoom" and "Pressed" by these names. In Zoom the two ranges mirror
    // each other, so the hands part and meet evenly.
    return node.Add<Animator>(AnimatorGraph{
        .states = {
            state("Steer", true, false, {Swing("Tutorial_Hand", Channel::X, -80, 80, Beat)}),
            state("Zoom", false, true,
                  {Swing("Tutorial_Hand", Channel::X, 30, 130, Beat), Swing("Other", Channel::X, -30, -130, Beat)}),
            state("Pressed", false, false, {Swing("Tutorial_Hand", Channel::Scale, 1.1f, 0.85f, Beat)})}});
}

// The parts lie under the popup's root because ResetTutorialPopup switches off the root's children
// before each step and then turns on what the step needs. A part placed elsewhere would not be
// reset.
Node& BuildStepPopup(Node& parent)
{
    Node& root = kit::Hidden(kit::Layer(parent, "Tutorial"));
    auto& popup = root.Add<PopupTutorial>();

    Image& block = kit::Background(kit::Layer(root, "Block"), "White_Square", kit::color::Dim);
    // The dim sheet takes the touches, so they do not reach what lies beneath it.
    block.rect().isHitTarget = true;
    popup.blockObj = block.node();

    Node& frame = kit::Area(root, "Target");
    // The negative margin lets the highlight stand out 12 beyond the target on each side.
    kit::Fill(kit::Picture(frame, "Hud_Highlight"), -12);
    popup.targetRect = frame.Get<Rect>();

    popup.uiArrow = BuildArrow(root).Get<TutorialArrow>();
    popup.controlTutorial = BuildHand(root);
    popup.guardTutorial = BuildGuardCard(root).Get<TutorialPopupElement>();
    return root;
}

} // namespace

// Nothing is built here; PrefabManager only receives the builders. In the lesson lists the outer
// braces are for std::array, the next for the array inside it, and the innermost for each Lesson.
void RegisterTutorialTemplates(PrefabManager& prefabs)
{
    prefabs.RegisterPopup(KEY_UI_Popup_Tutorial_01,
                          LessonCard("CleanLesson", Text::CleanLessonTitle,
                                     {{{DrawSteering, Text::LessonWalk, Text::LessonWalkText},
                                       {DrawCleaning, Text::LessonClean, Text::LessonCleanText},
                                       {DrawClaiming, Text::LessonClaim, Text::LessonClaimText}}}));
    prefabs.RegisterPopup(KEY_UI_Popup_Tutorial_02,
                          LessonCard("BuildLesson", Text::BuildLessonTitle,
                                     {{{DrawPaying, Text::LessonPay, Text::LessonPayText},
                                       {DrawBuilding, Text::LessonBuild, Text::LessonBuildText},
                                       {DrawGoing, Text::LessonGo, Text::LessonGoText}}}));
    prefabs.RegisterPopup(KEY_UI_Popup_Tutorial_03,
                          LessonCard("SellLesson", Text::SellLessonTitle,
                                     {{{DrawFetching, Text::LessonFetch, Text::LessonFetchText},
                                       {DrawStocking, Text::LessonStock, Text::LessonStockText},
                                       {DrawServing, Text::LessonServe, Text::LessonServeText}}}));
    prefabs.RegisterPopup(KEY_UI_Popup_GuardInfo, BuildGuardCard);
    prefabs.RegisterPopup(KEY_UI_Popup_Tutorial, BuildStepPopup);
    // Registered as a prefab and not as a popup, since TutorialManager fetches floor arrows by
    // this key and TutorialArrow::Kill gives them back under it.
    prefabs.RegisterPrefab(KEY_Tutorial_Arrow, BuildArrow);
}

} // namespace fizz
