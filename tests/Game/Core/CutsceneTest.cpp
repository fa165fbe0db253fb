/*
 * Plays a small cutscene through its buttons, and a timeline through activation. The fixture
 * builds the story as a template would, starts it and counts completions. Buttons are pressed by
 * calling their click signal directly, so input plays no part. Which frames have arrived is read
 * as a string of digits, and a frame that is still sliding in is missing from it.
 */
#include "Game/Core/Cutscene.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Game/Core/CustomTimeline.h"
#include "Support/WidgetTest.h"

namespace fizz {
namespace {

// Two pages of three frames that slide in.
struct CutsceneTest : test::WidgetTest {
    CutsceneTest()
    {
        // Build sets story, so the story can be started only after this.
        Instantiate([this](Node& parent) -> Node& { return Build(parent); }, screen);
        story->StartCutscene([this] { ++completions; });
    }

    Node& Build(Node& parent)
    {
        Node& root = parent.AddChild("Story");
        story = root.Add<Cutscene>();
        story->nextButton = root.AddChild("Next").Add<Button>();
        story->nextPageButton = root.AddChild("NextPage").Add<Button>();
        story->skipButton = root.AddChild("Skip").Add<Button>();
        for (int i = 0; i < 6; ++i) {
            // Frames 0 and 3 open a page, so each page gets three.
            if (i % 3 == 0) {
                story->pageList.emplace_back(root.AddChild("Page").Add<CutscenePage>());
            }
            auto& frame = story->pageList.back()->node().AddChild("Frame").Add<CutsceneFrame>();
            frame.moveType = CutsceneFrameMoveType::Left;
            // The picture is kept in the frame and in the fixture's list, whose index is the digit
            // that Shown writes.
            frame.image = pictures.emplace_back(frame.node().Add<Image>());
            story->pageList.back()->frameList.emplace_back(frame);
        }
        return root;
    }

    // The numbers of the frames that are in their places.
    std::string Shown() const
    {
        std::string shown;
        for (size_t i = 0; i < pictures.size(); ++i) {
            // A frame is in its place at offset 0; until then it is off to the side or not yet
            // active.
            if (pictures[i]->IsRunning() && pictures[i]->rect().AnchoredPosition() == Vec2{0}) {
                shown += std::to_string(i);
            }
        }
        return shown;
    }

    Ref<Cutscene> story;
    std::vector<Ref<Image>> pictures;
    int completions = 0;
};

TEST_F(CutsceneTest, APressFinishesWhatIsComingInBeforeItGoesOn)
{
    // Frame 0 is still on its way, so this press only brings it home. The two seconds after it
    // show that frame 1 does not follow by itself.
    story->nextButton->onClick();
    StepFor(2);
    EXPECT_EQ(Shown(), "0");
    story->nextButton->onClick();
    StepFor(2);
    EXPECT_EQ(Shown(), "01");

    // A press on the page button first fills the page and only the next one turns it. After the
    // turn the first frame is still sliding, so nothing is shown. The fourth press leaves the last
    // page and completes the story.
    for (const char* expected : {"012", "", "345", ""}) {
        EXPECT_EQ(completions, 0);
        story->nextPageButton->onClick();
        EXPECT_EQ(Shown(), expected);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(CutsceneTest, SkippingCompletesItOnce)
{
    story->skipButton->onClick();
    // The second press comes before any step, while the story still exists, and must not complete
    // it again.
    story->skipButton->onClick();
    Step();
    EXPECT_EQ(completions, 1);
    // The reference turns empty because the story was destroyed.
    EXPECT_FALSE(story);
}

TEST_F(CutsceneTest, ATimelineStartsAgainWithEveryActivation)
{
    Node& mover = Root().AddChild("Mover");
    auto& timeline = Spawn<CustomTimeline>();
    // The mover goes from A to B, 0 to 4, in two seconds after a wait of one.
    timeline.steps = {
        {.startTime = 1, .movementList = {{mover, Root().AddChild("A"), Root().AddChild("B", {4, 0}), 2}}}};
    timeline.ActivateTimeline();
    StepFor(2);
    // One second into the move, so halfway.
    EXPECT_NEAR(mover.Position().x, 2, 0.1f);

    timeline.node().SetActive(false);
    timeline.node().SetActive(true);
    StepFor(1.5f);
    // Counted from the new activation: the wait of one second has passed again and a quarter of
    // the move is done.
    EXPECT_NEAR(mover.Position().x, 1, 0.1f);
    StepFor(2);
    EXPECT_EQ(mover.Position().x, 4);
}

} // namespace
} // namespace fizz
