/*
 * Builds the lists of workers, super staff and products from the current stage and the player's
 * items, and keeps them up to date. Each init method clears and refills its list and registers
 * callbacks for later changes. Those callbacks alter the list before they fire the roster's
 * signal, so listeners find the new state already there. The stage must be current before any of
 * this runs.
 */
#include "Game/Upgrade/Older/StaffRoster.h"

#include "Game/InGame/StageObject.h"
#include "Game/Table/CharacterTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

// Roles are stored under the ordinary worker's id, so a super staff member with id 25 takes its
// state from role 15.
StaffEntry EntryOf(int npcIndex, bool isSuper)
{
    StaffEntry entry{.npcIndex = npcIndex, .isSuper = isSuper};
    const auto& roles = StageObject::Current()->cachedStageStaffData;
    entry.isStage = roles.contains(entry.Role());
    entry.isEnable = ValueOr(roles, entry.Role()).isEnable;
    return entry;
}

} // namespace

void StaffRoster::InitStaffData()
{
    std::vector<int> workers;
    for (const auto& [npcIndex, role] : StageObject::Current()->cachedStageStaffData) {
        const StaffType type = GetTable<NPCTable>().GetData(npcIndex).Type;
        if (type == StaffType::Stocker || type == StaffType::Maker) {
            workers.push_back(npcIndex);
        }
    }
    InitStaffData(workers);
}

void StaffRoster::InitStaffData(std::span<const int> candidates)
{
    staffs.clear();
    for (const int npcIndex : candidates) {
        // Candidates that the stage has no role for are dropped here.
        if (const StaffEntry entry = EntryOf(npcIndex, false); entry.isStage) {
            staffs.push_back(entry);
        }
    }
    SortStaff();
    StageObject::Current()->preparedStaffAddCallback.ConnectOnce(this, &StaffRoster::AddEnableStaff);
}

void StaffRoster::InitSuperStaffData()
{
    std::vector<SuperStaffType> types = EnumValues<SuperStaffType>();
    std::erase(types, SuperStaffType::None);
    std::ranges::sort(types);

    superStaffs.clear();
    UserData& user = UserData::Instance();
    for (const SuperStaffType type : types) {
        const int index = int(type);
        if (user.GetItem(index) > 0) {
            superStaffs.push_back(EntryOf(index, true));
        } else {
            // Members not owned yet are watched through their item count. The index is captured by
            // value because the callback outlives the loop.
            user.AddItemChangeCallback(index, this, [this, index] { AddSuperStaff(index); });
        }
    }
}

void StaffRoster::InitProductsData()
{
    StageObject& stage = *StageObject::Current();
    products.clear();
    for (const auto& [productIndex, isPrepared] : stage.cachedProductData) {
        if (isPrepared) {
            products.push_back(productIndex);
        }
    }
    SortByPrice(products);
    UserData::Instance().userStageData.ClearCachedData();
    stage.preparedProductAddCallback.ConnectOnce(this, &StaffRoster::AddProductData);
}

std::vector<StaffEntry> StaffRoster::Everyone() const
{
    std::vector<StaffEntry> everyone = superStaffs;
    everyone.insert(everyone.end(), staffs.begin(), staffs.end());
    return everyone;
}

void StaffRoster::AddSuperStaff(int superStaffIndex)
{
    const bool isListed = std::ranges::count(superStaffs, superStaffIndex, &StaffEntry::npcIndex) > 0;
    // A member that is already listed, or whose count is 0, is left alone, so repeated changes
    // give one entry and one signal. Late arrivals go to the end and not into the order of types
    // used at the start.
    if (!isListed && UserData::Instance().GetItem(superStaffIndex) > 0) {
        superStaffs.push_back(EntryOf(superStaffIndex, true));
        onAddSuperStaff();
    }
}

void StaffRoster::AddEnableStaff(const StageStaffData& role)
{
    bool isListed = false;
    for (std::vector<StaffEntry>* list : {&staffs, &superStaffs}) {
        for (StaffEntry& entry : *list) {
            // One role can enable two entries: role 15 matches worker 15 and super staff member
            // 25.
            if (entry.Role() == role.npcIndex) {
                entry.isEnable = isListed = true;
            }
        }
    }
    if (isListed) {
        // The sort precedes the signal so that rows are redrawn in the new order.
        SortStaff();
        onEnableStaff();
    }
}

// As its doors open, the stage reports a count in place of a product.
void StaffRoster::AddProductData(int productIndex)
{
    // SortByPrice looks up every entry in the product table, so an id that it lacks must not get
    // into the list.
    if (GetTable<ProductTable>().Contains(productIndex) && !Contains(products, productIndex)) {
        products.push_back(productIndex);
        SortByPrice(products);
        onAddProduct();
    }
}

void StaffRoster::SortStaff()
{
    // False sorts before true, hence the negation: 11 disabled, 12 enabled and 14 enabled come out
    // as 12, 14, 11.
    std::ranges::sort(staffs, {}, [](const StaffEntry& entry) { return std::pair(!entry.isEnable, entry.npcIndex); });
}

LastingHires& LastingHires::OfStage()
{
    // The hires hang on the stage's node and not on a roster, and a node without the component
    // gets an empty one.
    return StageObject::Current()->node().GetOrAdd<LastingHires>();
}

bool LastingHires::Holds(int role, bool isSuper) const
{
    return Contains(isSuper ? currentSuperStaffs : currentInfiniteNPC, role);
}

void HireForGood(int role, bool isSuper)
{
    constexpr int Unlimited = -1;
    StageObject::Current()->EmployStaff(role, isSuper, Unlimited);
}

bool OwnsUnlimitedHires()
{
    return UserData::Instance().GetItem(int(StepPackageRewardType::NPC)) > 0;
}

void SortByPrice(std::vector<int>& products)
{
    // Products with the same price index are ordered by their id, which keeps the order the same
    // from one sort to the next.
    std::ranges::sort(products, {},
                      [](int index) { return std::pair(GetTable<ProductTable>().GetData(index).PriceIndex, index); });
}

} // namespace fizz
