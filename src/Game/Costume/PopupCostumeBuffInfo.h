#pragma once

#include "Game/Costume/Elements/CostumeBuffElement.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"

namespace fizz {

// The player's total of every buff, from all sources: the three main ones, then a line for each other that is above 0.
class PopupCostumeBuffInfo : public PopupBase {
public:
    std::map<BuffType, Ref<Label>> buffTexts;
    PooledList<CostumeBuffElement> buffElements;

    void ShowPopup() override;
};

} // namespace fizz
