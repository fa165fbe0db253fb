/*
 * Holds the opening stage to what the tutorial counts on: a free trash can first, a paid spot that
 * unlocks the counter, and three missions with fixed values and counts.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Game/Table/Opening.h"

namespace fizz::content {

void CheckTutorial(Checker& check)
{
    const std::span<const StageTableData> steps = check.Get<StageTable>().Group(opening::Stage);
    const auto counter = std::ranges::find(steps, opening::Counter, &StageTableData::ValueId1);
    if (counter == steps.end()) {
        return; // The stages' own rules report it.
    }
    // UnlockLevel counts from 1 and rows from 0, so an UnlockLevel of 3 asks for row 2.
    const StageTableData& spot = RowAt(steps, counter->UnlockLevel - 1);
    check.That(*counter, spot.ValueId1 == 0 && spot.UnlockCost > 0,
               "a tutorial spot that costs more than 0 must unlock the counter");
    // There is a first step here, as the counter was found among the steps.
    check.That(steps[0], steps[0].ValueId1 == opening::TrashCan && steps[0].UnlockCost == 0,
               "the first stage must start with a free trash can");

    // A mismatch is reported at the counter's row, whichever mission it is in.
    const auto expect = [&](int index, int value, int count, std::string_view what) {
        const MissionTableData& row = check.Get<StageMissionTable>().GetData(index);
        check.That(*counter, row.ConditionValue == value && row.ConditionCount == count, "mission {} must be {}", index,
                   what);
    };
    expect(opening::CleanMission, opening::TrashCan, opening::LitterCount, "to bin the two pieces of litter");
    expect(opening::CounterMission, opening::Counter, 1, "to buy the counter");
    expect(opening::BoatMission, opening::Boat, 1, "to buy the boat");
}

} // namespace fizz::content
