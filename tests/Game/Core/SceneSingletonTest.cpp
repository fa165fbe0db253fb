/*
 * Checks that the first Manager stays the instance while a later one is gone after a step, and
 * that InitInstance returns the living instance or, once there is none, makes a node of the given
 * name.
 */
#include "Game/Core/SceneSingleton.h"

#include "Support/EngineTest.h"

namespace fizz {
namespace {

class Manager : public SceneSingleton<Manager> {};

using SceneSingletonTest = test::EngineTest;

TEST_F(SceneSingletonTest, TheFirstStaysUntilItIsDestroyed)
{
    EXPECT_FALSE(Manager::Instance());
    Manager& first = Spawn<Manager>();
    const Ref<Manager> copy = Spawn<Manager>();
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(&Manager::InitInstance("Manager"), &first);

    first.node().Destroy();
    Step();
    EXPECT_FALSE(Manager::Instance());
    Manager::InitInstance("Successor");
    EXPECT_EQ(Manager::Instance()->node().Path(), "Successor");
}

} // namespace
} // namespace fizz
