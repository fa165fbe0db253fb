/*
 * Keeps the stage filled with customers up to a maximum that follows from the prepared products, a
 * buff and the number of displays. AddCustomerProcess connects the signals and lets the first ones
 * in; after that, each customer's exit reaches Refill, which starts a new run of arrivals.
 * SpawnCustomer sets up one arrival: its door, its looks and the litter it may drop.
 */
#include "Game/InGame/StageObject.h"

#include "Game/Character/BirdBody.h"
#include "Game/Character/BirdBodyManager.h"
#include "Game/Character/Customer.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/GameEventManager.h"
#include "Game/InGame/MartDoor.h"
#include "Game/Table/CharacterTables.h"
#include "Game/UserData/UserData.h"

namespace fizz {

namespace {

constexpr int CustomersPerShelf = 5;
constexpr int EarliestDropPoint = 3;

int CustomerCount()
{
    return int(GameScene::Instance()->currentCustomers.size());
}

BirtColorType RandomCustomerColor()
{
    // The upper end of an integer range is left out, as in the draw of a door below, so 1 is added
    // to include the last colour.
    return BirtColorType(
        Rng().Range(int(BirtColorType::Bird_Base_1_Green), int(BirtColorType::Bird_Base_2_Yellow) + 1));
}

} // namespace

// Lets the first customers in. From then on each one that leaves calls the next.
Routine StageObject::AddCustomerProcess()
{
    preparedProductAddCallback.Connect(this, &StageObject::UpdateMaxCustomerCount);
    // Called once by hand, so that products prepared before the connection count towards the first
    // maximum.
    preparedProductAddCallback(PreparedProductCount());
    customerOutCallback.Connect(this, &StageObject::Refill);
    // The first run may admit no one while the maximum is 0. The loop then waits for a prepared
    // product and tries again, until there is a customer whose exit can drive Refill.
    do {
        co_await SpawnCustomers(0);
        co_await WaitUntil([this] { return PreparedProductCount() > 0; });
    } while (CustomerCount() == 0);
}

void StageObject::Refill()
{
    UpdateMaxCustomerCount();
    // Stops the previous refill, so that two of them do not add customers side by side.
    _refill.Stop();
    _refill = StartRoutine(SpawnCustomers(1));
}

// One run of arrivals. A customer that is leaving is still listed when the run begins, and does not count.
Routine StageObject::SpawnCustomers(int leavingCount)
{
    const int inviteMax = int(GameConfig::Const_Invite_Customer_Max());
    for (int spawned = 0; spawned <= inviteMax && CustomerCount() - leavingCount < _maxCustomerCount; ++spawned) {
        SpawnCustomer();
        // The allowance is for the first arrival alone: with a maximum of 5 and 5 listed, 5 - 1
        // lets one in, and after the pause the plain count decides.
        leavingCount = 0;
        co_await WaitSeconds(Rng().Range(0.f, GameConfig::Time_Customer_Enter()));
    }
}

void StageObject::SpawnCustomer()
{
    GameScene& scene = *GameScene::Instance();
    Customer& customer = *PrefabManager::Instance()->GetPrefab<Customer>(KEY_Customer, *scene.customerParent);
    // Listed at once, because SpawnCustomers checks the size of this list before the next arrival.
    scene.currentCustomers.emplace_back(customer);

    const MartDoor& door = *martDoors.at(size_t(Rng().Range(0, martDoorCount)));
    customer.StandAt(door.npcSpawnPosition->Position());
    customer.Init(door.npcFlyPosition);
    customer.customerOutCallback = {this, [this] { customerOutCallback(); }};

    // It stays unseen until its body has loaded.
    const auto show = [&customer] { customer.bodyTransform->SetActive(true); };
    // Hidden before the body is requested; the other way round, a callback that came at once would
    // be undone.
    customer.bodyTransform->SetActive(false);
    customer.birdBodyManager->SetBirdColor(RandomCustomerColor(), {customer, show});

    // One draw decides on both kinds of litter.
    UserData& user = UserData::Instance();
    // With chances of 10 and 5, a draw of 4 gives both kinds and a draw of 7 gives trash alone.
    // Owning the Clean item rules out trash but not event objects.
    const float draw = Rng().Range(0.f, 100.f);
    const auto dropPoint = [this] { return Rng().Range(EarliestDropPoint, _maxThrowTrashPoint); };
    if (draw < float(GetTable<MapThemaTable>().GetTrashChance(user.userStageData.themeIndex)) &&
        user.GetItem(int(StepPackageRewardType::Clean)) <= 0) {
        customer.SetThrowTrash(dropPoint());
    }
    const GameEventManager& event = GameEventManager::Instance();
    if (event.IsEventOpen() && draw < float(event.SettingInfo().EventObjectChance)) {
        customer.SetThrowEventObject(dropPoint());
    }
}

BirtColorType StageObject::GetCustomerColor(Customer& customer)
{
    std::vector<BirtColorType> colors = EnumValues<BirtColorType>();
    std::erase(colors, BirtColorType::None);
    for (const NPCTableData& npc : GetTable<NPCTable>().DataList()) {
        std::erase(colors, npc.Prefab);
        if (const Ref<BirdBody> body = customer.birdBodyManager->currentBirdBody;
            body && npc.Type == StaffType::Customer) {
            body->InitBirdBody(false);
            body->SetHeadCostume(npc.HeadCostume);
            body->SetBodyCostume(npc.BodyCostume);
        }
    }
    return Rng().Pick(colors);
}

int StageObject::PreparedProductCount() const
{
    return int(std::ranges::count_if(cachedProductData, [](const auto& product) { return product.second; }));
}

void StageObject::UpdateMaxCustomerCount()
{
    const int invited = GetTable<CustomerTable>().GetData(PreparedProductCount()).InviteCount;
    // With 8 invited, a buff of 2 and one display, the result is min(10, 5) = 5. Without a display
    // it is 0.
    _maxCustomerCount = std::min(invited + UserData::Instance().GetBuff(BuffType::AddCustomer),
                                 _displayFacilityCount * CustomersPerShelf);
}

} // namespace fizz
