/*
 * Holds the registry of red dots and decides which of them are on. Registering, refreshing,
 * forcing and re-binding all go through EvaluateReddot, which runs the dot's check, shows the
 * result and then climbs to the group above, until a type has no group. A group's check reads the
 * stored states of its members, so a member has to be updated before its group. CheckReddotRoutine
 * lights the dots whose check asked for a delay.
 */
#include "Game/UI/Hud/UIManager.h"

#include <algorithm>

namespace fizz {
namespace {

void Show(Reddot& dot, bool isOn)
{
    // The state is stored even without an object, since groups and IsReddotOn read it from here.
    dot.isOn = isOn;
    if (dot.object) {
        dot.object->SetActive(isOn);
    }
}

} // namespace

// EvaluateReddot follows this mapping upwards by recursion, so it must not contain a cycle.
// CostumeBook, for example, leads to CostumeBookGroup, then to CostumeGroup, and ends there with
// None.
ReddotType GetReddotGroupType(ReddotType type)
{
    using enum ReddotType;
    switch (type) {
    case TimePackage:
        return TimePackageGroup;
    case ADCostumeBank:
    case DailyShop:
    case Roulette:
        return EventGroup;
    case UpgradeProduct:
    case UpgradeMart:
        return UpgradeGroup;
    case CostumeBook:
        return CostumeBookGroup;
    case CostumeCombine:
        return CostumeCombineGroup;
    case CostumeNewGet:
    case CostumeBookGroup:
    case CostumeCombineGroup:
        return CostumeGroup;
    case UpdateProduct:
    case ProductPice:
    case NewProduct:
    case HireStaff:
    case UpgradeMakeTime:
        return ProductManagementGroup;
    case StageMission:
    case StageTopMission:
        return StageMissionGroup;
    case DailyMission:
        return DailyMissionGroup;
    case ManagerUpgradeGroup:
        return ShopManagementGroup;
    case ManagerUpgrade:
        return ManagerUpgradeGroup;
    default:
        return None;
    }
}

std::shared_ptr<Reddot> UIManager::FindReddot(ReddotType type, int subID) const
{
    const auto found =
        std::ranges::find_if(_reddotList, [&](const auto& dot) { return dot->type == type && dot->subID == subID; });
    return found == _reddotList.end() ? nullptr : *found;
}

bool UIManager::IsReddotOn(ReddotType type, int subID) const
{
    const auto dot = FindReddot(type, subID);
    return dot && dot->isOn;
}

void UIManager::InitReddot(ReddotType type, int subID, Ref<Node> object, ReddotCheckDelegate check)
{
    auto dot = FindReddot(type, subID);
    if (dot) {
        // Switches off the old object before the assignment below replaces it; otherwise it could
        // stay lit with nothing left to control it.
        Show(*dot, false);
    } else {
        dot = _reddotList.emplace_back(std::make_shared<Reddot>());
    }
    *dot = {.type = type, .subID = subID, .object = object, .check = std::move(check), .hasObject = bool(object)};
    EvaluateReddot(type, subID, true);
}

void UIManager::InitGroupReddot(ReddotType type, int subID, Ref<Node> object)
{
    InitReddot(type, subID, object, [this, type] {
        // Members count whatever their sub id, and a group may itself be a member of another
        // group. With no member on, the group is off.
        return std::ranges::any_of(_reddotList, [type](const auto& dot) {
            return dot->isOn && GetReddotGroupType(dot->type) == type && !dot->HasLostObject();
        });
    });
}

void UIManager::RefreshReddot(ReddotType type, int subID, bool isInit)
{
    EvaluateReddot(type, subID, isInit);
}

void UIManager::ForceOnOffReddot(bool isOn, ReddotType type, int subID)
{
    EvaluateReddot(type, subID, false, isOn);
}

void UIManager::SetReddotObject(ReddotType type, int subID, Ref<Node> object)
{
    if (const auto dot = FindReddot(type, subID)) {
        dot->object = object;
        dot->hasObject = bool(object);
        EvaluateReddot(type, subID, false);
    }
}

void UIManager::RemoveReddot(ReddotType type, int subID)
{
    if (const auto dot = FindReddot(type, subID)) {
        RemoveReddot(dot);
    }
}

void UIManager::RemoveReddot(std::shared_ptr<Reddot> dot)
{
    // The dot leaves the list before its group is refreshed, so the group no longer counts it. The
    // parameter is a shared pointer by value, which keeps the dot alive for the lines after the
    // erase.
    std::erase(_reddotList, dot);
    Show(*dot, false);
    RefreshReddot(GetReddotGroupType(dot->type));
}

// A forced dot still runs its check, which may start its countdown.
void UIManager::EvaluateReddot(ReddotType type, int subID, bool isInit, std::optional<bool> forced)
{
    const auto dot = FindReddot(type, subID);
    if (!dot) {
        return;
    }
    double remainSeconds = 0;
    // Runs a copy of the check, because the check may register its own dot again and so replace
    // the stored one while it is still running.
    const bool isOn = ReddotCheckDelegate(dot->check).IsOn(isInit, [&](double seconds) { remainSeconds = seconds; });
    // Each evaluation replaces the countdown: a dot that is on needs none, and one that is off
    // takes what its check has just asked for, or 0.
    dot->remainSeconds = isOn ? 0 : remainSeconds;
    Show(*dot, forced.value_or(isOn));
    if (const ReddotType group = GetReddotGroupType(type); group != ReddotType::None) {
        // Groups are looked up under sub id 0, so a group registered under another sub id is not
        // reached from its members.
        EvaluateReddot(group, 0, isInit);
    }
}

Routine UIManager::CheckReddotRoutine()
{
    while (true) {
        // Goes over a copy, since refreshing a group runs checks that may change the list.
        for (const auto& dot : std::vector(_reddotList)) {
            // A delay of 3 lights the dot on the third pass. It is lit without running its check
            // again, and 0 means that nothing is pending.
            if (dot->remainSeconds > 0 && --dot->remainSeconds <= 0) {
                Show(*dot, true);
                RefreshReddot(GetReddotGroupType(dot->type));
            }
        }
        co_await WaitSeconds(1);
    }
}

} // namespace fizz
