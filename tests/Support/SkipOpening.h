#pragma once

#include "Game/Core/PrefabManager.h"
#include "Game/InGame/Facilitys/FacilityTutorial.h"
#include "Game/InGame/StageObject.h"
#include "Game/InGame/Trash.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UI/Tutorial/PopupTutorial.h"

namespace fizz::test {

// Leaves a first stage that has just started with no lesson open, no litter, and its counter on offer.
inline void SkipOpening()
{
    const Ref<StageObject> stage = StageObject::Current();
    const FacilityTutorial* spot = stage ? stage->node().GetInChildren<FacilityTutorial>() : nullptr;
    if (!spot) {
        return;
    }
    for (const Ref<PopupBase>& popup : std::vector(PopupManager::Instance()->CurrentPopups())) {
        if (dynamic_cast<PopupTutorialInfo*>(popup.Get())) {
            popup->ClosePopup();
        }
    }
    for (const Ref<Trash>& trash : std::vector(stage->TrashList())) {
        stage->MinTrash(*trash);
        PrefabManager::Instance()->KillPrefab(KEY_Trash, trash->node());
    }
    stage->SetPurchasedObject(spot->StageLevel(), true, false, false);
}

} // namespace fizz::test
