/*
 * Turns the user's buffs into a staff bird's speed, load and stamina, and follows their changes.
 * BuffsOf picks the buffs by role, ListenToBuffs connects or disconnects the handlers, and
 * ApplyBuffs works out the results from the base values, so it can be repeated freely. _npcData
 * must be set before listening starts and stay the same until it ends, or other buffs would be
 * removed than were added.
 */
#include "Game/Character/Staff.h"

#include "Game/Core/GameConfig.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UserData/UserData.h"

// Speed, load and stamina.
namespace fizz {
namespace {

using enum BuffType;

// The buffs of one role, besides those of all staff. Nothing raises None.
struct RoleBuffs {
    BuffType speed = None;
    BuffType stack = None;
    BuffType stamina = None;
    BuffType individualSpeed = None;
    BuffType individualStack = None;
};

// Roles other than stocker and maker have None throughout. Makers that are not chefs have no
// individual buffs, so those two fields keep None.
RoleBuffs BuffsOf(const NPCTableData& npc)
{
    if (npc.Type == StaffType::Stocker) {
        return {StockerSpeed, StockerStack, StockerStamina, IndividualStockerSpeed, IndividualStockerStack};
    }
    if (npc.Type != StaffType::Maker) {
        return {};
    }
    return npc.SubType == MakerType::Chef
               ? RoleBuffs{ChefSpeed, ChefStack, ChefStamina, IndividualChefSpeed, IndividualChefStack}
               : RoleBuffs{FarmerSpeed, FarmerStack, FarmerStamina};
}

} // namespace

void Staff::ListenToBuffs(bool isListening)
{
    UserData& user = UserData::Instance();
    // One set of lists serves both directions, so a buff added below is also removed. The handler
    // is generic because the handlers differ in their parameters.
    const auto listen = [&](std::initializer_list<BuffType> buffs, auto handler) {
        for (const BuffType buff : buffs) {
            isListening ? user.AddBuffChangeCallback(buff, this, handler)
                        : user.RemoveBuffChangeCallback(buff, this, handler);
        }
    };
    const RoleBuffs role = BuffsOf(_npcData);
    listen({StaffSpeed, StaffStack, role.speed, role.stack}, &Staff::OnUpgrade);
    listen({role.individualSpeed, role.individualStack}, &Staff::OnIndividualUpgrade);
    // Goes straight to ApplyBuffs, so a stamina buff does not count as a unit upgrade.
    listen({StaffStamina, role.stamina}, &Staff::ApplyBuffs);
    if (_npcData.Type == StaffType::Cashier) {
        listen({CashierSpeed}, &Staff::OnUpgrade);
    }

    isListening ? user.AddBoostChangeCallback(StaffSpeed, this, &Staff::OnSpeedBoost)
                : user.RemoveBoostChangeCallback(StaffSpeed, this, &Staff::OnSpeedBoost);
    // Picks up a boost that began before this bird came, and switches the aura off when listening
    // ends.
    OnSpeedBoost(isListening && ValueOr(user.CurrentBoostBuffs(), int(StaffSpeed)) > 0);
}

void Staff::ApplyBuffs()
{
    UserData& user = UserData::Instance();
    const RoleBuffs role = BuffsOf(_npcData);
    const auto total = [&](BuffType all, BuffType own, BuffType individual) {
        return user.GetBuff(all) + user.GetBuff(own) + user.GetBuff(individual, StaffIndex());
    };
    // Percentages are summed before they are applied: 10, 20 and 5 give 135 / 100 of the base.
    currentMoveSpeed =
        GameConfig::Const_Staff_Speed() * float(100 + total(StaffSpeed, role.speed, role.individualSpeed)) / 100;
    productStacker->maxProductCount =
        int(GameConfig::Const_Staff_Stack()) + total(StaffStack, role.stack, role.individualStack);
    // The doubling covers base and buffs together. Only the maximum changes here; _currentStamina
    // waits for the next Wake.
    _maxStamina =
        (int(GameConfig::Const_Staff_Stamina()) + total(StaffStamina, role.stamina, None)) * (_terms.isSuper ? 2 : 1);
}

// Every bird that an upgrade reaches tells the missions: as any unit, as its role, and as its NPC.
void Staff::OnUpgrade()
{
    ApplyBuffs();
    for (const int value : {0, int(_npcData.Type), StaffIndex()}) {
        MissionManager::CountMission(MissionCategoryType::UNIT_UPGRADE, value, 1);
    }
}

void Staff::OnIndividualUpgrade(int npcIndex)
{
    // The callback comes for whichever NPC was upgraded, so other birds of the role drop out here.
    if (npcIndex == StaffIndex()) {
        OnUpgrade();
    }
}

void Staff::OnSpeedBoost(bool isOn)
{
    _speedAura.Set(isOn, VFX_Type::VFX_Buff_NPC, *bodyTransform);
}

} // namespace fizz
