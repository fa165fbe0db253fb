#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Component.h"

#include <span>

namespace fizz {

struct StageStaffData;

// A super staff member's id lies this far above that of its ordinary counterpart.
inline constexpr int SuperStaffOffset = 10;

struct StaffEntry {
    int npcIndex = 0;
    bool isSuper = false;
    bool isStage = false;  // The stage has a role for it ...
    bool isEnable = false; // ... and that role has been filled.

    int Role() const { return isSuper ? npcIndex - SuperStaffOffset : npcIndex; }
};

// The staff and the products that the older upgrade screens list. Once read, a list follows the current stage.
class StaffRoster : public Object {
public:
    std::vector<StaffEntry> staffs;      // Those who can work come first.
    std::vector<StaffEntry> superStaffs; // Those that the player owns.
    std::vector<int> products;           // The prepared ones, cheapest first.

    Signal<> onEnableStaff;
    Signal<> onAddSuperStaff;
    Signal<> onAddProduct;

    // The stage's stockers and makers, or those of some candidates that it has.
    void InitStaffData();
    void InitStaffData(std::span<const int> candidates);
    void InitSuperStaffData();
    void InitProductsData();

    // The super staff, and then the others.
    std::vector<StaffEntry> Everyone() const;

private:
    void AddSuperStaff(int superStaffIndex);
    void AddEnableStaff(const StageStaffData& role);
    void AddProductData(int productIndex);
    void SortStaff();
};

// Who is hired on the current stage without a time limit, by role. It stays empty for as long as
// StageObject::EmployStaff does nothing.
class LastingHires : public Component {
public:
    static LastingHires& OfStage();

    std::vector<int> currentSuperStaffs;
    std::vector<int> currentInfiniteNPC;

    bool Holds(int role, bool isSuper) const;
};

void HireForGood(int role, bool isSuper);
bool OwnsUnlimitedHires();
void SortByPrice(std::vector<int>& products);

} // namespace fizz
