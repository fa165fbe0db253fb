/*
 * Loads registered objects and files, and checks that completions arrive in a later step, not
 * within the call that asks. Step is what delivers them.
 */
#include "Engine/Assets/Assets.h"

#include "Support/EngineTest.h"

#include <fstream>

namespace fizz {
namespace {

struct AssetsTest : test::EngineTest {
    AssetsTest() : EngineTest({.contentFolder = test::Folder()}) { std::ofstream(test::Folder() / "note") << "hello"; }

    Assets& assets = engine.assets();
};

TEST_F(AssetsTest, ACompletionComesInALaterStepAndNotForAnOwnerThatIsGone)
{
    assets.Register("Answer", std::make_shared<int>(42));
    std::string heard;
    auto leaver = std::make_unique<Object>();
    // The owner is destroyed before the step that would deliver this, so the completion is
    // dropped.
    assets.LoadAsync<int>("Answer", {leaver.get(), [&](int*) { heard += "never"; }});
    const Load load = assets.LoadFile("note", [&](const std::string* bytes) {
        heard += *bytes;
        // Asked for within a completion, this load waits for the step after, which is why "42" is
        // heard one step later than "hello".
        assets.LoadAsync<int>("Answer", [&](int* answer) { heard += std::to_string(*answer); });
    });
    leaver.reset();

    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(heard, "hello");
    Step();
    EXPECT_EQ(heard, "hello42");
}

TEST_F(AssetsTest, AMissingAddressIsAnErrorUnlessOneAsksFirst)
{
    EXPECT_TRUE(assets.Exists("note"));
    EXPECT_FALSE(assets.Exists("Stage/999"));

    bool gotNothing = false;
    assets.LoadAsync<Template>("Stage/999", [&](Template* found) { gotNothing = !found; });
    // Announced before the step, because the error comes with the delivery. The completion still
    // runs, with null.
    test::ExpectError("Stage/999");
    Step();
    EXPECT_TRUE(gotNothing);
}

} // namespace
} // namespace fizz
