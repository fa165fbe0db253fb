/*
 * Plans a bird's rounds: it picks a product, the stack to fetch from and the stack to fill, and
 * leaves the walking to its caller. RegisterStackers groups the stacks of the purchased facilities
 * by product, and the choices read that map. FindPopStacker comes before FindPushStacker, because
 * it settles _currentMaterialOrder, which decides between a machine and a shelf.
 * SetNextProductOrder reads the same field as the last round left it.
 */
#include "Game/Character/StaffRoute.h"

#include "Game/Character/Staff.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/Facilitys/FacilityFarm.h"
#include "Game/InGame/Facilitys/FacilityMaker.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {
namespace {

// The first full one that nobody else has claimed, or else the fullest of those, or else the first of all.
Ref<ProductStacker> ChooseSource(std::span<const Ref<ProductStacker>> sources, const Staff& staff)
{
    // Stays the answer when the stacks are all empty or claimed, so it may belong to another bird,
    // whose claim FindPopStacker then replaces.
    Ref<ProductStacker> best = sources.front();
    // Starting from 0 keeps an empty stack from winning. Of counts 2, 5 and 5, none full, the
    // second stack is chosen, since a tie does not displace it.
    for (int most = 0; const Ref<ProductStacker>& source : sources) {
        if (source->currentStaff && source->currentStaff.Get() != &staff) {
            continue;
        }
        if (source->IsMax()) {
            return source;
        }
        if (source->TempProductCount() > most) {
            most = source->TempProductCount();
            best = source;
        }
    }
    return best;
}

} // namespace

StaffRoute::StaffRoute(Staff& staff, StageObject& stage)
    : _staff(staff), _stage(stage), _isMaker(staff.NpcData().Type == StaffType::Maker)
{
    const StageStaffData role = ValueOr(stage.cachedStageStaffData, staff.StaffIndex());
    _popProducts = role.popProducts;
    _pushProducts = role.pushProducts;
    // Equal prices keep their given order: a PriceIndex of 3, 7 and 3 comes out as 7, 3, 3.
    std::ranges::stable_sort(_pushProducts, std::greater(),
                             [](int product) { return GetTable<ProductTable>().GetData(product).PriceIndex; });
}

// Counts what is fetched as well as what is delivered, so an ingredient listed only in
// _popProducts keeps its stacks in RegisterStackers.
bool StaffRoute::Handles(int productIndex) const
{
    return std::ranges::count(_pushProducts, productIndex) > 0 || std::ranges::count(_popProducts, productIndex) > 0;
}

bool StaffRoute::IsAssigned(int productIndex) const
{
    return Handles(productIndex) && ValueOr(_stage->cachedProductData, productIndex);
}

void StaffRoute::RegisterStackers()
{
    // The round's own two stacks are held outside the map, so they outlast this.
    _stackers.clear();
    for (const FacilityFarm* farm : _stage->GetPurchasedFacilitys<FacilityFarm>(FacilityType::Farm)) {
        _stackers[farm->stageData.ValueId1].sources.push_back(farm->productStacker);
    }
    for (const FacilityMaker* maker : _stage->GetPurchasedFacilitys<FacilityMaker>(FacilityType::Maker)) {
        const auto& inputs = maker->inputStackers;
        Stackers& stackers = _stackers[maker->stageData.ValueId1];
        stackers.sources.push_back(maker->outputStacker);
        stackers.machines.push_back({inputs.front(), inputs.size() > 1 ? inputs[1] : nullptr});
    }
    for (const FacilityDisplay* shelf : _stage->GetPurchasedFacilitys<FacilityDisplay>(FacilityType::Display)) {
        _stackers[shelf->stageData.ValueId1].shelves.push_back(shelf->productStacker);
    }
    std::erase_if(_stackers, [this](const auto& entry) { return !IsAssigned(entry.first); });

    // A product already in turn is kept, so a purchase does not restart the rotation.
    if (!HasProduct()) {
        InitProductData();
    }
}

const StaffRoute::Stackers& StaffRoute::StackersOf(int productIndex) const
{
    static const Stackers None;
    const auto found = _stackers.find(productIndex);
    return found != _stackers.end() ? found->second : None;
}

const ProductTableData& StaffRoute::CurrentProduct() const
{
    return GetTable<ProductTable>().GetData(_currentProductIndex);
}

void StaffRoute::InitProductData()
{
    const auto first = std::ranges::find_if(_pushProducts, [this](int product) { return IsAssigned(product); });
    if (first != _pushProducts.end()) {
        _currentProductIndex = *first;
    }
}

// A maker that has brought the first of two ingredients stays with its product.
void StaffRoute::SetNextProductOrder()
{
    if (_isMaker && CurrentProduct().MaterialId2 > 0 && _currentMaterialOrder == MaterialOrder::FirstMaterial) {
        return;
    }
    // With products 5, 3, 8 in order and 3 current, the distance to the end is 2, so 8 follows;
    // from 8 it is 1, and the rotation starts over. A product that is not in the list gives 0 and
    // starts over too, which keeps current[1] within the list.
    const auto current = std::ranges::find(_pushProducts, _currentProductIndex);
    if (_pushProducts.end() - current > 1 && IsAssigned(current[1])) {
        _currentProductIndex = current[1];
    } else {
        InitProductData();
    }
}

StaffRoute::MaterialOrder StaffRoute::NextMaterialOrder() const
{
    const Stackers& stackers = StackersOf(_currentProductIndex);
    const auto hasOutput = [](const Ref<ProductStacker>& output) { return output->CurrentProductCount() > 0; };
    if (!_isMaker || std::ranges::any_of(stackers.sources, hasOutput)) {
        return MaterialOrder::Product;
    }
    // The first machine that lacks something decides. With inputs of 3 and 2 in one machine and 4
    // and 0 in the next, the second ingredient is fetched. When nothing is empty, it is the first.
    for (const Machine& machine : stackers.machines) {
        if (machine.firstInput->IsZero()) {
            break;
        }
        if (machine.secondInput && machine.secondInput->IsZero()) {
            return MaterialOrder::SecondMaterial;
        }
    }
    return MaterialOrder::FirstMaterial;
}

int StaffRoute::CarriedProduct() const
{
    if (_currentMaterialOrder == MaterialOrder::Product) {
        return _currentProductIndex;
    }
    const ProductTableData& product = CurrentProduct();
    return _currentMaterialOrder == MaterialOrder::FirstMaterial ? product.MaterialId1 : product.MaterialId2;
}

void StaffRoute::FindPopStacker()
{
    _currentMaterialOrder = NextMaterialOrder();
    const Stacks& sources = StackersOf(CarriedProduct()).sources;
    if (!sources.empty()) {
        // The old claim has to go before _currentPopStacker changes, since ReleaseClaim finds the
        // stack through it. Without a source, the previous stack and claim stay as they are.
        ReleaseClaim();
        _currentPopStacker = ChooseSource(sources, *_staff);
        _currentPopStacker->currentStaff = _staff;
    }
}

// The emptiest stack, but for a maker's product, which goes to the last shelf.
void StaffRoute::FindPushStacker()
{
    const Stackers& stackers = StackersOf(_currentProductIndex);
    if (_currentMaterialOrder != MaterialOrder::Product) {
        const auto input =
            _currentMaterialOrder == MaterialOrder::FirstMaterial ? &Machine::firstInput : &Machine::secondInput;
        const auto count = [input](const Machine& machine) { return (machine.*input)->CurrentProductCount(); };
        if (!stackers.machines.empty()) {
            _currentPushStacker = std::ranges::min(stackers.machines, {}, count).*input;
        }
    } else if (!stackers.shelves.empty()) {
        const auto count = [](const Ref<ProductStacker>& shelf) { return shelf->TempProductCount(); };
        _currentPushStacker = _isMaker ? stackers.shelves.back() : std::ranges::min(stackers.shelves, {}, count);
    }
}

void StaffRoute::ReleaseClaim() const
{
    // Another bird may have taken the stack over since, and its claim must survive.
    if (_currentPopStacker && _currentPopStacker->currentStaff == _staff) {
        _currentPopStacker->currentStaff = nullptr;
    }
}

void StaffRoute::EndRound()
{
    ReleaseClaim();
    _currentPopStacker = nullptr;
    _currentPushStacker = nullptr;
}

} // namespace fizz
