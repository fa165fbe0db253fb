/*
 * Builds the stage from its template, its table rows and the player's record, starts play, and
 * answers lookups about bought facilities. InitStage drives the build in a fixed order: facilities
 * are collected, steps are bound to them, staff roles are derived from the products, and only then
 * are recorded purchases replayed. It then waits for the navigation mesh before the screens open
 * and play starts, directly or after the intro. The maps filled along the way are the state that
 * the later steps and the lookups share.
 */
#include "Game/InGame/StageObject.h"

#include "Game/Character/BirdBody.h"
#include "Game/Character/Player.h"
#include "Game/Core/Cutscene.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Facilitys/FacilityCounter.h"
#include "Game/InGame/Facilitys/FacilityDisplay.h"
#include "Game/InGame/Facilitys/FacilityTrashCan.h"
#include "Game/InGame/InteractiveObject.h"
#include "Game/InGame/MartDoor.h"
#include "Game/InGame/Trash.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/KenroSdk/Event.h"
#include "Game/Table/ProductTables.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

namespace {

template <class T>
T* Nearest(const std::vector<T*>& facilities, Vec2 point)
{
    // std::ranges::min needs at least one element, so an empty list is answered with null before
    // the search.
    const auto distance = [point](const T* facility) { return glm::distance(facility->node().Position(), point); };
    return facilities.empty() ? nullptr : std::ranges::min(facilities, {}, distance);
}

// An id that the inventory lacks changes nothing.
void Dress(Player& player)
{
    const UserCostumeData& wardrobe = UserData::Instance().userCostumeData;
    for (const auto& [slot, id] : wardrobe.equipedCostumeData) {
        if (id > 0 && !wardrobe.costumeInventoryData.contains(id)) {
            continue;
        }
        // An id of 0 or less still reaches the setters below, with costume index 0. That differs
        // from an unknown positive id, which leaves the slot as it was.
        const int costume = id > 0 ? wardrobe.costumeInventoryData.at(id).costumeIndex : 0;
        if (slot == CostumeType::Head) {
            player.birdBody->SetHeadCostume(costume);
        } else if (slot == CostumeType::Body) {
            player.birdBody->SetBodyCostume(costume);
        } else if (slot == CostumeType::Vehicle) {
            player.SetVehicle(costume);
        }
    }
}

} // namespace

Ref<StageObject> StageObject::Current()
{
    const Ref<GameScene> scene = GameScene::Instance();
    return scene ? scene->currentStage : nullptr;
}

Routine StageObject::InitStage(int stageIndex, bool isNext, bool isFirst)
{
    UserData& user = UserData::Instance();
    if (!isNext) {
        user.userOtherData.AddLoginCount();
    }
    const auto steps = GetTable<StageTable>().GetStageData(stageIndex);
    _stageData.assign(steps.begin(), steps.end());
    stageTypeData = GetTable<StageTypeTable>().GetData(stageIndex);
    user.userShopData.ClearThemaOnlyPackage();
    user.userStageData.SetMaxUpgradeLevel();

    CollectTemplate();
    facilityAddCallback.Connect(GameScene::Instance().Get(), &GameScene::ScheduleNavMeshUpdate);
    PlacePlayer();
    // The interactive and decorative objects below are initialised only after this wait, when
    // purchases are restored, the mesh is ready and stageLoadCallback has been raised.
    co_await SetStageData();

    OpenScreens(stageIndex);
    for (const Ref<InteractiveObject>& object : interactiveObjectList) {
        object->InitInteractiveObject();
    }
    for (const Ref<DecoObject>& object : decoObjectList) {
        object->InitDecoObject();
    }
    if (isFirst) {
        PlayIntro();
    } else {
        StartStage();
    }
}

void StageObject::CollectTemplate()
{
    // The empty slot makes index and level agree, while StepOf subtracts 1 for the same level:
    // facilitys[1] belongs to row 0 of _stageData. The order of the children therefore has to
    // follow the order of the steps.
    facilitys = {nullptr};
    std::ranges::copy(facilitysParent->GetAllInChildren<FacilityBase>(), std::back_inserter(facilitys));
    std::ranges::copy(martDootParent->GetAllInChildren<MartDoor>(), std::back_inserter(martDoors));
    // at(0) throws when there is no door, so a template needs at least one below martDootParent.
    _lastDisplayFacilityLocation = martDoors.at(0)->node().Position();
}

void StageObject::PlacePlayer() const
{
    Player& player = *GameScene::Instance()->player;
    player.birdBody->InitBirdBody(true);
    Dress(player);
    if (playerStartPoint) {
        player.SetPosition(playerStartPoint->Position());
    }
}

Routine StageObject::SetStageData()
{
    // AssignStaffRoles walks the products that BindSteps registers, and LoadUserData walks the
    // unlock chain and the facility data that it fills, so neither can move ahead of it.
    BindSteps();
    AssignStaffRoles();
    LoadUserData();

    // A rebuild that is still running has not seen this stage.
    const Ref<GameScene> scene = GameScene::Instance();
    const auto isBuilding = [scene] { return scene->IsUpdatingNavMesh(); };
    co_await WaitWhile(isBuilding);
    scene->UpdateNavMesh();
    // This second wait is for the rebuild just requested, the first one sure to include the
    // facilities that LoadUserData restored.
    co_await WaitWhile(isBuilding);

    // Set before the signal, so that a listener that spawns staff has them start at once instead
    // of connecting to the signal while it is being raised.
    _hasLoaded = true;
    stageLoadCallback();
    StartRoutine(AddCustomerProcess());
}

void StageObject::BindSteps()
{
    for (const StageTableData& step : _stageData) {
        // These steps get no facility and no place in _unlockLevels, so LoadUserData neither buys
        // nor offers them through the chain.
        if (step.ContentType == StepContent::ObjectUpgrade) {
            continue;
        }
        if (step.ContentType == StepContent::Staff) {
            // Called for its side effect: it registers the role even if no product refers to it.
            StaffRole(step.ValueId1);
        } else if (step.ContentType == StepContent::Product) {
            // Products keep the order of their first step, and a repeated one keeps its entry.
            // GetTimeRevenue depends on this, as it lets the front product earn even when it is
            // not prepared.
            cachedProductData.try_emplace(step.ValueId1, false);
        }
        BindFacility(step);
        // If levels 4 and 5 both have UnlockLevel 3, the entry for 3 becomes {4, 5}.
        _unlockLevels[step.UnlockLevel].push_back(step.Level);
    }
}

void StageObject::BindFacility(const StageTableData& step)
{
    FacilityBase* facility = FacilityOf(step.Level);
    if (!facility) {
        return;
    }
    facility->stageData = step;
    const FacilityKey key{step.ValueId1, facility->facilityType};
    // With facilities A, B and C under one key, A goes into unlockFacilityDic alone. B then
    // creates the list as {A} and is appended, and C is only appended, since try_emplace leaves an
    // existing list as it is. A key with a single facility never gets a list.
    if (const auto [first, isFirst] = unlockFacilityDic.try_emplace(key, facility); !isFirst) {
        unlockFacilityListDic.try_emplace(key, 1, first->second).first->second.emplace_back(facility);
    }
}

void StageObject::AssignStaffRoles()
{
    for (const auto& [productIndex, isPrepared] : cachedProductData) {
        const ProductTableData& product = GetTable<ProductTable>().GetData(productIndex);
        // A product 7 made from 3 and 4 gives its maker popProducts 7, 3, 4 and pushProducts 7.
        // The second material is looked at only if there is a first.
        if (product.MaterialId1 > 0) {
            StageStaffData& maker = StaffRole(product.MakeNpc);
            maker.popProducts.insert(maker.popProducts.end(), {productIndex, product.MaterialId1});
            if (product.MaterialId2 > 0) {
                maker.popProducts.push_back(product.MaterialId2);
            }
            maker.pushProducts.push_back(productIndex);
            maker.isHirable = true;
        }
        // This does not depend on materials, so a product that nobody makes can still have a
        // stocker. If MakeNpc and DisplayNpc are the same id, both parts add to one role.
        if (product.DisplayNpc > 0) {
            StageStaffData& stocker = StaffRole(product.DisplayNpc);
            stocker.pushProducts.push_back(productIndex);
            stocker.isHirable = true;
        }
    }
}

StageStaffData& StageObject::StaffRole(int npcIndex)
{
    // An existing role is returned unchanged, so steps and products can add to it in any order.
    // The map does not move its elements, so a returned reference stays valid while further roles
    // are added.
    return cachedStageStaffData.try_emplace(npcIndex, StageStaffData{.npcIndex = npcIndex}).first->second;
}

// Replays the record along the unlock chain. Say 1 and 2 are bought, 2 unlocks 3, and 3 unlocks 5.
// Level 3 is offered if it has a cost, and bought straight away if it is free. Level 5 is closed,
// unless the free purchase of 3 has already carried on to it.
void StageObject::LoadUserData()
{
    const UserStageData& record = UserData::Instance().userStageData;
    // This is a copy taken before the loop, so wasBought answers from the record as it was,
    // whatever the calls below add to it.
    const std::vector<int> purchased = record.GetPurchasedFacilitys();
    const auto wasBought = [&](int level) { return std::ranges::count(purchased, level) > 0; };

    for (const auto& [unlockingLevel, levels] : _unlockLevels) {
        for (const int level : levels) {
            FacilityBase* facility = FacilityOf(level);
            if (!wasBought(unlockingLevel)) {
                // The load itself may have bought or offered it by now, at the end of a run of free levels.
                if (facility && !IsPurchasable(level) && !HoldsAsBought(facility)) {
                    facility->SetPurchaseCondition(false, false, false);
                }
            } else if (wasBought(level) || StepOf(level).UnlockCost == 0) {
                // Only a free level that the record lacks passes its unlocking on. A recorded one
                // has its followers handled by its own entry in _unlockLevels.
                SetPurchasedObject(level, !wasBought(level), true, false);
            } else {
                SetPurchasableObject(level);
            }
        }
    }
    record.InitProductCount();
    ShowExpansionObjects();
}

void StageObject::OpenScreens(int stageIndex)
{
    UIManager& hud = *UIManager::Instance();
    hud.SetStageProgressTitle(stageIndex);
    hud.InitStageProgress();
    hud.InitStageUI();
    PopupManager::Instance()->InitStagePopups();
    SoundManager::Instance()->PlayBGM(stageTypeData.BGM, true);
    GameScene::Instance()->OnStageBuilt();
    UserData::Instance().userShopData.InitPackages();
    StartRoutine(PopupManager::Instance()->CheckNetwork({}));
}

void StageObject::PlayIntro()
{
    const auto end = [this] {
        StartStage();
        KenroSdk::Event::LogTutorialEnd(0, "init_tutorial");
    };
    // Both lambdas copy what they capture, because the loaded resource may arrive after this
    // method has returned. Without a template, play starts with no cutscene and no tutorial event
    // is logged.
    const auto play = [this, end](const Template* build) {
        if (!build) {
            return StartStage();
        }
        Instantiate(*build, *UIManager::Instance()->cutsceneTransform).Get<Cutscene>()->StartCutscene({this, end});
    };
    ResourcesLoader::LoadResource<Template>(Cutscene::IntroAddress, {this, play});
}

void StageObject::StartStage()
{
    const auto open = [this] {
        UIManager::Instance()->StartStageUI();
        // Set before the signal, so that listeners already find HasStarted() true.
        _hasStarted = true;
        onStartStageCallback();
    };
    GameScene::Instance()->KillFullLoading({this, open});

    UserData::Instance().userTimeData.SetRecentAccessTime();
    TutorialManager::Get().InitializeTutorial();
    TutorialManager::Get().ShowTutorial_UI(TutorialStep::Control, {}, true);
    GameScene::Instance()->player->canMove = true;
    MissionManager::Instance()->CheckPeriodicMission();
}

void StageObject::ResetStage()
{
    TutorialManager::Get().KillAllTutorialArrow_InGame();
    for (const Ref<FacilityBase>& facility : facilitys) {
        if (facility) {
            facility->KillCB();
        }
    }
    // The list is emptied first and the loop runs over the old content, so nothing that Kill does
    // to _trashList can disturb it.
    for (const Ref<Trash>& trash : std::exchange(_trashList, {})) {
        trash->Kill();
    }
}

std::span<const Ref<FacilityBase>> StageObject::PurchasedLevels(FacilityType type) const
{
    // The span looks into the stored vector, so it must not be kept across a purchase that adds to
    // that type.
    const auto found = _purchasedLevels.find(type);
    return found != _purchasedLevels.end() ? found->second : std::span<const Ref<FacilityBase>>();
}

int StageObject::GetNearestDoor(Vec2 startPoint) const
{
    // The count is capped by the doors that exist: 3 in use with only 2 built searches 2. The part
    // searched starts at the front, so the result is also an index into martDoors. With nothing to
    // search it is 0.
    const auto doors = std::span(martDoors).first(std::min(size_t(martDoorCount), martDoors.size()));
    const auto distance = [&](const Ref<MartDoor>& door) {
        return glm::distance(door->martDoorPosition->Position(), startPoint);
    };
    return int(std::ranges::min_element(doors, {}, distance) - doors.begin());
}

FacilityCounter* StageObject::GetNearestCounter(Vec2 startPoint) const
{
    // Null until a counter has been bought.
    return Nearest(GetPurchasedFacilitys<FacilityCounter>(FacilityType::Counter), startPoint);
}

FacilityTrashCan* StageObject::GetNearestTrashCan(Vec2 startPoint) const
{
    return Nearest(GetPurchasedFacilitys<FacilityTrashCan>(FacilityType::TrashCan), startPoint);
}

void StageObject::SetDisplayProductCount(int productIndex, int productCount) const
{
    for (FacilityDisplay* display : GetPurchasedFacilitys<FacilityDisplay>(FacilityType::Display)) {
        // stageData was filled by BindFacility. The loop goes on after a match, since several
        // shelves can carry the same product.
        if (display->stageData.ValueId1 == productIndex) {
            display->SetProductCount(productCount);
        }
    }
}

} // namespace fizz
