#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Table/Enums.h"

#include <map>

// What a stage says about its own layout. Walking goes by the navigation mesh, not by any of this.
namespace fizz {

class FacilityStaff;

// The extent of the stage's floor.
class TileController : public Component {
public:
    struct Corners {
        Vec2 LB;
        Vec2 LT;
        Vec2 RB;
        Vec2 RT;
    };

    Box tile; // In the node's space.

    Vec2 GetTileSize() const;
    Corners GetTileVertex() const;

    // The staff rooms, by NPC id.
    void SetStaffFacilityDic(std::map<int, Ref<FacilityStaff>> rooms) { _staffFacilityDic = std::move(rooms); }
    const std::map<int, Ref<FacilityStaff>>& StaffFacilityDic() const { return _staffFacilityDic; }

private:
    std::map<int, Ref<FacilityStaff>> _staffFacilityDic;
};

// One piece of the stage, and the side on which it extends it.
class Section : public Component {
public:
    Ref<SpriteRenderer> sectionSize; // By default the node's own.
    ExpansionStageType sectionExpansionType = ExpansionStageType::None;

private:
    void Awake() override;
};

// Marks ground that could be flown over.
class FlyArea : public Zone {
public:
    using Zone::Zone;
};

} // namespace fizz
