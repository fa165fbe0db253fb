#pragma once

#include "Engine/Scene/Node.h"
#include "Game/Mission/Mission.h"

namespace fizz {

// A widget that shows one mission, and redraws whenever that or the language changes.
class MissionView : public Component {
public:
    // Null while it shows none.
    const MissionPtr& CurrentMission() const { return _mission; }

protected:
    // Lets go of the mission before; null only lets go.
    void Follow(MissionPtr mission);

    // Only called with a mission.
    virtual void Redraw() = 0;
    virtual void OnGetReward() {}

    void Refresh();
    void Claim(const Node& origin, int index = 0) const;

private:
    MissionPtr _mission;
};

} // namespace fizz
