#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Node.h"
#include "Game/Table/Enums/Stage.h"
#include "Game/Table/StageTables.h"

#include <tsl/ordered_map.h>

#include <map>

namespace fizz {

class Customer;
class DecoObject;
class Diamond;
class EventObject;
class FacilityBase;
class FacilityCounter;
class FacilityEmploy;
class FacilityTrashCan;
class InhouseObject;
class InteractiveObject;
class MartDoor;
class Sprite;
class SpriteRenderer;
class Trash;

// What one staff role of the stage handles.
struct StageStaffData {
    int npcIndex = 0;
    std::vector<int> pushProducts; // What it puts into facilities ...
    std::vector<int> popProducts;  // ... and what it takes out of them.
    bool isEnable = false;
    bool isHirable = false;
};

// A problem that the guard can fix.
struct StageIssue {
    Ref<Node> place;
    Callback<> fix;
};

// The loaded stage: binds its facilities to the stage's steps, walks the chain of purchases, lets customers in and
// keeps the litter. Whatever stands on it has the y of its foot point for its z.
class StageObject : public Component {
public:
    using FacilityKey = std::pair<int, FacilityType>; // A step's ValueId1, and the facility's kind.

    // GameScene's; empty while a stage is being loaded.
    static Ref<StageObject> Current();

    // Set by the template.
    Ref<Node> facilitysParent; // The k-th facility below it is that of level k.
    Ref<Node> martDootParent;
    int martDoorCount = 1; // How many of the doors customers use.
    Ref<Node> playerStartPoint;
    Ref<Node> footstepArea; // Birds leave footprints at or below its height; empty where the ground is hard.
    Box cameraBounds;       // Of the camera's centre.
    Ref<InhouseObject> inhouseObject;
    Ref<Diamond> diamond;
    std::vector<Ref<InteractiveObject>> interactiveObjectList;
    std::vector<Ref<DecoObject>> decoObjectList;
    std::vector<Ref<Node>> expansionObjects; // These four are for a stage that grows, and otherwise empty.
    std::vector<Ref<Node>> expansionEffectAnchors;
    Ref<Node> rightDecoParent;
    Ref<SpriteRenderer> tileSprite;
    Ref<class TileController> tileController;
    std::vector<Ref<class Section>> sectionList;

    // Filled by the build; read them freely.
    StageTypeTableData stageTypeData;
    std::vector<Ref<FacilityBase>> facilitys; // By level; slot 0 is empty.
    std::vector<Ref<MartDoor>> martDoors;
    std::map<FacilityKey, Ref<FacilityBase>> unlockFacilityDic;                  // The first of a key, bought or not.
    std::map<FacilityKey, std::vector<Ref<FacilityBase>>> unlockFacilityListDic; // All of a key that has several.
    tsl::ordered_map<int, Ref<FacilityEmploy>> employFacilityDic;                // The bought ones, by NPC id.
    tsl::ordered_map<int, bool> cachedProductData; // Whether a product is prepared: its producer and shelf are bought.
    std::map<int, StageStaffData> cachedStageStaffData; // By NPC id.

    Signal<> stageLoadCallback;              // The stage is built and its navigation mesh is ready.
    Signal<> onStartStageCallback;           // The loading screen has closed.
    Signal<int> facilityAddCallback;         // After a purchase outside loading, with the step's ValueId1.
    Signal<int> facilityPurchasableCallback; // With the level.
    // With the product's id; and once, as the doors open, with the number of prepared products.
    Signal<int> preparedProductAddCallback;
    Signal<StageStaffData&> preparedStaffAddCallback; // Raised by the facility that places a staff member.
    Signal<> customerOutCallback;                     // Raised by a customer that leaves, while it is still listed.

    // The build. `isNext`: after a switch of stage; `isFirst`: the very first stage of a new game.
    Routine InitStage(int stageIndex, bool isNext, bool isFirst);
    bool HasStarted() const { return _hasStarted; }
    // Before the stage is destroyed: everything pooled goes back.
    void ResetStage();

    // Lookups. Bought facilities stand in the order of their purchase, and of equally near things the first counts.
    std::span<const Ref<FacilityBase>> PurchasedLevels(FacilityType type) const;
    template <class T>
    std::vector<T*> GetPurchasedFacilitys(FacilityType type) const
    {
        std::vector<T*> bought;
        for (const Ref<FacilityBase>& facility : PurchasedLevels(type)) {
            if (T* found = dynamic_cast<T*>(facility.Get())) {
                bought.push_back(found);
            }
        }
        return bought;
    }
    FacilityBase* FindFacility(FacilityKey key) const; // Bought or not; null when the stage has none.
    const std::vector<int>& PurchasableLevels() const { return _purchasableLevels; }
    int GetNearestDoor(Vec2 startPoint) const; // A position in martDoors.
    FacilityCounter* GetNearestCounter(Vec2 startPoint) const;
    FacilityTrashCan* GetNearestTrashCan(Vec2 startPoint) const;
    void SetDisplayProductCount(int productIndex, int productCount) const;

    // Purchases. Both do nothing the second time. `isUnlock` goes on to the levels that this one unlocks; `isSkip` only
    // records the level as bought.
    void SetPurchasableObject(int level);
    void SetPurchasedObject(int level, bool isUnlock, bool isLoad, bool isSkip);
    // Has the camera visit the cheapest level on offer, or else the gate.
    void ShowNextPurchaseArea() const;

    // A customer drops its litter after walking less than this.
    int MaxThrowTrashPoint() const { return _maxThrowTrashPoint; }
    void SetMaxThrowTrashPoint(int point) { _maxThrowTrashPoint = std::max(_maxThrowTrashPoint, point); }

    // Issues, each with a notice on the HUD. Of two with one index the first counts.
    const tsl::ordered_map<int, StageIssue>& IssueList() const { return _issueList; }
    void AddIssue(int issueIndex, Ref<Node> place, Sprite icon, Callback<> fix);
    void RemoveIssue(int issueIndex);
    void CleanTrash();

    // Litter, on the floor or being carried. Nothing is dropped beyond the limits, but for the tutorial's trash.
    const std::vector<Ref<Trash>>& TrashList() const { return _trashList; }
    const std::vector<Ref<EventObject>>& EventObjectList() const { return _eventObjectList; }
    void AddTrash(Vec2 position, bool isTutorial);
    void MinTrash(Trash& trash);
    void AddEventObject(Vec2 position);
    void MinEventObject(EventObject& eventObject);
    void MinDiamond();

    // What the mart would earn in that time, selling one of each product per making cycle.
    BigInt GetTimeRevenue(int64_t seconds) const;
    // Tells the missions if every product has reached its top price level.
    void SetProductUpgradeComplete() const;

    // Growing. An expansion's purchase changes nothing at present.
    void ExpansionStage(int /*index*/, bool /*isLoad*/) {}
    void SetSize() const;
    void ShowExpansionEffect() const;

    // Dresses a customer as the NPC table's customers are, and draws it a colour that no NPC has. Arrivals do neither.
    static BirtColorType GetCustomerColor(Customer& customer);

    // Staff for good: at a point, at a level's facility, or at the player. Restored staff start once the stage has
    // loaded.
    void SpawnStaff(int npcIndex, Node& waitPoint, bool isLoad);
    void SpawnStaffForFacility(int level, bool isLoad);
    void SpawnStaffForUpgrade(int npcIndex, bool isLoad);

    // These do nothing: hiring goes through HireManager.
    void EmployStaff(int /*npcIndex*/, bool /*isSuper*/, int64_t /*duration*/, Callback<float> /*durationCB*/ = {}) {}
    void SetHireNpc(int /*productIndex*/, int /*npcIndex*/, FacilityEmploy& /*employ*/) {}

private:
    // StageObject.cpp
    void CollectTemplate();
    void PlacePlayer() const;
    Routine SetStageData();
    void BindSteps();
    void BindFacility(const StageTableData& step);
    void AssignStaffRoles();
    StageStaffData& StaffRole(int npcIndex);
    void LoadUserData();
    void ShowExpansionObjects() const;
    void OpenScreens(int stageIndex);
    void PlayIntro();
    void StartStage();

    // StageObject.Purchases.cpp
    const StageTableData& StepOf(int level) const { return RowAt(std::span(_stageData), level - 1); }
    FacilityBase* FacilityOf(int level) const;
    bool HoldsAsBought(const FacilityBase* facility) const;
    bool IsPurchasable(int level) const;
    void AddPurchased(FacilityBase& facility, int level, bool isLoad);
    void UnlockAfter(int level, bool isLoad);
    void CountDisplay(const FacilityBase& display);
    void PrepareIfComplete(int productIndex);

    // StageObject.Customers.cpp
    Routine AddCustomerProcess();
    Routine SpawnCustomers(int leavingCount);
    void Refill();
    void SpawnCustomer();
    int PreparedProductCount() const;
    void UpdateMaxCustomerCount();

    std::vector<StageTableData> _stageData;
    tsl::ordered_map<int, std::vector<int>> _unlockLevels; // The levels that a level's purchase offers.
    std::map<FacilityType, std::vector<Ref<FacilityBase>>> _purchasedLevels;
    std::vector<int> _purchasableLevels;
    bool _hasLoaded = false;
    bool _hasStarted = false;

    int _displayFacilityCount = 0;
    int _displayDistance = 0; // From the door along the bought shelves.
    Vec2 _lastDisplayFacilityLocation{0};
    int _maxThrowTrashPoint = 0;
    int _maxCustomerCount = 0;
    RoutineHandle _refill;

    tsl::ordered_map<int, StageIssue> _issueList;
    std::vector<Ref<Trash>> _trashList;
    std::vector<Ref<EventObject>> _eventObjectList;
};

inline constexpr StageObject::FacilityKey VipSpotKey{34001, FacilityType::VIPCustomer};

} // namespace fizz
