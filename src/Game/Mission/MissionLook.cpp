/*
 * Turns a mission into the texts and icons that screens show. The condition value is read
 * according to the category: as a product, a staff member, an item, an upgrade or a text id.
 * Titles are text templates filled with the target and names, and icons are looked up by name in
 * one atlas, except those of products and items. Nothing is stored, so a call reflects the
 * mission's current row.
 */
#include "Game/Mission/MissionLook.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/Facilitys/FacilityFarm.h"
#include "Game/Mission/Mission.h"
#include "Game/Mission/MissionDestination.h"
#include "Game/Table/CharacterTables.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/UpgradeTables.h"

namespace fizz {
namespace {

using enum MissionCategoryType;

constexpr std::string_view UsualIcon = "Hud_Mission";

// Falls back in two steps: the product's name, then the value itself used as a text id, then the
// bare number. A value of 7 that is neither a product nor a text shows as "7".
std::string NameOf(int conditionValue)
{
    const int productName = GetTable<ProductTable>().GetProductNameIndex(conditionValue);
    const int textId = productName > 0 ? productName : conditionValue;
    return GetTable<StringTable>().Contains(textId) ? GameUtil::GetDes(textId) : std::to_string(textId);
}

std::string FarmKindOf(const Mission& mission)
{
    // Asks for the stage list on purpose: the daily list would lead to the first farm, while this
    // leads to the next one to open, which is the one the title should name. The cast gives null
    // both for no facility and for one that is not a farm.
    const auto* farm = dynamic_cast<FacilityFarm*>(FindDestination(mission, MissionScreen::StageList).facility.Get());
    const bool hasTag = farm && farm->tagStringType != TagStringType::None;
    return hasTag ? GameUtil::GetDes(GetTable<TagStringTable>().GetStringIndex(int(farm->tagStringType))) : "";
}

std::string ManagementUpgradeName(int index)
{
    const auto& upgrade = GetTable<StageManagementUpgradeTable>().GetData(index);
    const std::string buff = GameUtil::GetDes(upgrade.BuffIndex);
    // Only an upgrade with a target has a name to put into its buff text; otherwise the text is
    // used as it stands.
    return upgrade.TargetIndex > 0 ? Format(buff, GameUtil::GetDes(upgrade.TargetIndex)) : buff;
}

Sprite Icon(std::string_view name)
{
    return ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Icon, name);
}

// Empty for what is no product.
Sprite ProductIcon(int conditionValue)
{
    return GetTable<ProductTable>().Contains(conditionValue) ? ResourcesLoader::LoadProductSprite(conditionValue)
                                                             : Sprite();
}

Sprite HireIcon(int conditionValue)
{
    // Someone without a portrait of their own gets the general hire icon.
    const std::string& portrait = GetTable<NPCTable>().GetHireNPCIcon(conditionValue);
    return Icon(portrait.empty() ? "UNIT_HIRE" : portrait);
}

} // namespace

std::string MissionTitle(const Mission& mission)
{
    const MissionTableData& row = mission.MissionData();
    const std::string title = GameUtil::GetDes(row.TitleValue);
    if (mission.Category() == UPGRADE_STAGE_MANAGEMENT) {
        // The condition value is an upgrade's index here, so it must not go through NameOf, which
        // would take it for a product or a text.
        return Format(title, ManagementUpgradeName(row.ConditionValue));
    }
    // The arguments go by position: target count, name, kind of farm. The last is empty outside
    // farm missions, but it is still passed so that the positions hold. For a bar with points, the
    // target is that of its last row.
    return Format(title, mission.GetTargetCount(), NameOf(row.ConditionValue),
                  mission.Category() == FACILITIES_OPEN_FIELD ? FarmKindOf(mission) : "");
}

std::string CountText(int64_t count, int64_t target)
{
    return fmt::format("{} / {}", count, target);
}

MissionIcons MissionIconsOf(const Mission& mission)
{
    const int value = mission.MissionData().ConditionValue;
    // Empty when the value is no product, which the cases below use to choose a fallback or to
    // leave the second icon out.
    const Sprite product = ProductIcon(value);
    switch (const MissionCategoryType category = mission.Category()) {
    case UNIT_UPGRADE:
        // Whole-number division drops the last two digits, so upgrades 1201 and 1234 share the
        // icon for 1200.
        return {Icon(fmt::format("UNIT_UPGRADE_{}", value / 100 * 100))};
    case PRODUCT_UPGRADE_LEVEL:
    case PRODUCT_UPGRADE_COUNT:
        return {product ? product : Icon("PRODUCT_UPGRADE"), Icon("UP_ARROW")};
    case UNIT_HIRE:
        return {HireIcon(value), Icon("PLUS")};
    case FACILITIES_OPEN:
    case FACILITIES_OPEN_DISPLAY:
    case FACILITIES_OPEN_MAKER:
    case FACILITIES_OPEN_FIELD:
        return {Icon("FACILITIES_OPEN")};
    case TAKE_GOODS:
        // A value above 0 names one item; otherwise no single item is meant and the usual icon
        // stands in.
        return {value > 0 ? ResourcesLoader::LoadItemSprite(value) : Icon(UsualIcon), Icon("PLUS")};
    case COSTUME_UPGRADE:
        return {Icon(value > 0 ? fmt::format("COSTUME_UPGRADE_{}", value) : "COSTUME_UPGRADE"), Icon("UP_ARROW")};
    case COSTUME_COMBINE:
    case GACHA_TRY:
    case WATCH_ADS:
    case PLAY_TIME:
    case ATTENDANCE:
    case VIP_COMPLETE:
    case UPGRADE_COMPLETE:
    case UPGRADE_STAGE_MANAGEMENT:
    case FACILITIES_UPGRADE:
    case PRODUCT_SELL:
    case PRODUCT_DISPLAY:
    case PRODUCT_STACK:
    case TRASH_DROP:
        // These icons are named exactly like their enum values, so renaming a category here would
        // need its sprite renamed too.
        return {Icon(ToString(category)), product};
    default:
        return {Icon(UsualIcon), product};
    }
}

Sprite MissionPicture(const Mission& mission)
{
    const Sprite product = ProductIcon(mission.MissionData().ConditionValue);
    // The product comes first even for a category whose main icon shows something else, such as a
    // sale.
    return product ? product : MissionIconsOf(mission).main;
}

} // namespace fizz
