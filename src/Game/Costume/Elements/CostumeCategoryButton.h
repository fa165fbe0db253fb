#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Button.h"
#include "Game/Table/Enums.h"

#include <map>

namespace fizz {

// The tab of one slot. Its animator has the states "Select", "Select_Idle" and "Unselect".
class CostumeCategoryButton : public Component {
public:
    Ref<Button> button;
    Ref<Animator> animator;
    Ref<Node> reddot;

    // Replaces what a tap does.
    void AddListener(Callback<> onClickCallBack);

    bool IsReddotOn() const { return reddot->IsActive(); }
    void SetReddot(bool isActive) { reddot->SetActive(isActive); }

    // Leaves the dot to the HUD's registry.
    void SetReddotObj(ReddotType reddotType, int type);
};

// The tabs of a screen, one to a slot.
struct CostumeCategoryTabs {
    std::map<CostumeType, Ref<CostumeCategoryButton>> buttons;
    CostumeType current = CostumeType::None;

    void AddListener(const Callback<CostumeType>& onChoose);

    // Says whether that is a change.
    bool Select(CostumeType type);
};

} // namespace fizz
