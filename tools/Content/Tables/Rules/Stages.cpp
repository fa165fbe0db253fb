/*
 * Checks that each stage belongs to a theme, has its rows in the other tables and can be played
 * from its start. CheckThemes goes from the themes to their stages; CheckStages then goes from the
 * stages with steps back to the themes and hands the steps to CheckSteps. Purchases plays a stage
 * through by keeping the set of bought levels. It finds a step by its level, so the numbering and
 * the unlock chain must be proved before it is used.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Game/Table/FacilityIds.h"
#include "Game/Table/Opening.h"

namespace fizz::content {
namespace {

using Step = StageTableData;
using Steps = std::span<const Step>;

// The first stage starts without money, but with two pieces of trash that bring this much.
constexpr int FirstStageMoney = opening::LitterCount * opening::LitterPrice;

// The levels that are bought, while a stage is played through in thought.
class Purchases {
public:
    // Buying level 0 adds no step by itself, but takes the steps that are free from the start.
    explicit Purchases(Steps steps) : _steps(steps) { Buy(0); }

    // Also buys what comes before the step, and whatever is then free.
    void Buy(int level)
    {
        // Follows the unlocks back to 0: if step 5 needs 3 and 3 needs 1, buying 5 adds 5, 3 and
        // 1. It ends because _UnlockLevel is lower than the step's own level.
        for (; level > 0; level = RowAt(_steps, level - 1).UnlockLevel) {
            _levels.insert(level);
        }
        // One pass is enough, since a step stands after the one that unlocks it. If 4 is free and
        // unlocks a free 6, 4 is already in the set when 6 is reached.
        for (const Step& step : _steps) {
            if (step.UnlockCost == 0 && IsOffered(step)) {
                _levels.insert(step.Level);
            }
        }
    }

    bool IsOffered(const Step& step) const
    {
        return _levels.contains(step.UnlockLevel) && !_levels.contains(step.Level);
    }

    // ValueId1 holds products and facilities alike, so this counts a product's two steps as well
    // as the counters bought so far.
    int Count(int valueId) const
    {
        return int(std::ranges::count_if(
            _steps, [&](const Step& step) { return step.ValueId1 == valueId && _levels.contains(step.Level); }));
    }

    // A product is ready with its producer and its shelf.
    bool HasReadyProduct() const
    {
        return std::ranges::any_of(_steps, [&](const Step& step) {
            // Without the content type, two counters would also pass for a ready product.
            return step.ContentType == StepContent::Product && Count(step.ValueId1) >= 2;
        });
    }

private:
    Steps _steps;
    // Level 0 is the start itself. Without it in the set, no first step would be on offer.
    std::set<int> _levels{0};
};

// Buys the steps one by one until a product is ready. Each round buys a new level or returns, so
// the loop ends.
void CheckOpening(Checker& check, Steps steps)
{
    BigInt money = steps[0].Stage == opening::Stage ? FirstStageMoney : int(check.Setting("Const_Stage_InitMoney"));
    Purchases purchases(steps);
    while (!purchases.HasReadyProduct()) {
        const auto isOffered = [&](const Step& step) { return purchases.IsOffered(step); };
        const auto next = std::ranges::find_if(steps, isOffered);
        // With nothing left on offer no product can become ready. No single step is to blame, so
        // the first one carries the report.
        if (!check.That(steps[0], next != steps.end(),
                        "the stage must lead to a product with a producer and a shelf")) {
            return;
        }
        // Nothing is added to the money, as there is no product to sell yet. Starting with 100,
        // steps of 60 and 50 leave 40 and then -10, and the second step fails.
        money -= next->UnlockCost;
        // With two steps on offer the player could spend the money on the wrong one, and the sum
        // here would prove nothing. Free steps do not count, because Buy has already taken them.
        if (!check.That(*next, std::ranges::count_if(steps, isOffered) == 1,
                        "until a product is ready, only one step may be on offer") ||
            !check.That(*next, money >= 0, "the starting money must last until a product is ready")) {
            return;
        }
        purchases.Buy(next->Level);
    }
    check.That(steps[0], purchases.Count(FacilityId::Counter) > 0,
               "a counter must be bought before a product is ready");
}

void CheckStaffStep(Checker& check, Steps steps, const Step& step)
{
    check.Key<NPCTable>(step, step.ValueId1);
    // A fresh run holds only the chain that leads to this step, and what is free. A trash can with
    // a lower level but off that chain does not count, because the player could reach the staff
    // without it.
    Purchases before(steps);
    before.Buy(step.UnlockLevel);
    check.That(step, before.Count(FacilityId::TrashCan) > 0, "a trash can must be bought before any staff");

    const NPCTableData& npc = check.Get<NPCTable>().GetData(step.ValueId1);
    // The counters are told apart by number only: a cashier with _Group 2 needs two of them
    // bought.
    check.That(step, npc.Type != StaffType::Cashier || before.Count(FacilityId::Counter) >= npc.Group,
               "counter {} must be bought before its cashier", npc.Group);
}

void CheckSteps(Checker& check, Steps steps)
{
    // Levels 1, 2, 4 fail at the third row, and the return keeps the later checks from following a
    // broken chain.
    for (int level = 1; const Step& step : steps) {
        // The other rules follow the chain of unlocks, and need these two.
        if (!check.That(step, step.Level == level++, "steps must stand in order from 1, without gaps") ||
            !check.That(step, step.UnlockLevel >= 0 && step.UnlockLevel < step.Level,
                        "_UnlockLevel must be 0 or an earlier step")) {
            return;
        }
    }
    for (const Step& step : steps) {
        check.That(step, step.UnlockCost >= 0, "_UnlockCost must not be negative");
        check.That(step, step.ContentType != StepContent::ObjectUpgrade, "content type 3 is never offered");
        check.That(step, step.ContentType != StepContent::NextStage || step.UnlockCost == 0, "the gate must cost 0");
        // As the gate must cost 0, this also means that a staff room cannot unlock the gate.
        check.That(step, RowAt(steps, step.UnlockLevel - 1).ContentType != StepContent::Staff || step.UnlockCost > 0,
                   "a step that a staff room unlocks must cost more than 0");
        if (step.ContentType == StepContent::Product) {
            check.That(step, check.Get<ProductTable>().GetData(step.ValueId1).Stage == step.Stage,
                       "{} must be a product of this stage", step.ValueId1);
        } else if (step.ContentType == StepContent::Staff) {
            CheckStaffStep(check, steps, step);
        } else {
            check.That(step, IsOneOf(step.ValueId1, 0, FacilityId::Counter, FacilityId::TrashCan, FacilityId::VipSpot),
                       "a product's facility must have content type 2, and a staff room 4");
        }
    }
    // The first in the order of steps is meant. A stage without staff passes.
    if (const auto room = std::ranges::find(steps, StepContent::Staff, &Step::ContentType); room != steps.end()) {
        check.That(*room, room->ValueId1 == FacilityId::FirstCashier, "the first staff room must be the cashier's");
    }
    CheckOpening(check, steps);
}

// The theme's row carries the reports, because the stage itself may have no row to point to.
void CheckStageHasRows(Checker& check, const MapThemaTableData& thema, int stage)
{
    const auto has = [&](bool holds, std::string_view what) {
        check.That(thema, holds, "stage {} must have {}", stage, what);
    };
    has(check.Get<StageTable>().GroupSize(stage) > 0, "steps");
    has(check.Get<StageTypeTable>().Contains(stage), "a type row");
    has(check.Get<ProductTable>().GroupSize(stage) > 0, "products");
    has(check.Get<StageListTable>().Contains(stage), "a list row");
    has(check.Get<StageProgressTable>().GroupSize(stage) > 0, "star rows");
    has(check.Get<StageTopMissionTable>().GroupSize(stage) > 0, "top missions");
    has(check.Get<StageManagementUpgradeTable>().GroupSize(stage) > 0, "management upgrades");
}

void CheckThemes(Checker& check)
{
    check.Counting(check.Rows<MapThemaTable>(), &MapThemaTableData::ThemaIndex, 1, "themes");
    for (const auto& thema : check.Rows<MapThemaTable>()) {
        check.That(thema, thema.ProductUpgradeCost > 0, "f_ProductUpgradeCost must be above 0");
        check.Text(thema, thema.ThemaTitle);
        check.OptionalSprite(thema, "UIWorldMap", thema.ThemaBannerImg);
        for (int number = 1; number <= thema.MaxStageCount; ++number) {
            CheckStageHasRows(check, thema, StageId(thema.ThemaIndex, number));
        }
        // The loop above finds missing stages; this keeps the list's ids in one run from the
        // theme's first stage.
        check.Counting(check.Get<StageListTable>().Group(thema.ThemaIndex), &StageListTableData::Index,
                       StageId(thema.ThemaIndex, 1), "a theme's stages");
    }
}

} // namespace

void CheckStages(Checker& check)
{
    CheckThemes(check);
    for (const int id : {FacilityId::Counter, FacilityId::TrashCan, FacilityId::FirstStaffRoom}) {
        check.Whole<StringTable>(check.Get<StringTable>().Contains(id), "the facility {} must have a name", id);
    }
    for (const int stage : check.Get<StageTable>().GroupKeys()) {
        const Steps steps = check.Get<StageTable>().Group(stage);
        // This is the way back from CheckThemes: if a theme has a MaxStageCount of 10, steps for
        // its stage 11 fail here.
        check.That(steps[0],
                   StageNumberOf(stage) >= 1 &&
                       StageNumberOf(stage) <= check.Get<MapThemaTable>().GetData(ThemaOf(stage)).MaxStageCount,
                   "stage {} must belong to a theme", stage);
        CheckSteps(check, steps);
    }
    for (const auto& type : check.Rows<StageTypeTable>()) {
        check.OptionalSprite(type, "UIWorldMap", type.Icon);
    }
    for (const auto& entry : check.Rows<StageListTable>()) {
        check.OptionalSprite(entry, "UIWorldMap", entry.StageIcon);
        check.Item(entry, entry.StageRewardID);
    }
    for (const auto& reward : check.Rows<StageRewardTable>()) {
        check.Item(reward, reward.RewardId1);
        // The second reward is optional and the first is not.
        if (reward.RewardId2 > 0) {
            check.Item(reward, reward.RewardId2);
        }
    }
    for (const auto& farm : check.Rows<TagStringTable>()) {
        check.That(farm, IsDefined(TagStringType(farm.Tag)), "_Tag must be a TagStringType");
        check.Text(farm, farm.StringIndex);
    }
}

} // namespace fizz::content
