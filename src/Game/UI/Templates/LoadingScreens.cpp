/*
 * Builds the screens that cover the game while it waits: a full one with a title part, a stage
 * part and a progress column, and two small plates with a hopping picture. BuildLoadingScreens
 * hangs them on layers held by the UIManager, so those must be set first, and leaves the results
 * in the GameScene. Movement comes from looping clips that refer to nodes by name, so a renamed
 * node needs the same change in its tracks. RegisterClearPictures stands apart and fills only the
 * asset registry.
 */
#include "Game/UI/Templates/LoadingScreens.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Format.h"
#include "Game/Core/GameScene.h"
#include "Game/Text/Loading.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Kit/Kit.h"
#include "Game/UI/Loading/PopupLoading.h"
#include "Game/UI/Loading/PopupSmallLoading.h"

namespace fizz {
namespace {

// Loop gives its clips this length and Hops divides it up, so the tracks end together and the
// repeat shows no jump.
constexpr float LoopSeconds = 2.4f;

// Between stages: the theme's island under its sky, and the bird on its way there with a companion.
struct Journey {
    // Serves as the sprite and also as the name of the journey's layer, so no two journeys may
    // share it.
    std::string_view island;
    Color sky;
    std::string_view ground;
    std::string_view companion;
    std::string_view scenery;
    int hops; // In a loop.
};

constexpr std::array Journeys{
    Journey{"Theme_Beach", Color::Hex(0x7fd3f5), "Beach_Sand", "Prop_Crab", "Prop_Palm", 4},
    Journey{"Theme_Forest", Color::Hex(0xb4e8c0), "Forest_Grass", "Prop_Bunny", "Prop_Pine", 6},
    Journey{"Theme_Snow", Color::Hex(0x9db4e6), "Snow_Ground", "Prop_Seal", "Prop_Fir", 3},
};

// A sprite with its own pivot at a point from the middle of its parent. A negative width mirrors it.
Node& Prop(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 scale)
{
    Image& image = kit::Named(kit::Picture(parent, sprite), std::move(name));
    image.rect().SetPivot(image.sprite.Pivot() / image.sprite.Size());
    image.rect().SetAnchoredPosition(at);
    image.node().SetLocalScale(scale);
    return image.node();
}

// Starts on the ground, then adds two keys for each hop: the top at its middle and the landing at
// its end. With a count of 4 a hop takes 0.6 s, so the tops fall at 0.3, 0.9, 1.5 and 2.1 and the
// last landing at 2.4, the end of the loop. The rise slows towards the top and the fall gathers
// speed.
Track Hops(std::string node, float height, int count)
{
    Track track{std::move(node), Channel::Y, {{0, 0}}};
    const float each = LoopSeconds / float(count);
    for (int i = 0; i < count; ++i) {
        track.keys.push_back({each * (float(i) + 0.5f), height, Ease::OutQuad});
        track.keys.push_back({each * float(i + 1), 0, Ease::InQuad});
    }
    return track;
}

// Runs on real time, so the screen keeps moving whatever happens to the game's clock. An empty
// name in a track means `node` itself, as in BuildTitle.
void Loop(Node& node, std::vector<Track> tracks)
{
    node.Add<Animator>(Clip{.seconds = LoopSeconds, .loops = true, .tracks = std::move(tracks)}).timeBase =
        TimeBase::Real;
}

// Pieces are added from back to front: the sky, the sun, the island, the ground, then the props.
// The shadow has to come before the bird to lie under it.
void BuildJourney(Node& scene, const Journey& journey)
{
    constexpr float GroundHeight = 450;
    constexpr float TileSize = GroundHeight;

    kit::Background(scene, "White_Square", journey.sky);
    Node& sun = kit::PinCentre(kit::Area(scene, "Sun"), Anchor::Centre, {0, 280});
    kit::Rays(sun, 1300, kit::color::White.WithAlpha(0.55f));
    kit::Glow(sun, 820);
    Prop(scene, "Island", journey.island, {0, 210}, Vec2{1.9f});

    // Two square tiles side by side, at 0 and 450, cover a strip 900 wide.
    for (const float x : {0.f, TileSize}) {
        kit::Pin(kit::Picture(scene, journey.ground, Vec2{TileSize}), Anchor::BottomLeft, {x, 0});
    }
    kit::Pin(kit::Picture(scene, "White_Square", {ReferenceSize.x, 5}, kit::color::Ink), Anchor::Bottom,
             {0, GroundHeight});
    Prop(scene, "Left", journey.scenery, {-320, -270}, Vec2{1.2f});
    Prop(scene, "Right", journey.scenery, {320, -255}, {-1.05f, 1.05f});
    Prop(scene, "Shadow", "Bird_Shadow", {50, -340}, Vec2{1.8f});
    Prop(scene, "Companion", journey.companion, {-140, -345}, Vec2{1.3f});
    Prop(scene, "Bird", "Staff_Manager", {50, -340}, {-1.8f, 1.8f});
    // The bird's tilt and its shadow take the same count as its hops, so the three stay in step.
    // The companion sways 3 times a loop in every theme.
    Loop(scene, {Swing("Island", Channel::Y, -10, 10, LoopSeconds), Hops("Bird", 60, journey.hops),
                 Swing("Bird", Channel::Turn, -5, 5, LoopSeconds, journey.hops),
                 Swing("Shadow", Channel::Scale, 1, 0.7f, LoopSeconds, journey.hops),
                 Swing("Companion", Channel::Turn, 6, -6, LoopSeconds, 3)});
}

// Each theme's state shows its own journey, and hides the others.
Animator& BuildJourneys(Node& layer)
{
    AnimatorGraph graph;
    for (const Journey& journey : Journeys) {
        BuildJourney(kit::Layer(layer, std::string(journey.island)), journey);
        // Read before the state is added, so the first journey is "1": Beach is 1, Forest 2 and
        // Snow 3. The order of Journeys therefore decides which theme number triggers which
        // picture.
        const std::string theme = std::to_string(graph.states.size() + 1);
        auto& state = graph.states.emplace_back(AnimatorGraph::State{.name = theme, .trigger = theme});
        for (const Journey& other : Journeys) {
            // Compares addresses, which works because both loops take references into the same
            // array. With a copy in either loop no layer would ever get opacity 1. Each state sets
            // every layer, so nothing is left over from the state before.
            state.clip.tracks.push_back(Hold(std::string(other.island), Channel::Opacity, &other == &journey ? 1 : 0));
        }
    }
    return layer.Add<Animator>(std::move(graph));
}

void BuildTitle(PopupLoading& screen)
{
    // The title and the motto hang on the screen and not under this picture, so hiding it does not
    // hide them.
    screen.titleLoading = kit::Background(kit::Layer(screen, "TitleLoading"), "Title_Background").node();
    Node& title = kit::PinCentre(kit::Area(screen, "Title"), Anchor::Top, {0, -250});
    screen.title = title;
    // Both logos hang under the title node and share its float. The English one starts visible and
    // the Korean one hidden.
    screen.languageImages = {{Language::_String_En, kit::Picture(title, "Logo")},
                             {Language::_String_Ko, kit::Hidden(kit::Picture(title, "Logo_Korean"))}};
    Loop(title, {Swing("", Channel::Y, -6, 6, LoopSeconds)});

    Label& motto = kit::Label(screen, Text::TitleMotto, {.size = {640, 56}, .font = 38, .outlined = true});
    screen.titleText = kit::PinCentre(motto, Anchor::Top, {0, -430}).node();
}

void BuildProgress(PopupLoading& screen)
{
    Node& column = kit::Column(screen, {.name = "Progress", .size = {640, 0}, .gap = 12});
    screen.progressBarObject = kit::Pin(column, Anchor::Bottom, {0, 36});

    Node& plate = kit::Column(column, {.name = "Tip", .padding = Padding{24, 14}, .sprite = kit::Surface::Outlined});
    // The plate is hidden, not the text, so a tip appears only once the parent of tipText is
    // shown.
    screen.tipText = kit::Paragraph(kit::Hidden(plate), {}, {.font = kit::font::Small});

    Slider& bar = kit::ProgressBar(column, {.name = "Bar", .size = {0, 46}, .fill = "Gauge_Green"});
    screen.progressBar = bar;
    screen.progressText = kit::Fill(kit::Label(bar, "0%", {.name = "Percent", .outlined = true}));
}

PopupLoading& BuildFullLoading(Node& parent)
{
    auto& screen = kit::Layer(parent, "FullLoading").Add<PopupLoading>();
    screen.backgroundImage = kit::Background(screen, "White_Square");
    // Takes the taps, so that they do not reach what lies behind the screen.
    screen.backgroundImage->rect().isHitTarget = true;

    screen.stageLoading = kit::Hidden(kit::Layer(screen, "StageLoading"));
    // Reads the field set on the line above, so the two must stay in this order.
    screen.stageLoadingAnimator = BuildJourneys(*screen.stageLoading);
    // Only the picture is hidden, not its layer. RegisterClearPictures registers sprites under
    // PopupLoading::ClearPicturePath.
    screen.clearImage = kit::Hidden(kit::Background(kit::Layer(screen, "ClearPicture"), ""));
    BuildTitle(screen);
    BuildProgress(screen);

    CommonButton& next = kit::Button(screen, {}, {.name = "Next", .size = Vec2{320, 92}});
    // Starts hidden, since it lies over the progress column: both are pinned to the bottom, at 22
    // and 36.
    screen.nextButton = kit::Hidden(kit::Pin(next, Anchor::Bottom, {0, 22}));
    return screen;
}

// A picture that hops over a word, on a plate. Nothing but its owner closes it.
template <class T>
std::pair<T&, Image&> BuildWaiting(Node& parent, std::string name, std::string_view sprite, int textId)
{
    // The hidden node is the whole layer and it also carries T, so showing the owner of T brings
    // the dimmed floor and the plate together.
    Node& root = kit::Hidden(kit::Layer(parent, std::move(name)));
    kit::Background(root, "White_Square", kit::color::Dim).rect().isHitTarget = true;
    Node& plate = kit::Column(
        root, {.name = "Plate", .size = {340, 0}, .gap = 14, .padding = Padding{24, 36}, .sprite = "Popup_Frame"});
    Node& ring = kit::Area(plate, "Ring", {170, 170});
    kit::Spinner(ring, 170);
    Image& picture = kit::Named(kit::Icon(ring, sprite, 80), "Picture");
    kit::Paragraph(plate, textId, {.font = kit::font::Button});
    Loop(ring, {Swing("Picture", Channel::Scale, 0.92f, 1.08f, LoopSeconds, 3)});
    return {root.Add<T>(), picture};
}

} // namespace

void BuildLoadingScreens(UIManager& ui, GameScene& game)
{
    Node& layer = *ui.smallLoadingTransform;
    auto [small, product] = BuildWaiting<PopupSmallLoading>(layer, "Request", "Staff_Manager", Text::PleaseWait);
    small.productImage = product;
    game.popupSmallLoading = small;
    // Takes only the popup from the pair. The picture of this one is not kept, so it stays the
    // advertisement icon.
    game.popupAdLoading = BuildWaiting<PopupBase>(layer, "AdBreak", "UI_Icon_Ads", Text::AdBreak).first;
    game.fullLoadingObject = BuildFullLoading(*ui.loadingTransform);
}

void RegisterClearPictures()
{
    // Counts up from 1 and stops at the first missing number. With pictures 1, 2 and 4 only 1 and
    // 2 are registered, so the numbers must have no gap.
    for (int theme = 1; Sprite::Has(Format("StageClear_{0}", theme)); ++theme) {
        const auto picture = std::make_shared<Sprite>(Sprite::Named(Format("StageClear_{0}", theme)));
        Engine::Get().assets().Register(Format(PopupLoading::ClearPicturePath, theme), picture);
    }
}

} // namespace fizz
