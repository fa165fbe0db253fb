/*
 * Checks costumes, their parts and levels, the combinations that make better ones, the draw boxes
 * and the costume book. Costumes are the centre: parts, pool entries and book sets name them by
 * key, and a grade links a costume to its levels. Pools are used twice, by combinations, where
 * each entry must match the promised slot and grade, and by boxes, where the weights must agree
 * with the rates shown to the player.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Game/Table/Enums/Goods.h"

namespace fizz::content {
namespace {

constexpr const char* Atlas = "BirdCostumeParts";

void CheckCostume(Checker& check, const CostumeTableData& costume)
{
    // Items must lie in 40000 to 49999. Checker::IsItem accepts one id from either table, so
    // separate ranges keep an id from meaning both an item and a costume.
    check.That(costume, costume.Index > 50000 && costume.Index <= 60000, "a costume's id must lie in 50001 to 60000");
    check.That(costume, costume.Type != CostumeType::None && costume.Grade != GradeType::None,
               "it must have a slot and a grade");
    check.That(costume, costume.Type != CostumeType::Vehicle || costume.UpgradeType == 0,
               "a vehicle must have _UpgradeType 0");
    check.That(costume, costume.Category != int(CostumeCategoryType::Material), "there are no material costumes");
    check.That(
        costume,
        IsOneOf(BuffType(costume.MainBuff), BuffType::SalesRevenue, BuffType::CashierSpeed, BuffType::PlayerSpeed),
        "its main buff must be SalesRevenue, CashierSpeed or PlayerSpeed");
    // The buffs fill up in order: main, rare, then unique. A unique buff with an empty rare column
    // is reported.
    check.That(costume, costume.UniqueBuff == 0 || costume.RareBuff != 0, "a third buff needs a second");
    // The costume's values are computed from the size of this group, so a grade without levels
    // would leave nothing to compute them from.
    check.That(costume, check.Get<CostumeUpgradeTable>().GroupSize(costume.Grade) > 0,
               "its grade must have levels in CostumeUpgradeTable");
    check.OptionalKey<BuffTable>(costume, costume.RareBuff);
    check.OptionalKey<BuffTable>(costume, costume.UniqueBuff);
    check.Text(costume, costume.Index);
    check.Text(costume, costume.Name);
    check.Sprite(costume, Atlas, costume.Icon);
}

void CheckPart(Checker& check, const CostumePartTableData& part)
{
    check.That(part, part.Part != PartType::None, "it must have a _Part");
    // The key is tested first, so that the type is read only from a costume that exists. Parts of
    // a vehicle need no sprite in this atlas.
    if (check.Key<CostumeTable>(part, part.Index) &&
        check.Get<CostumeTable>().GetData(part.Index).Type != CostumeType::Vehicle) {
        // The sprite is named after costume and order: index 50012 with order 1 needs "50012_1".
        check.Sprite(part, Atlas, fmt::format("{}_{}", part.Index, part.Order));
    }
}

// Walks the levels of each grade. The first level costs no cards, because it is the one a costume
// starts with.
void CheckLevels(Checker& check)
{
    for (const GradeType grade : check.Get<CostumeUpgradeTable>().GroupKeys()) {
        const auto levels = check.Get<CostumeUpgradeTable>().Group(grade);
        check.That(levels[0], grade != GradeType::None, "_Grade must be Normal, Rare or Unique");
        check.That(levels[0], levels[0].CostCard == 0, "a grade's first _CostCard must be 0");
        if (IsOneOf(grade, GradeType::Common, GradeType::Rare)) {
            // The number of levels is also kept as a setting, with the grade as part of its name.
            // Adding or removing a level row of these two grades means changing the setting too.
            const std::string setting = fmt::format("Const_Costume_{}_MaxLv", levels[0].Grade);
            check.That(levels.back(), float(levels.size()) == check.Setting(setting),
                       "its grade must have as many rows as {} says", setting);
        }
    }
}

void CheckCombinations(Checker& check)
{
    // Collects the slot and grade pairs that have a row, for the completeness check at the end.
    std::set<std::pair<CostumeType, GradeType>> results;
    for (const auto& combination : check.Rows<CostumeCombineTable>()) {
        results.emplace(combination.Type, combination.Grade);
        const auto pool = check.Get<GachaRatioTable>().GetPool(combination.GachaId);
        check.That(combination, !pool.empty(), "the pool {} must have rows", combination.GachaId);
        for (const auto& [sum, entry] : pool) {
            const CostumeTableData& costume = check.Get<CostumeTable>().GetData(entry.Costume);
            check.That(entry, costume.Type == combination.Type && costume.Grade == combination.Grade,
                       "its pool may hold only {} {} costumes", combination.Grade, combination.Type);
        }
    }
    for (const CostumeType slot : {CostumeType::Head, CostumeType::Body, CostumeType::Accessory}) {
        for (const GradeType grade : {GradeType::Rare, GradeType::Epic}) {
            // A table without rows is accepted. Once there is one, all 3 x 2 = 6 pairs of slot and
            // grade must be there; Common is not among them, as a combination leads to a higher
            // grade.
            check.Whole<CostumeCombineTable>(results.empty() || results.contains({slot, grade}),
                                             "there must be a row for {} {}", grade, slot);
        }
    }
}

// Checks a draw box's texts and pictures, then compares the rates it shows with those that follow
// from its pool.
void CheckBox(Checker& check, const GachaTableData& box)
{
    check.Text(box, box.Index);
    check.Text(box, box.Name);
    check.Text(box, box.Des);
    for (const char* piece : {"_01", "_02", "_03", "_Ticket"}) {
        // PakcSprite is only the common start of four names; all four pictures must exist.
        check.Sprite(box, "UIShop", box.PakcSprite + piece);
    }

    const auto pool = check.Get<GachaRatioTable>().GetPool(box.Index);
    // The last CurrnetRatio is the total weight and the divisor below, so an empty pool or a total
    // of 0 must stop here.
    if (!check.That(box, !pool.empty() && pool.back().CurrnetRatio > 0, "its pool must have rows")) {
        return;
    }
    std::map<GradeType, double> rates;
    for (const auto& [sum, entry] : pool) {
        // Adds up each entry's share in percent by grade. With a total weight of 200, entries of
        // 30 and 10 of the same grade give 15 + 5 = 20%.
        rates[check.Get<CostumeTable>().GetData(entry.Costume).Grade] += 100.0 * entry.Ratio / pool.back().CurrnetRatio;
    }
    for (const auto& [grade, shown] :
         {std::pair{GradeType::Common, box.Normal}, {GradeType::Rare, box.Rare}, {GradeType::Epic, box.Unique}}) {
        // Half a percent is left for rounding, so a true 12.4% may be shown as 12 but not as 13. A
        // grade missing from the pool has a rate of 0, and the box must then show 0.
        check.That(box, std::abs(rates[grade] - shown) <= 0.5, "it must show the true rate of {}, {:.1f}%", grade,
                   rates[grade]);
    }
}

// Each step of the book needs members that exist, a class, a buff as its reward and a name; each
// class needs a text and an icon.
void CheckBook(Checker& check)
{
    for (const auto& step : check.Rows<CostumeBookTable>()) {
        check.That(step, !step.GetMembers().empty(), "a set must have members");
        for (const int member : step.GetMembers()) {
            check.Key<CostumeTable>(step, member);
        }
        check.Key<CostumeBookClassTable>(step, step.Group);
        check.Key<BuffTable>(step, step.RewardId);
        check.Text(step, step.Name);
    }
    for (const auto& bookClass : check.Rows<CostumeBookClassTable>()) {
        check.Text(bookClass, bookClass.Index);
        check.Sprite(bookClass, "UIInGame", bookClass.Icon);
    }
}

} // namespace

void CheckCostumes(Checker& check)
{
    for (const auto& costume : check.Rows<CostumeTable>()) {
        CheckCostume(check, costume);
    }
    for (const auto& part : check.Rows<CostumePartTable>()) {
        CheckPart(check, part);
    }
    // Looks at the entries of all pools, including those that no box or combination uses.
    for (const auto& entry : check.Rows<GachaRatioTable>()) {
        check.That(entry, entry.Ratio > 0, "its weight must be above 0");
        check.Key<CostumeTable>(entry, entry.Costume);
    }
    for (const auto& box : check.Rows<GachaTable>()) {
        CheckBox(check, box);
    }
    CheckLevels(check);
    CheckCombinations(check);
    CheckBook(check);
}

} // namespace fizz::content
