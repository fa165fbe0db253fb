/*
 * Checks that returned copies are handed out again last in, first out, and that an unknown key
 * does no harm. The fixture registers one builder, which adds a node to the parent it is given,
 * and Take asks for a copy under the shelf, so new and reused copies come through the same call.
 */
#include "Game/Core/PrefabManager.h"

#include "Support/EngineTest.h"

namespace fizz {
namespace {

struct PrefabManagerTest : test::EngineTest {
    PrefabManagerTest()
    {
        prefabs.RegisterPrefab(KEY_Product, [](Node& parent) -> Node& { return parent.AddChild("Product"); });
    }

    Node* Take() { return prefabs.GetPrefab(KEY_Product, shelf); }

    PrefabManager prefabs;
    Node& shelf = Root().AddChild("Shelf");
};

TEST_F(PrefabManagerTest, HandsOutTheCopyReturnedLastAndNeverOneTwice)
{
    Node* first = Take();
    Node* second = Take();
    prefabs.KillPrefab(KEY_Product, first);
    prefabs.KillPrefab(KEY_Product, second);
    // Were this repeat counted, the next two takes would both give second.
    prefabs.KillPrefab(KEY_Product, second);
    EXPECT_FALSE(second->IsActive());

    EXPECT_EQ(Take(), second);
    EXPECT_TRUE(second->IsActiveInHierarchy() && second->Parent() == &shelf);
    EXPECT_EQ(Take(), first);
    EXPECT_THAT(Take(), testing::Not(testing::AnyOf(first, second)));
}

TEST_F(PrefabManagerTest, AnUnknownKeyIsLoggedGivesNothingAndHidesWhatIsReturned)
{
    test::ExpectError("KEY_Unknown");
    EXPECT_EQ(prefabs.GetPrefab("KEY_Unknown", shelf), nullptr);
    Node* copy = Take();
    prefabs.KillPrefab("KEY_Unknown", copy);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_NE(Take(), copy);
}

} // namespace
} // namespace fizz
