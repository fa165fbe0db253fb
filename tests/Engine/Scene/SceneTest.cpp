/*
 * Checks the life of nodes and components: the order of hooks, deferred destruction, reparenting,
 * tree order, errors in updates, quitting, the parts of a step and the calendar. For the hooks,
 * components write entries into a diary owned by the fixture, and a test compares the whole list,
 * so a missing, extra or misplaced call fails it. Hooks such as awake and disable are heard at
 * once, while start and destroy need a step.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Base/Jobs.h"
#include "Engine/Base/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tween.h"
#include "Support/EngineTest.h"

namespace fizz {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Writes down every hook that it gets.
struct Witness : Component {
    explicit Witness(Diary& book) : diary(book) {}

    void Note(const std::string& what) { diary.push_back(node().name + "." + what); }
    // The suffix tells whether the reference was already filled when the hook ran, which a builder
    // can do only after adding the component.
    void Awake() override { Note(partner ? "awake+partner" : "awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note(partner ? "destroy+partner" : "destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    Diary& diary;
    Ref<Witness> partner;
};

struct SceneTest : test::EngineTest {
    // Empties the diary as it returns it, so that each comparison sees only what happened since
    // the last one.
    Diary Take() { return std::exchange(diary, {}); }

    Diary diary;
};

TEST_F(SceneTest, ATemplateWakesOnlyWhenBuiltAndBoundAndEveryWakeComesBeforeAnyStart)
{
    Node& top = Instantiate(
        [&](Node& parent) -> Node& {
            Node& a = parent.AddChild("a");
            auto& first = a.Add<Witness>(diary);
            // The partner is set after the first witness was added, yet its awake entry sees it:
            // nothing wakes until the builder has returned.
            first.partner = a.AddChild("b").Add<Witness>(diary);
            a.AddChild("hidden").Add<Witness>(diary).node().SetActive(false);
            return a;
        },
        Root());
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.awake+partner", "a.enable", "b.awake", "b.enable", "a.start", "b.start"));

    // Awake and enable come at once, but start waits for a step. The node is switched off again
    // before one comes, so its start appears only at the end of the next list, while a and b do
    // not start twice.
    top.Find("hidden")->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("hidden.awake", "hidden.enable"));
    top.SetActive(false);
    Step();
    top.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "hidden.disable", "a.enable", "b.enable", "hidden.enable",
                                    "hidden.start"));
}

TEST_F(SceneTest, TheDestroyedStayUsableUntilTheEndOfTheStepAndThenGoTogether)
{
    const size_t nodesBefore = engine.scene().NodeCount();
    const Ref<Witness> a = Root().AddChild("a").Add<Witness>(diary);
    const Ref<Witness> b = Root().AddChild("b").Add<Witness>(diary);
    const Ref<Node> child = a->node().AddChild("child");
    b->partner = a;
    Step();
    Take();

    child->Destroy();
    a->node().Destroy();
    b->node().Destroy();
    // Destroy only marks the nodes; references hold until the step ends.
    EXPECT_TRUE(a && child);
    Step();
    // The last entry shows that b can still reach a after a had its own destroy hook, so the
    // objects are freed only after all the hooks have run. The child has no witness and leaves no
    // entry.
    EXPECT_THAT(Take(), ElementsAre("a.disable", "a.destroy", "b.disable", "b.destroy+partner"));
    EXPECT_FALSE(a || b || child);
    EXPECT_THROW(a->node(), EmptyRefError);
    EXPECT_EQ(engine.scene().NodeCount(), nodesBefore);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement)
{
    Node& mirrored = Root().AddChild("mirrored", {4, 1}, 2);
    mirrored.SetLocalScale({-2, 2});
    mirrored.SetLocalRotation(30);
    Node& item = Root().AddChild("item", {1, 2}, -1);
    item.SetLocalRotation(10);
    // A point off the origin also catches a wrong rotation, scale or mirroring, which the position
    // alone would miss.
    const Vec2 corner = item.World() * Vec2{1, 1};

    item.SetParent(mirrored);
    EXPECT_LT(glm::distance(item.World() * Vec2{1, 1}, corner), 1e-4f);
    EXPECT_FLOAT_EQ(item.Z(), -1);
    mirrored.SetLocalPosition({5, 1});
    // Moving the parent from x 4 to 5 carries the item from 1 to 2, so it really follows its new
    // parent.
    EXPECT_NEAR(item.Position().x, 2, 1e-4f);
}

// The order of drawing: a node before its children, siblings in their order, whatever the depth.
TEST_F(SceneTest, ANodeComesAfterItsParentAndAfterEverythingUnderAnEarlierSibling)
{
    Node& low = Root().AddChild("low");
    Node& deep = low.AddChild("a").AddChild("b");
    Node& high = Root().AddChild("high");
    Node& top = high.AddChild("top");
    // The last case compares a node with itself: the order is strict, so it does not come after
    // itself.
    const std::tuple<const Node&, const Node&, bool> cases[] = {
        {top, deep, true}, {deep, top, false}, {high, deep, true},
        {deep, low, true}, {low, deep, false}, {top, top, false},
    };
    for (const auto& [node, other, comesAfter] : cases) {
        EXPECT_EQ(node.ComesAfter(other), comesAfter) << node.Path() << " " << other.Path();
    }
    high.SetAsFirstSibling();
    EXPECT_TRUE(deep.ComesAfter(top));
}

TEST_F(SceneTest, AFailingUpdateIsLoggedWithItsPathAndTheGameGoesOn)
{
    struct Faulty : Component {
        // Numbering the faults shows that the component is updated again after it threw.
        void Update() override { throw std::runtime_error(fmt::format("fault {}", ++calls)); }
        int calls = 0;
    };
    Root().AddChild("Stage").AddChild("Boat").Add<Faulty>();
    test::ExpectError("fault 1 in Stage/Boat");
    test::ExpectError("fault 2 in Stage/Boat");
    Step(2);
}

TEST_F(SceneTest, QuittingDeliversFocusLostPauseAndQuitOnce)
{
    Root().AddChild("a").Add<Witness>(diary);
    // Drops the entries for awake and enable.
    Take();
    engine.Pause();
    engine.Resume();
    engine.Quit();
    engine.Quit();
    // Pausing takes the focus first, and resuming gives it back last. Quitting goes through blur
    // and pause before quit, and the second call adds nothing.
    EXPECT_THAT(Take(), ElementsAre("a.blur", "a.pause", "a.resume", "a.focus", "a.blur", "a.pause", "a.quit"));
}

TEST_F(SceneTest, AStepRunsItsPartsInOrder)
{
    // Being a zone as well as a component lets one object report its hooks and its collisions in
    // the same diary.
    struct Everything : Zone {
        explicit Everything(Diary& book) : Zone(Shape::Circle(1)), diary(book) {}

        void Start() override { diary.push_back("start"); }
        void Update() override { diary.push_back("update"); }
        void LateUpdate() override { diary.push_back("late"); }
        void OnDestroy() override { diary.push_back("destroy"); }
        Routine After(Wait wait, std::string what)
        {
            co_await std::move(wait);
            diary.push_back(what);
        }

        Diary& diary;
    };
    const auto note = [this](const char* what) { return [this, what] { diary.push_back(what); }; };

    Node& node = Root().AddChild("a");
    auto& all = node.Add<Everything>(diary);
    // The parts are set up in another order than the expected one, so the result comes from the
    // step itself and not from the order of registration.
    all.StartRoutine(all.After(EndOfFrame(), "end of frame"));
    node.Add<Animator>(Clip{.seconds = 1, .events = {{0, "go"}}}).onEvent.Connect(&all, note("animation"));
    tween::Delay(all, 0, note("tween"));
    all.StartRoutine(all.After(NextFrame(), "routine"));
    // The body shares the zone's node and so overlaps it from the first step.
    node.Add<Body>(Shape::Circle(1), "Player");
    all.onEnter.Connect(&all, note("zone"));
    engine.jobs().Run([] {}, note("answer"));
    // Destroyed before the step begins, the node still goes through all of it, and its destroy
    // entry comes last.
    node.Destroy();

    Step();
    EXPECT_THAT(diary, ElementsAre("answer", "start", "zone", "update", "routine", "tween", "animation", "late",
                                   "end of frame", "destroy"));
}

TEST_F(SceneTest, TheCalendarCanBeSetAndThenFollowsRealTime)
{
    using namespace std::chrono;
    const Clock::LocalTime noon = local_days(2025y / March / 3) + 12h;
    Step(7);
    engine.clock().SetCalendar(noon);
    // With game time stopped, only the calendar can move on: it gains 3 seconds, while the clock's
    // own time stays at the 7 steps taken before.
    engine.clock().timeScale = 0;
    StepFor(3);
    EXPECT_EQ(engine.clock().LocalNow(), noon + 3s);
    EXPECT_NEAR(engine.clock().Time(), 7 * StepSeconds, 1e-6);
}

} // namespace
} // namespace fizz
