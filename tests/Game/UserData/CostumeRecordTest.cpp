/*
 * Adds, wears, levels and removes costumes, and reads the effect back as the user's buffs. The
 * inventory is keyed by ids handed out from 1 in the order of adding, and the calls that wear or
 * remove take those ids, not the table's index. One costume is worn for each type. Reload puts the
 * record through a save and a load, which shows what is really kept.
 */
#include "Support/RecordTest.h"

namespace fizz {
namespace {

constexpr int Cap = 50001;
constexpr int Crown = 50002;
constexpr int Scooter = 53001;
constexpr int Revenue = int(BuffType::SalesRevenue);
constexpr int Speed = int(BuffType::PlayerSpeed);

class CostumeRecordTest : public test::RecordTest {
protected:
    CostumeRecordTest()
    {
        // Cap and Crown share a type, so they compete for one place. Only Cap gains with its
        // level.
        test::SetRows<CostumeTable>({
            {.Index = Cap, .Type = CostumeType::Head, .MainBuff = Revenue, .InitValue = 10, .AddValue = 1},
            {.Index = Crown,
             .Type = CostumeType::Head,
             .MainBuff = Revenue,
             .InitValue = 50,
             .RareBuff = Speed,
             .RareInitValue = 5},
            {.Index = Scooter, .Type = CostumeType::Vehicle, .RareBuff = Speed, .RareInitValue = 9},
        });
    }

    UserCostumeData& costumes = user.userCostumeData;
};

TEST_F(CostumeRecordTest, WearingOneTakesOffTheOtherWithItsBuffs)
{
    costumes.AddCostumes({Crown, Cap});
    costumes.EquipCostume(1);
    // Wearing it again must not count its buffs twice.
    costumes.EquipCostume(1);
    EXPECT_EQ(user.GetBuff(Revenue), 50);
    EXPECT_EQ(user.GetBuff(Speed), 5);

    costumes.EquipCostume(2);
    // Crown was already taken off by Cap, so this must change nothing.
    costumes.UnequipCostume(1);
    EXPECT_EQ(user.GetBuff(Speed), 0);
    Reload();
    EXPECT_EQ(user.GetBuff(Revenue), 10);

    costumes.UnequipCostume(2);
    EXPECT_EQ(user.GetBuff(Revenue), 0);
}

TEST_F(CostumeRecordTest, OnlyTheFirstVehicleIsWornAtOnce)
{
    int lastId = 0;
    costumes.AddCostumes({Scooter, Scooter}, [&](int id) { lastId = id; });
    EXPECT_EQ(lastId, 2);
    // The second scooter does not push out the first.
    EXPECT_EQ(costumes.equipedCostumeData.at(CostumeType::Vehicle), 1);
    EXPECT_EQ(user.GetBuff(Speed), 0) << "Without a main buff the others do not count";
}

TEST_F(CostumeRecordTest, ALevelChangeKeepsItWornAndTheHistoryAtItsHighest)
{
    costumes.AddCostume(Cap, 2);
    costumes.EquipCostume(1);
    costumes.CostumeLevelUp(costumes.costumeInventoryData.at(1), 3, 6);
    EXPECT_EQ(costumes.costumeInventoryData.at(1), (CostumeUserData{1, Cap, 5, 6}));
    // Level 2 and 3 more make 5, and the buff is 10 + 4 * 1. Level 1 gives the bare initial value.
    EXPECT_EQ(user.GetBuff(Revenue), 14);

    costumes.CostumeReset(costumes.costumeInventoryData.at(1));
    EXPECT_EQ(user.GetBuff(Revenue), 10);
    EXPECT_EQ(costumes.GetCostumeHistoryLevel(Cap), 5);
}

TEST_F(CostumeRecordTest, OneThatIsGoneStaysGoneAndSoDoesItsId)
{
    costumes.AddCostume(Cap);
    // A copy is needed, because the entry itself goes with the removal. The two calls after it
    // must not bring the costume back from that copy.
    const CostumeUserData gone = costumes.costumeInventoryData.at(1);
    costumes.RemoveCostumes({1});
    costumes.CostumeReset(gone);
    costumes.CostumeLevelUp(gone, 1, 0);
    Reload();
    EXPECT_TRUE(costumes.costumeInventoryData.empty());
    costumes.AddCostume(Cap);
    // The inventory was empty after the load, so the last id given has to be part of the record.
    EXPECT_EQ(costumes.FindCostume(Cap), 2);
}

TEST_F(CostumeRecordTest, CompleteCollectionsCountFromTheNextLoadOnTopOfWhatIsWorn)
{
    // The class's reward is goods for the look book's claim; only the sets give buffs.
    test::SetRows<CostumeBookClassTable>({{.Index = 1, .RewardId = int(GoodsType::Dia), .RewardValue = 100}});
    // Cap is at level 1 and Crown at 2. That completes the first and third sets, while the second
    // fails on Cap.
    test::SetRows<CostumeBookTable>(
        {{.Index = 1, .Group = 1, .Item1 = Cap, .Item3 = Crown, .ItemLv = 1, .RewardId = Revenue, .RewardValue = 3},
         {.Index = 2, .Group = 1, .Item1 = Cap, .Item3 = Crown, .ItemLv = 2, .RewardId = Revenue, .RewardValue = 5},
         {.Index = 3, .Group = 1, .Item1 = Cap, .ItemLv = 1, .RewardId = Speed, .RewardValue = 7}});
    costumes.AddCostume(Cap);
    costumes.AddCostume(Crown, 2);
    costumes.EquipCostume(1);
    EXPECT_EQ(user.GetBuff(Revenue), 10);

    Reload();
    // Loading has already applied the worn costume, so SetAllBuff has to start from nothing: 10
    // worn and 3 from the set, not 10 twice.
    user.SetAllBuff();
    EXPECT_EQ(user.GetBuff(Revenue), 13);
    EXPECT_EQ(user.GetBuff(Speed), 7);
    EXPECT_EQ(user.GetBuff(int(GoodsType::Dia)), 0);
    // The set's share is kept apart from what the worn costumes give.
    EXPECT_EQ(user.EquipCostumeBuffs().at(Revenue), 10);
}

} // namespace
} // namespace fizz
