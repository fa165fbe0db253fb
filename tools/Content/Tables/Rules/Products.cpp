/*
 * Checks the product rows of each stage, then the price, jump, making-time, hire and NPC tables
 * behind them. CheckProducts takes one stage's rows at a time to CheckStageProducts, which hands
 * each row to the identity, making, staff and top-level checks. Making and staff also get the rows
 * before it, so the order within a stage matters. Whether a product comes from a machine or a farm
 * decides which columns must be filled and which must be empty.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Game/Table/Enums/Goods.h"

namespace fizz::content {
namespace {

using Product = ProductTableData;

// Rewards stand at levels 20, 40, 60 and so on.
constexpr int RewardInterval = 20;

// The first ingredient alone decides the kind. A row with only MaterialId2 counts as a farm
// product, and CheckMaking then refuses it.
bool IsFromMachine(const Product& product)
{
    return product.MaterialId1 > 0;
}

// This picks the column by the kind of product. CheckStaff also uses it as a projection, so that a
// maker is compared with the display staff of other products too.
int StaffOf(const Product& product)
{
    return IsFromMachine(product) ? product.MakeNpc : product.DisplayNpc;
}

void CheckIdentity(Checker& check, const Product& product)
{
    // A stage step's ValueId1 can hold a product or a facility, so these ids are cut out of the
    // product range: 11100 and 11104 pass, 11102 does not.
    const bool isFacilityId = product.Index >= 11101 && product.Index <= 11103;
    check.That(product, product.Index >= 10100 && product.Index <= 29999 && !isFacilityId,
               "a product's id must lie in 10100 to 29999, off 11101 to 11103");
    check.Text(product, product.Name);
    check.Sprite(product, "Products", product.Icon);

    // One step sells the producer and another the shelf, both with the product's id in ValueId1.
    // Purchases::HasReadyProduct in Stages.cpp counts to the same 2.
    const auto steps = check.Get<StageTable>().Group(product.Stage);
    check.That(product, std::ranges::count(steps, product.Index, &StageTableData::ValueId1) >= 2,
               "it must have a producer and a shelf on stage {}", product.Stage);
}

// The earlier rows are those of the same stage above this one. A product can therefore not need
// itself or form a circle with another, and the first product of a stage cannot come from a
// machine, as it has no earlier row to name.
void CheckMaking(Checker& check, const Product& product, std::span<const Product> earlier)
{
    for (const int ingredient : {product.MaterialId1, product.MaterialId2}) {
        // 0 stands for no ingredient.
        check.That(product, ingredient == 0 || std::ranges::count(earlier, ingredient, &Product::Index) > 0,
                   "the ingredient {} must be an earlier product of its stage", ingredient);
    }
    check.That(product, product.FailureCount == 0, "_FailureCount must be 0");
    if (IsFromMachine(product)) {
        check.Key<MachineTable>(product, product.MakeMachine);
        check.That(product,
                   product.UpradeMakeTime > 100 &&
                       check.Get<ProductMakeTimeTable>().GroupSize(product.UpradeMakeTime) > 0,
                   "a machine product must have a making-time group above 100, with rows");
    } else {
        // MaterialId1 is not above 0 here, so a second ingredient would stand without a first.
        check.That(product, product.MaterialId2 == 0 && product.MakeMachine == 0,
                   "a farm product has no ingredient and no machine");
        check.That(product, product.UpradeMakeTime == 0 && product.MakeTime > 0,
                   "a farm product must have making-time group 0 and a _MakeTime");
    }
}

void CheckStaff(Checker& check, const Product& product, std::span<const Product> earlier)
{
    const bool hasDisplaySide = product.DisplayNpc != 0 || product.HireDisplayNpc != 0;
    const bool hasMakerSide = product.MakeNpc != 0 || product.HireMakerNpc != 0;
    // Only the wrong side is refused here. That the right side is filled follows from the NPC key
    // and the hire group below.
    check.That(product, IsFromMachine(product) ? !hasDisplaySide : !hasMakerSide,
               "a farm product has only display staff, and a machine product only a maker");
    check.Key<NPCTable>(product, StaffOf(product));
    // Looking only at earlier rows reports a shared NPC once, at the later product.
    check.That(product, std::ranges::count(earlier, StaffOf(product), StaffOf) == 0,
               "no two products of a stage may share an NPC");

    const int hires =
        check.Get<ProductHireTable>().GroupSize(IsFromMachine(product) ? product.HireMakerNpc : product.HireDisplayNpc);
    check.That(product, hires == 1 || hires == 2, "its hire group must have one or two rows");
}

void CheckTopLevel(Checker& check, const Product& product)
{
    // _MaxLevel is a key into the jump table, not a level; the level is that row's Lv. If Lv is
    // 40, the price list must reach 41. The list is compared only after the row has proved to have
    // a reward.
    const ProductJumpTableData& top = check.Get<ProductJumpTable>().GetData(product.MaxLevel);
    if (check.That(product, top.IsReward(), "_MaxLevel must be the key of a jump row with a reward")) {
        check.That(product, check.Get<ProductPriceTable>().GetMaxLevel(product.PriceIndex) == top.Lv + 1,
                   "its price list must have {} rows, one more than its top level", top.Lv + 1);
    }
}

void CheckStageProducts(Checker& check, std::span<const Product> products)
{
    // Products are compared by their profit at price level 1.
    const auto value = [&](const Product& product) {
        return check.Get<ProductPriceTable>().GetProductProfit(product.PriceIndex, 1);
    };
    for (size_t at = 0; at < products.size(); ++at) {
        const Product& product = products[at];
        CheckIdentity(check, product);
        CheckMaking(check, product, products.first(at));
        CheckStaff(check, product, products.first(at));
        CheckTopLevel(check, product);
        // A pair is reported at the product with the higher _PriceIndex: if index 3 earns 50 and
        // index 5 earns 40, the row with 5 fails. Equal indexes and equal profits pass.
        const auto isOutOfOrder = [&](const Product& other) {
            return other.PriceIndex < product.PriceIndex && value(other) > value(product);
        };
        check.That(product, std::ranges::none_of(products, isOutOfOrder), "_PriceIndex must rise with value");
        // The customer rows are keyed by the number of ready products, from 1, so the third
        // product (at is 2) asks for row 3.
        check.That(product, check.Get<CustomerTable>().GetData(int(at) + 1).InviteCount > 0,
                   "CustomerTable must invite customers for {} ready products", at + 1);
    }
}

void CheckPrices(Checker& check)
{
    for (const int index : check.Get<ProductPriceTable>().GroupKeys()) {
        const auto levels = check.Get<ProductPriceTable>().Group(index);
        check.Counting(levels, &ProductPriceTableData::Level, 1, "price levels");
        // Testing the first level is enough, because the profits must rise from there.
        check.That(levels[0], levels[0].Profit > 0, "_Profit must be above 0");
        check.Rising(levels, &ProductPriceTableData::Profit, "_Profit");
    }
    for (int rewards = 0; const auto& jump : check.Rows<ProductJumpTable>()) {
        if (jump.IsReward()) {
            check.That(jump, jump.RewardType == int(BuffType::ProductPrice), "a reward must be the buff ProductPrice");
            // This must come before the next check, which raises the counter: rewards is still 0
            // only at the first reward.
            check.That(jump, rewards > 0 || jump.RewardValue >= 2, "the first reward must be 2 or more");
            // Rows without a reward do not count, so the second reward must have Lv 40 however
            // many rows lie between.
            check.That(jump, jump.Lv == ++rewards * RewardInterval, "rewards must stand every {} levels",
                       RewardInterval);
        }
    }
}

void CheckUpgrades(Checker& check)
{
    for (const int group : check.Get<ProductMakeTimeTable>().GroupKeys()) {
        const auto levels = check.Get<ProductMakeTimeTable>().Group(group);
        // INT32_MAX lets the first row pass the comparison. Times of 30, 20, 20 fail at the third
        // row, since equal times do not fall.
        for (int before = INT32_MAX; const auto& level : levels) {
            check.That(level, level.TimeValue > 0 && level.TimeValue < before,
                       "making times must fall, and stay above 0");
            check.That(level, level.BuyType == levels[0].BuyType, "a making-time group must have one currency");
            before = level.TimeValue;
        }
        // One row is enough here, as the others must have the same currency. Hire rows may differ,
        // so each is checked below.
        check.Goods(levels[0], levels[0].BuyType);
    }
    for (const auto& hire : check.Rows<ProductHireTable>()) {
        check.Goods(hire, hire.BuyType);
    }
}

void CheckNpcs(Checker& check)
{
    for (const auto& npc : check.Rows<NPCTable>()) {
        // Product ids end at 29999, so an NPC's id in a step's ValueId1 cannot be taken for a
        // product's.
        check.That(npc, npc.Index > 30000, "an NPC's id must lie above 30000");
        check.That(npc, npc.Type != StaffType::None, "it must have a _Type");
        check.That(npc, npc.Type != StaffType::Maker || npc.SubType != MakerType::None,
                   "a maker must be a Farmer or a Chef");
        check.That(npc, npc.Type != StaffType::Cashier || npc.Group >= 1, "a cashier's _Group must name a counter");
        // The NPC's own id is also the id of its text.
        check.Text(npc, npc.Index);
        check.OptionalSprite(npc, "UIIcon", npc.NoticeIcon);
        check.OptionalSprite(npc, "UIIcon", npc.HireIcon);
        check.OptionalKey<CostumeTable>(npc, npc.HeadCostume);
        check.OptionalKey<CostumeTable>(npc, npc.BodyCostume);
    }
}

} // namespace

void CheckProducts(Checker& check)
{
    for (const int stage : check.Get<ProductTable>().GroupKeys()) {
        CheckStageProducts(check, check.Get<ProductTable>().Group(stage));
    }
    // These go through whole tables, so rows that no product uses must keep the rules too.
    CheckPrices(check);
    CheckUpgrades(check);
    CheckNpcs(check);
}

} // namespace fizz::content
