#pragma once

#include "Game/Upgrade/Older/UpgradePages.h"

namespace fizz {

// The three pages of buffs, with the hire levels that the stage offers. Nothing opens it at present.
class PopupStageUpgrade final : public UpgradePages {
private:
    void InitLists() override;
    void SetStaffData() override;
    void OnMartUnlocked() override;
};

} // namespace fizz
