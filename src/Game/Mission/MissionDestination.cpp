/*
 * Works out where a mission's go-to button leads, and takes the player there. The category picks a
 * screen, or else the linked target is turned into a facility key and looked up in the current
 * stage. The asking screen changes some of the answers. The result is a plain value, so a caller
 * can first test whether there is anywhere to go, then ask whether its list must close, and then
 * go.
 */
#include "Game/Mission/MissionDestination.h"

#include "Engine/Base/Parse.h"
#include "Game/Core/CameraManager.h"
#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/Mission.h"
#include "Game/Table/CharacterTables.h"
#include "Game/Table/FacilityIds.h"
#include "Game/Table/ProductTables.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {
namespace {

using enum MissionCategoryType;
using Kind = MissionDestination::Kind;

// The first staff room goes by its cashier's id and by one of its own, and a stage may register it under either.
bool IsFirstStaffRoom(int target)
{
    return target == FacilityId::FirstCashier || target == FacilityId::FirstStaffRoom;
}

// Tries the key as given, and for the first staff room once more under its other id. The entry
// found carries the key that the stage really uses, so callers should go on with that one. The
// result is the end iterator when neither id is registered.
auto FindFirstOfKey(const StageObject& stage, StageObject::FacilityKey key)
{
    auto found = stage.unlockFacilityDic.find(key);
    if (found == stage.unlockFacilityDic.end() && key.second == FacilityType::Staff && IsFirstStaffRoom(key.first)) {
        key.first = key.first == FacilityId::FirstCashier ? FacilityId::FirstStaffRoom : FacilityId::FirstCashier;
        found = stage.unlockFacilityDic.find(key);
    }
    return found;
}

// The target is judged before the category, because the VIP spot and staff rooms go by their ids
// whatever the mission asks for. None stands for a category without a facility.
FacilityType FacilityTypeOf(MissionCategoryType category, int target)
{
    if (target == FacilityId::VipSpot) {
        return FacilityType::VIPCustomer;
    }
    if (IsFirstStaffRoom(target) || GetTable<NPCTable>().Contains(target)) {
        return FacilityType::Staff;
    }
    switch (category) {
    case FACILITIES_UPGRADE:
    case FACILITIES_OPEN_MAKER:
        return FacilityType::Maker;
    case FACILITIES_OPEN:
    case PRODUCT_SELL:
        return FacilityType::Counter;
    case FACILITIES_OPEN_DISPLAY:
    case PRODUCT_DISPLAY:
        return FacilityType::Display;
    case FACILITIES_OPEN_FIELD:
        return FacilityType::Farm;
    case PRODUCT_STACK:
        // The target is a product here. One with a MakeNpc above 0 comes from a machine, any other
        // from a farm.
        return GetTable<ProductTable>().GetData(target).MakeNpc > 0 ? FacilityType::Maker : FacilityType::Farm;
    case TRASH_DROP:
        return FacilityType::TrashCan;
    default:
        return FacilityType::None;
    }
}

// Of several farms or machines of one product, a mission to open them leads to the next.
MissionDestination ToFacility(const StageObject& stage, const Mission& mission, int target, MissionScreen screen)
{
    const MissionCategoryType category = mission.Category();
    const auto first = FindFirstOfKey(stage, {target, FacilityTypeOf(category, target)});
    if (first == stage.unlockFacilityDic.end()) {
        return {};
    }
    // Uses the key of the entry that was found, since the staff room fallback may have changed the
    // id.
    const auto all = stage.unlockFacilityListDic.find(first->first);
    const bool opensNext = category == FACILITIES_OPEN_MAKER || category == FACILITIES_OPEN_FIELD;
    if (opensNext && screen != MissionScreen::DailyList && all != stage.unlockFacilityListDic.end()) {
        // The count of those already opened serves as the index of the next. With three farms, a
        // count of 1 gives the second, and a count of 3 or more stays at the last.
        return {Kind::Facility, target, all->second[std::min(size_t(mission.Count()), all->second.size() - 1)]};
    }
    return {Kind::Facility, target, first->second};
}

// The daily list needs just some prepared product, or none for a hire, and sets no guide. The
// stage list needs the target product itself to be prepared, and the HUD skips that check.
MissionDestination ToProduct(const StageObject& stage, MissionCategoryType category, int target, MissionScreen screen)
{
    const auto hasPrepared = [&](auto isWanted) {
        // An entry counts only if its value is set as well; the presence of its key is not enough.
        return std::ranges::any_of(stage.cachedProductData,
                                   [&](const auto& product) { return product.second && isWanted(product.first); });
    };
    if (screen == MissionScreen::DailyList) {
        const bool isOpen = category == UNIT_HIRE || hasPrepared([](int) { return true; });
        return {isOpen ? Kind::Products : Kind::Nowhere, target};
    }
    const bool isOpen = screen == MissionScreen::Hud || hasPrepared([&](int product) { return product == target; });
    return {.kind = isOpen ? Kind::Products : Kind::Nowhere, .target = target, .guide = category};
}

} // namespace

MissionDestination FindDestination(const Mission& mission, MissionScreen screen)
{
    const Ref<StageObject> stage = StageObject::Current();
    const std::optional<int> target = ParseInt(mission.MissionData().LinkedTarget);
    // Comes before the category is looked at, so without a stage or a numeric linked target even
    // the shop and the wardrobe are not offered.
    if (!stage || !target) {
        return {};
    }
    const bool isDaily = screen == MissionScreen::DailyList;
    switch (mission.Category()) {
    case UNIT_UPGRADE:
    case UPGRADE_COMPLETE:
    case UPGRADE_STAGE_MANAGEMENT:
        return {Kind::StageUpgrades, *target};
    case PRODUCT_UPGRADE_LEVEL:
    case PRODUCT_UPGRADE_COUNT:
    case UNIT_HIRE:
        return ToProduct(*stage, mission.Category(), *target, screen);
    case PRODUCT_UPGRADE_COMPLETE:
        // No guide is set here, so Go opens the product screen with 0 in place of the target.
        return {isDaily ? Kind::Nowhere : Kind::Products, *target};
    case GACHA_TRY:
        // The target stays 0 for the shop, the manager upgrades and the wardrobe. LeavesList still
        // tells the list to close, because it goes by the kind as well.
        return {Kind::Shop};
    case MANAGER_UPGRADE:
        return {isDaily ? Kind::ManagerUpgrades : Kind::Nowhere};
    case COSTUME_UPGRADE:
    case COSTUME_COMBINE:
        return {isDaily ? Kind::Wardrobe : Kind::Nowhere};
    default:
        // Any other category is taken to be about a facility, and ends as Nowhere if the stage has
        // none under that key.
        return ToFacility(*stage, mission, *target, screen);
    }
}

void MissionDestination::Go(Callback<> onArrived) const
{
    switch (kind) {
    case Kind::Nowhere:
        break;
    case Kind::Facility:
        // Kind::Facility must come with its facility set, as it is used without a check.
        facility->EnableFindLocationArrow();
        CameraManager::Instance()->AddCameraEvent(facility->node(), std::move(onArrived));
        break;
    case Kind::StageUpgrades:
        PopupManager::Instance()->ShowStageManagementUpgradePopup();
        break;
    case Kind::Products:
        // The target is passed on only together with a guide, since the arrow needs both a product
        // and a row.
        PopupManager::Instance()->ShowProductManagementPopup(guide != NONE ? target : 0, guide);
        break;
    case Kind::Shop:
    case Kind::ManagerUpgrades:
        // Both kinds open the same popup, and the flag tells them apart.
        PopupManager::Instance()->ShowShopPopup(0, kind == Kind::ManagerUpgrades);
        break;
    case Kind::Wardrobe:
        PopupManager::Instance()->ShowCostumePopup();
        break;
    }
}

// The two upgrade screens can lie over the list, and do so for a mission without a target.
bool MissionDestination::LeavesList() const
{
    // A StageUpgrades destination with target 0 leaves the list open; with any other target, or
    // for a shop, the list closes.
    return target != 0 || (kind != Kind::StageUpgrades && kind != Kind::Products);
}

} // namespace fizz
