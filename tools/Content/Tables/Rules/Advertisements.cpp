/*
 * Checks the advertisement offers: first that the expected rows exist, then each row's icon, times
 * and reward. A broken rule is reported and the checks go on, so one run can list several problems
 * of the same row.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Game/Table/Enums/Goods.h"
#include "Game/Table/Offers.h"

namespace fizz::content {

void CheckAdvertisements(Checker& check)
{
    using namespace AdRow;
    constexpr int Hour = 3600;

    for (const int index : {Atm, PlayerSpeed, StaffSpeed, Income, Customers, RewardBoost}) {
        check.Whole<ADTable>(check.Get<ADTable>().Contains(index), "it must have the row {}", index);
    }
    for (const int index : {Atm, Guard, PlayerSpeed, StaffSpeed, Income, Customers, RewardBoost}) {
        check.Whole<ADTable>(check.Get<ADTable>().Contains(index), "the offer {} must have a row", index);
    }
    for (const auto& offer : check.Rows<ADTable>()) {
        check.OptionalSprite(offer, "UIIcon", offer.Icon);
        if (IsOneOf(offer.Index, Atm, Guard)) {
            check.That(offer, offer.FirstAppearTime > 0 && offer.AppearTime > 0 && offer.KeepTime > 0,
                       "it must have first, appear and keep times");
            // The two offers keep their seconds in different columns: Atm in RewardValue1, Guard
            // in RewardValue2.
            check.That(offer, (offer.Index == Atm ? offer.RewardValue1 : offer.RewardValue2) > 0,
                       "it must grant some seconds");
        }
        if (offer.RewardType == ADTableData::BuffReward) {
            check.Key<BuffTable>(offer, offer.RewardId);
            // For a buff, RewardValue2 is the duration in seconds, with both ends excluded: 1 and
            // 3599 pass, 0 and 3600 do not.
            check.That(offer, offer.RewardValue2 > 0 && offer.RewardValue2 < Hour, "a boost must last under an hour");
            // Reads as "if this is Income, then not that buff"; the other offers may grant it.
            check.That(offer, offer.Index != Income || offer.RewardId != int(BuffType::ADBoosterRevenue),
                       "it must not grant ADBoosterRevenue");
        } else if (offer.RewardType == ADTableData::NPCReward) {
            check.Key<NPCTable>(offer, offer.RewardId);
        }
    }
}

} // namespace fizz::content
