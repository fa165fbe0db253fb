/*
 * Checks that all goods except None have an item row, and that each item has a text, an existing
 * icon if it names one, and an id in its range. Together these rules place the ids of the goods in
 * that range too.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Game/Table/Enums/Goods.h"

namespace fizz::content {

void CheckItems(Checker& check)
{
    for (const GoodsType goods : EnumValues<GoodsType>()) {
        check.Whole<ItemTable>(goods == GoodsType::None || check.Get<ItemTable>().Contains(int(goods)),
                               "the goods {} must have a row", goods);
    }
    for (const auto& item : check.Rows<ItemTable>()) {
        check.That(item, item.Index >= 40000 && item.Index <= 49999, "an item's id must lie in 40000 to 49999");
        check.Text(item, item.Index);
        check.OptionalSprite(item, "UIIcon", item.Icon);
    }
}

} // namespace fizz::content
