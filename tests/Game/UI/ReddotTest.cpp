/*
 * Registers dots and groups with a UIManager and checks when they light. A dot brings a check that
 * says whether it is on, and its state passes up to the groups above it. Refreshing a dot runs its
 * check again, which is how a test makes a changed condition visible. Dots are found by type and
 * number, not by node, so a dot can outlive the node that shows it.
 */
#include "Game/UI/Hud/UIManager.h"
#include "Support/EngineTest.h"

namespace fizz {
namespace {

using enum ReddotType;

class ReddotTest : public test::EngineTest {
protected:
    static Node& NewNode() { return Engine::Get().scene().root().AddChild("Node"); }

    static void Pass(float seconds)
    {
        // Counts on 60 steps a second; a part of a step is cut off.
        for (int step = 0; step < int(seconds * 60); ++step) {
            Engine::Get().Step();
        }
    }

    UIManager& ui = NewNode().Add<UIManager>();
};

TEST_F(ReddotTest, ADotLightsItsGroupsAndMayBeForcedOffUntilItIsLookedAtAgain)
{
    Node& shop = NewNode();
    ui.InitGroupReddot(ShopManagementGroup, 0, shop);
    // A group needs no node of its own to take part.
    ui.InitGroupReddot(ManagerUpgradeGroup, 0, {});
    EXPECT_FALSE(shop.IsActive());

    ui.InitReddot(ManagerUpgrade, 7, NewNode(), [] { return true; });
    EXPECT_TRUE(shop.IsActive());
    // The check still returns true, so the forced state has to win until the refresh asks the
    // check again.
    ui.ForceOnOffReddot(false, ManagerUpgrade, 7);
    EXPECT_FALSE(shop.IsActive());
    ui.RefreshReddot(ManagerUpgrade, 7);
    EXPECT_TRUE(shop.IsActive());
    ui.RemoveReddot(ManagerUpgrade, 7);
    EXPECT_FALSE(shop.IsActive());
}

TEST_F(ReddotTest, ACountdownStartsAgainAtEveryRefresh)
{
    ui.InitGroupReddot(EventGroup, 0, {});
    // The check says off but leaves a time, and the dot lights when that runs out.
    ui.InitReddot(Roulette, 0, {}, [](bool, const ReddotCheckDelegate::SetRemainTime& set) {
        set(5);
        return false;
    });
    Pass(3.5f);
    ui.RefreshReddot(Roulette);
    // This is 7.5 seconds after the first countdown began but only 4 after the refresh. The next
    // 1.5 take it past 5.
    Pass(4);
    EXPECT_FALSE(ui.IsReddotOn(EventGroup));
    Pass(1.5f);
    EXPECT_TRUE(ui.IsReddotOn(EventGroup));
}

// A row that is built again registers again, and finds its dot where the last one left it. Meanwhile the dot of a
// row that has gone lights no group: it may never be built again, on another stage.
TEST_F(ReddotTest, ADotOutlivesItsRowAndIsTakenOverByTheNext)
{
    ui.InitGroupReddot(ProductManagementGroup, 0, {});
    Node& first = NewNode();
    bool isOn = true;
    ui.InitReddot(UpdateProduct, 1, first, [&] { return isOn; });
    ASSERT_TRUE(ui.IsReddotOn(ProductManagementGroup));

    // Destroy takes effect at the end of the step. The dot keeps its own state, but its group must
    // already stop counting it.
    first.Destroy();
    ui.RefreshReddot(UpdateProduct, 1);
    EXPECT_TRUE(ui.IsReddotOn(UpdateProduct, 1));
    EXPECT_FALSE(ui.IsReddotOn(ProductManagementGroup)) << "going at the end of this step";
    Pass(0.1f);
    ui.RefreshReddot(ProductManagementGroup);
    EXPECT_FALSE(ui.IsReddotOn(ProductManagementGroup));

    Node& second = NewNode();
    isOn = false;
    // The same type and number replace the old check and node, so the lit state left behind gives
    // way to the new answer.
    ui.InitReddot(UpdateProduct, 1, second, [&] { return isOn; });
    EXPECT_FALSE(ui.IsReddotOn(ProductManagementGroup));
    isOn = true;
    ui.RefreshReddot(UpdateProduct, 1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(ui.IsReddotOn(ProductManagementGroup));
}

} // namespace
} // namespace fizz
