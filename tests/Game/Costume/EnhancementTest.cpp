/*
 * Tests how a costume is raised by feeding it cards and spare costumes, and how the wardrobe is
 * sorted. The fixture fills the tables with three hats and their upgrade costs; Add puts a costume
 * in the record and gives back its id, by which materials are then toggled. The upgrade tests
 * select what to spend and check the selection, or the record after Commit.
 */
#include "Game/Costume/Enhancement.h"

#include "Game/Costume/Wardrobe.h"
#include "Support/RecordTest.h"

namespace fizz {
namespace {

constexpr int Cap = 51001;
constexpr int Beret = 51002;
constexpr int Crown = 51003;
constexpr int Card = 45001;

// Common levels cost 2, 3 and 5 cards, so a spare costume is worth 1 at level 1 and 3 at level 2.
struct EnhancementTest : test::RecordTest {
    EnhancementTest()
    {
        const auto hat = [](int index, GradeType grade) {
            return CostumeTableData{
                .Index = index, .Type = CostumeType::Head, .UpgradeType = 1, .UpgradeConsumeType = 1, .Grade = grade};
        };
        test::SetRows<CostumeTable>(
            {hat(Cap, GradeType::Common), hat(Beret, GradeType::Common), hat(Crown, GradeType::Epic)});
        std::vector<CostumeUpgradeTableData> steps;
        for (const int cost : {0, 2, 3, 5}) {
            steps.push_back({.Index = int(steps.size()) + 1, .Grade = "Normal", .CostCard = cost});
        }
        test::SetRows<CostumeUpgradeTable>(steps);
    }

    int Add(int costumeIndex, int level)
    {
        int idNumber = 0;
        Wardrobe::Record().AddCostume(costumeIndex, level, true, [&](int id) { idNumber = id; });
        return idNumber;
    }
};

TEST_F(EnhancementTest, CardsStopAtTheNeedAndTheSurplusStaysWithTheCostume)
{
    const int target = Add(Cap, 1);
    const int first = Add(Beret, 2);
    const int second = Add(Beret, 2);
    user.AddItems(Card, 3);
    Enhancement enhancement(*Wardrobe::FindOwned(target));
    EXPECT_FALSE(enhancement.Commit());

    enhancement.ToggleCard(0);
    enhancement.ToggleMaterial(first);
    // One card and a Beret of level 2 already give 1 + 3 = 4, past the 2 that level 2 costs, so
    // this card is refused, while another costume may still be added.
    enhancement.ToggleCard(1);
    EXPECT_FALSE(enhancement.IsCardSelected(1));
    enhancement.ToggleMaterial(second);
    EXPECT_EQ(enhancement.Need(), 5);

    EXPECT_TRUE(enhancement.Commit());
    EXPECT_FALSE(enhancement.Commit());
    // The 1 + 3 + 3 = 7 paid cover 2 + 3 = 5 for level 3, and the surplus of 2 stays on the
    // costume.
    EXPECT_EQ(Wardrobe::FindOwned(target), (CostumeUserData{target, Cap, 3, 2}));
    EXPECT_EQ(Wardrobe::Record().costumeInventoryData.size(), 1u);
    EXPECT_EQ(user.GetItem(Card), 2);
}

TEST_F(EnhancementTest, AutoSelectTakesCardsThenCopiesAndNeverWhatIsWorn)
{
    const int target = Add(Cap, 2);
    const int other = Add(Beret, 1);
    const int worn = Add(Cap, 1);
    const int copy = Add(Cap, 2);
    Add(Crown, 1);
    // It is a Cap like the target, so only its being worn keeps it out of the selection. Level 3
    // costs 3; the card gives 1 and the copy 3, which is enough without the Beret.
    Wardrobe::Record().EquipCostume(worn);
    user.AddItems(Card, 1);

    Enhancement enhancement(*Wardrobe::FindOwned(target));
    EXPECT_EQ(enhancement.Materials().size(), 3u);
    EXPECT_TRUE(enhancement.AutoSelect());
    EXPECT_TRUE(enhancement.IsCardSelected(0) && enhancement.IsMaterialSelected(copy));
    EXPECT_FALSE(enhancement.IsMaterialSelected(worn) || enhancement.IsMaterialSelected(other));
}

TEST_F(EnhancementTest, EveryOrderOfTheWardrobeStartsWithWhatIsWorn)
{
    Add(Beret, 3);
    Add(Crown, 1);
    Add(Cap, 3);
    Wardrobe::Record().EquipCostume(Add(Cap, 2));
    Add(Cap, 3);

    using enum CostumeSortType;
    // Ids follow the order of adding, 1 to 5. Ties are settled alike in both directions, the lower
    // costume index first and then the lower id: the unworn hats of level 3 come as 3, 5, 1, Caps
    // before the Beret.
    const std::map<CostumeSortType, std::vector<int>> orders{{GradeDes, {4, 2, 3, 5, 1}}, {GradeAsc, {4, 3, 5, 1, 2}},
                                                             {LevelDes, {4, 3, 5, 1, 2}}, {LevelAsc, {4, 2, 3, 5, 1}},
                                                             {DateDes, {4, 5, 3, 2, 1}},  {DateAsc, {4, 1, 2, 3, 5}}};
    for (const auto& [order, expected] : orders) {
        std::vector<int> ids;
        for (const CostumeUserData& costume : Wardrobe::Sorted(CostumeType::Head, order)) {
            ids.push_back(costume.idNumber);
        }
        EXPECT_EQ(ids, expected) << ToString(order);
    }
}

} // namespace
} // namespace fizz
