/*
 * Fills a popup with one button for each stage of each theme in the theme table; a press moves the
 * game to that stage and closes the popup.
 */
#include "Game/Upgrade/Progress/PopupMoveStage.h"

#include "Engine/Base/Format.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Table/StageTables.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Common/CommonButton.h"

namespace fizz {

void MoveStageButton::Init(int themeIndex, int stageIndex)
{
    node().name = fmt::format("Stage{}", stageIndex);
    button->buttonText->SetText(Format("{0} - {1}", themeIndex, stageIndex));
    // The indices are captured by value, because the listener runs long after Init has returned.
    button->AddListener(this, [=] { GameScene::Instance()->MoveStage(themeIndex, stageIndex); });
}

void PopupMoveStage::InitializePopup()
{
    PopupBase::InitializePopup();
    for (const MapThemaTableData& theme : GetTable<MapThemaTable>().DataList()) {
        // Stage numbers run from 1 up to and including MaxStageCount, and StageId turns theme and
        // number into the index that MoveStage takes.
        for (int number = 1; number <= theme.MaxStageCount; ++number) {
            auto* entry = PrefabManager::Instance()->GetPrefab<MoveStageButton>(KEY_UI_BTN_Move_Stage, *content);
            entry->Init(theme.ThemaIndex, StageId(theme.ThemaIndex, number));
            entry->button->AddListener(this, &PopupBase::OnClickClose);
        }
    }
}

} // namespace fizz
