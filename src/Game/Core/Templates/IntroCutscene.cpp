/*
 * Builds the intro's node tree out of a table of pages and registers the builder as a template.
 * Each row becomes a hidden layer with a picture, a sound, progress dots and a caption that a
 * timeline brings in later. BuildIntro stacks the layers in the order of the table, adds the
 * buttons above them, and gives the Cutscene component references to all of these. The turning of
 * pages is left to Cutscene.
 */
#include "Game/Core/Templates/IntroCutscene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Engine.h"
#include "Game/Core/CustomTimeline.h"
#include "Game/Core/Cutscene.h"
#include "Game/Text/Intro.h"
#include "Game/UI/Kit/Kit.h"

namespace fizz {
namespace {

struct Page {
    std::string_view picture;
    int caption;
    SFXType sound;
};

// The order here is the order of the story and of the dots. A new row adds a page, and a dot on
// every page.
constexpr std::array Pages{
    Page{"Intro_1", Text::IntroArrival, SFXType::SFX_Bird_chirp},
    Page{"Intro_2", Text::IntroHunger, SFXType::SFX_Wakeup_Bird},
    Page{"Intro_3", Text::IntroOpening, SFXType::SFX_Success},
};

Node& BuildCaption(Node& page, int textId)
{
    Node& plate = kit::Column(
        page, {.name = "Caption", .size = {660, 0}, .padding = Padding{32, 24}, .sprite = kit::Surface::Outlined});
    kit::Paragraph(plate, textId, {.font = kit::font::Heading});
    // The caption pops from 0.8 to full size in 0.3 seconds and is opaque by half that time, so
    // the end of the overshoot is seen clearly.
    plate.Add<Animator>(Clip{.seconds = 0.3f,
                             .tracks = {{"", Channel::Scale, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}}},
                                        {"", Channel::Opacity, {{0, 0}, {0.15f, 1}}}}});
    // Hidden until the page's timeline switches it on.
    return kit::Hidden(kit::PinCentre(plate, Anchor::Top, {0, -190}));
}

void BuildDots(Node& page, const Page& current)
{
    Node& dots = kit::Pin(kit::Row(page, {.name = "Dots", .gap = 10}), Anchor::TopLeft, {46, -46});
    for (const Page& other : Pages) {
        // Compares addresses, not contents, so `current` has to be the element of Pages itself.
        // That is why the row is passed by reference all the way from BuildIntro; a copy would
        // leave every dot white.
        kit::Icon(dots, "Knob", 32).color = &other == &current ? kit::color::Orange : kit::color::White;
    }
}

CutscenePage& BuildPage(Node& parent, const Page& content)
{
    Node& node = kit::Hidden(kit::Layer(parent, std::string(content.picture)));
    Image& picture = kit::Picture(node, content.picture);
    // The picture starts 6% too large and settles to its exact size, so it never shrinks below its
    // frame during the slow zoom.
    picture.node().Add<Animator>(
        Clip{.seconds = 8, .tracks = {{"", Channel::Scale, {{0, 1.06f}, {8, 1, Ease::OutQuad}}}}});

    auto& frame = picture.node().Add<CutsceneFrame>();
    frame.image = picture;
    frame.showTime = 0.45f;
    frame.soundEffectType = content.sound;

    BuildDots(node, content);
    // The caption comes a quarter of a second into the page, after the picture has begun to show.
    node.Add<CustomTimeline>().steps = {{.startTime = 0.25f, .activeList = {{BuildCaption(node, content.caption)}}}};
    auto& page = node.Add<CutscenePage>();
    page.frameList = {frame};
    return page;
}

// A tap anywhere goes on as well.
Node& BuildIntro(Node& parent)
{
    Node& root = kit::Layer(parent, "Intro");
    kit::Background(root, "White_Square", kit::color::Paper);
    auto& cutscene = root.Add<Cutscene>();
    for (const Page& page : Pages) {
        cutscene.pageList.emplace_back(BuildPage(root, page));
    }
    // A full-size layer, added after the pages and before Next and Skip. Keep that order, as it
    // could cover the two buttons if it came after them.
    cutscene.nextPageButton = kit::Layer(root, "Anywhere").Add<Button>();

    const auto& next = kit::Button(root, Text::IntroNext, {.name = "Next", .icon2 = "UI_Icon_Arrow_Right"});
    cutscene.nextButton = kit::Pin(*next.button, Anchor::BottomRight, {-36, 36});
    const auto& skip = kit::Button(root, Text::IntroSkip,
                                   {.name = "Skip", .size = kit::ButtonSize::Small, .scheme = kit::Scheme::ORANGE});
    cutscene.skipButton = kit::Pin(*skip.button, Anchor::TopRight, {-44, -28});
    return root;
}

} // namespace

void RegisterIntroCutscene()
{
    Engine::Get().assets().RegisterTemplate(Cutscene::IntroAddress, BuildIntro);
}

} // namespace fizz
