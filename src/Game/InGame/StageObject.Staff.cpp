/*
 * Puts staff on the stage and marks their role as enabled. The two outer methods only pick the
 * waiting point, a facility's node or the player's, and leave the rest to SpawnStaff.
 */
#include "Game/InGame/StageObject.h"

#include "Game/Character/Player.h"
#include "Game/Character/Staff.h"
#include "Game/Core/GameScene.h"
#include "Game/InGame/Facilitys/FacilityBase.h"

namespace fizz {

void StageObject::SpawnStaff(int npcIndex, Node& waitPoint, bool isLoad)
{
    Staff& staff = Staff::Take();
    staff.Place(npcIndex, waitPoint.Position());
    const auto start = [&staff, &waitPoint] { staff.SetStageData(waitPoint); };
    // SetStageData sets _hasLoaded just before it raises stageLoadCallback. From then on the start
    // has to run at once, as connecting it would leave it waiting for a signal that has already
    // gone out.
    if (isLoad && !_hasLoaded) {
        stageLoadCallback.Connect(&staff, start);
    } else {
        start();
    }
    StaffRole(npcIndex).isEnable = true;
}

void StageObject::SpawnStaffForFacility(int level, bool isLoad)
{
    SpawnStaff(StepOf(level).ValueId1, facilitys.at(size_t(level))->node(), isLoad);
}

void StageObject::SpawnStaffForUpgrade(int npcIndex, bool isLoad)
{
    SpawnStaff(npcIndex, GameScene::Instance()->player->node(), isLoad);
}

} // namespace fizz
