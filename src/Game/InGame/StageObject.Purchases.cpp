/*
 * Moves levels from locked to on offer to bought. SetPurchasableObject offers a level;
 * SetPurchasedObject books it, then lets UnlockAfter open the levels that follow, which buys free
 * ones by calling SetPurchasedObject again. A chain of free levels therefore opens in one go, up
 * to the next ones that cost something. Bought facilities also decide when a product counts as
 * prepared, and that signal raises the number of customers.
 */
#include "Game/InGame/StageObject.h"

#include "Game/Core/CameraManager.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Bubbles/PurchaseBubble.h"
#include "Game/InGame/Facilitys/FacilityEmploy.h"
#include "Game/InGame/HireManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

namespace {

UserStageData& Record()
{
    return UserData::Instance().userStageData;
}

void RunPurchasedEffect(const FacilityBase& facility)
{
    switch (facility.facilityType) {
    case FacilityType::Farm:
    case FacilityType::Maker:
    case FacilityType::Display:
    case FacilityType::Counter:
        PlaySound(SFXType::SFX_Success);
        EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Smoke_02, facility.VFXPoint().Position());
        break;
    case FacilityType::Staff:
        PlaySound(SFXType::SFX_Hire);
        break;
    case FacilityType::Expansion:
        PlaySound(SFXType::SFX_Mart_Expand_Success);
        break;
    case FacilityType::NextStage:
        PlaySound(SFXType::SFX_Move_Stage);
        break;
    default:
        break;
    }
}

// Where the camera goes to show a level.
Ref<Node> AnchorOf(const FacilityBase* facility, bool isFree)
{
    if (!facility) {
        return nullptr;
    }
    // A free level is bought as it is shown, so the camera goes to its body; one with a price is
    // shown at its place of purchase.
    return isFree ? facility->BodyTransform() : facility->PurchaseTransform();
}

} // namespace

FacilityBase* StageObject::FacilityOf(int level) const
{
    // Null stands for a level outside the list as well as for one without a facility; callers have
    // to expect it.
    return level >= 0 && level < std::ssize(facilitys) ? facilitys[size_t(level)].Get() : nullptr;
}

FacilityBase* StageObject::FindFacility(FacilityKey key) const
{
    const auto found = unlockFacilityDic.find(key);
    return found == unlockFacilityDic.end() ? nullptr : found->second.Get();
}

bool StageObject::HoldsAsBought(const FacilityBase* facility) const
{
    return facility && std::ranges::count(PurchasedLevels(facility->facilityType), facility, &Ref<FacilityBase>::Get);
}

bool StageObject::IsPurchasable(int level) const
{
    return std::ranges::count(_purchasableLevels, level) > 0;
}

void StageObject::SetPurchasableObject(int level)
{
    FacilityBase* facility = FacilityOf(level);
    // A level can be reached more than once, so one that is on offer or bought is not given a
    // second bubble.
    if (!facility || IsPurchasable(level) || HoldsAsBought(facility)) {
        return;
    }
    _purchasableLevels.push_back(level);
    facility->SetPurchaseCondition(true, false, false);
    facilityPurchasableCallback(level);
    WorldBubble::Take<PurchaseBubble>(KEY_PurchaseBubble)->Init(*facility);
    TutorialManager::Get().ShowTutorial_InGame_Purchase(*facility);
}

void StageObject::SetPurchasedObject(int level, bool isUnlock, bool isLoad, bool isSkip)
{
    FacilityBase* facility = FacilityOf(level);
    // A null facility does not count as bought, so a level without one goes on: its cost is
    // cleared and its followers are opened.
    if (HoldsAsBought(facility)) {
        return;
    }
    Record().SetFacilityRemainCost(level, 0);

    const bool isShown = facility && !isSkip;
    if (isShown) {
        AddPurchased(*facility, level, isLoad);
    }
    // A level that is skipped or has no facility passes straight on to its followers, whatever
    // isUnlock says, so the chain does not end there.
    if (isUnlock || !isShown) {
        UnlockAfter(level, isLoad);
    }
    if (isShown) {
        facility->opendPositionEvent();
    }
}

void StageObject::AddPurchased(FacilityBase& facility, int level, bool isLoad)
{
    facility.SetPurchaseCondition(true, true, isLoad);
    std::erase(_purchasableLevels, level);
    _purchasedLevels[facility.facilityType].emplace_back(facility);

    auto* employer = dynamic_cast<FacilityEmploy*>(&facility);
    // The first employer for an NPC index is kept; later ones with the same index are not
    // registered.
    if (employer && employer->NpcIndex() > 0 && !employFacilityDic.contains(employer->NpcIndex())) {
        HireManager::Instance()->InitEmployInfo(*employer);
        employFacilityDic.emplace(employer->NpcIndex(), employer);
    }

    const int valueId = StepOf(level).ValueId1;
    if (const auto product = cachedProductData.find(valueId); product != cachedProductData.end() && !product->second) {
        if (facility.facilityType == FacilityType::Display) {
            // The display has to be counted first: PrepareIfComplete sends the signal on which the
            // maximum of customers is worked out from the display count.
            CountDisplay(facility);
        }
        PrepareIfComplete(valueId);
    }
    // Loading a saved stage restores its facilities without the callback, sounds and smoke of a
    // fresh purchase.
    if (!isLoad) {
        facilityAddCallback(valueId);
        RunPurchasedEffect(facility);
    }
}

// Offers the levels that follow a bought one, and buys those that are free.
void StageObject::UnlockAfter(int level, bool isLoad)
{
    const auto unlocked = _unlockLevels.find(level);
    if (unlocked == _unlockLevels.end()) {
        return;
    }
    const bool isStaffRoom = FacilityOf(level) && FacilityOf(level)->facilityType == FacilityType::Staff;
    for (const int next : unlocked->second) {
        // A follower that the record already lists as bought is neither offered nor bought again
        // here.
        if (std::ranges::count(Record().GetPurchasedFacilitys(), next) > 0) {
            continue;
        }
        const bool isFree = StepOf(next).UnlockCost <= 0;
        // A free level after a staff room is not shown itself; it only opens what comes after it.
        const bool isSkip = isFree && isStaffRoom;
        // Copies its values, because a camera event may run it after this loop has moved on.
        const auto open = [=, this] {
            if (isFree) {
                SetPurchasedObject(next, true, isLoad, isSkip);
            } else {
                SetPurchasableObject(next);
            }
        };
        if (isSkip || StepOf(next).UnlockUICamera < 1) {
            open();
        } else {
            CameraManager::Instance()->AddCameraEvent(AnchorOf(FacilityOf(next), isFree), {this, open});
        }
    }
}

// The longer the way along the shelves, the later customers may drop their litter.
void StageObject::CountDisplay(const FacilityBase& display)
{
    const Vec2 position = display.node().Position();
    ++_displayFacilityCount;
    // The way adds up, and half of its total is added each time. Starting from 0, steps of 4 and 6
    // make it 4 and then 10, so the latest drop point rises by 2 and then by 5. Fractions of a
    // step are cut off.
    _displayDistance += int(glm::distance(std::exchange(_lastDisplayFacilityLocation, position), position));
    _maxThrowTrashPoint += _displayDistance / 2;
}

void StageObject::PrepareIfComplete(int productIndex)
{
    const auto has = [&](FacilityType type) {
        return std::ranges::any_of(PurchasedLevels(type), [&](const Ref<FacilityBase>& facility) {
            return facility->stageData.ValueId1 == productIndex;
        });
    };
    if (has(FacilityType::Display) && (has(FacilityType::Farm) || has(FacilityType::Maker))) {
        // The flag is set before the signal, because the listener counts these flags. It also
        // keeps AddPurchased from preparing the product twice.
        cachedProductData[productIndex] = true;
        Record().AddCurrentProduct(productIndex);
        preparedProductAddCallback(productIndex);
    }
}

void StageObject::ShowNextPurchaseArea() const
{
    Ref<Node> anchor;
    if (!_purchasableLevels.empty()) {
        const auto cost = [this](int level) { return StepOf(level).UnlockCost; };
        // The cheapest level on offer is shown; among equal costs, the one offered first.
        anchor = AnchorOf(FacilityOf(std::ranges::min(_purchasableLevels, {}, cost)), false);
    } else if (const auto gates = PurchasedLevels(FacilityType::NextStage); !gates.empty()) {
        // With nothing on offer, the camera goes to the first bought gate to the next stage, if
        // there is one.
        anchor = AnchorOf(gates.front().Get(), true);
    }
    if (anchor) {
        CameraManager::Instance()->AddUniqueCameraEvent(anchor);
    }
}

} // namespace fizz
