/*
 * Builds a row for each stage of the current theme and, on every showing, has the rows take their
 * state from the stage record again. That call also sets off the reward or unlock sequence of the
 * row that is due one. The title and the count are redrawn on a showing and on a change of
 * language.
 */
#include "Game/Upgrade/Progress/PopupStageList.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/Progress/StageListElement.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

const UserStageData& Record()
{
    return UserData::Instance().userStageData;
}

} // namespace

void PopupStageList::InitializePopup()
{
    PopupBase::InitializePopup();
    themaButton->AddListener(this, [] { PopupManager::Instance()->ShowThemaListPopup(); });
    UserData::Instance().userSettingData.AddChangeLanguageEvent(this, &PopupStageList::SetTitleText);
}

void PopupStageList::BuildRows(int themeIndex)
{
    for (const StageListTableData& stage : GetTable<StageListTable>().GetStageListData(themeIndex)) {
        // MaxStageCount caps the list: 12 table entries with a maximum of 10 give 10 rows.
        if (RowCount() < GetTable<MapThemaTable>().GetData(themeIndex).MaxStageCount) {
            AddRow(KEY_UI_List_StageList_Element).Get<StageListElement>()->Init(stage);
        }
    }
}

void PopupStageList::SetTitleText()
{
    const MapThemaTableData& theme = GetTable<MapThemaTable>().GetData(Record().themeIndex);
    themaImage->sprite = Sprite::Named(theme.ThemaBannerImg);
    stageTitleText->SetText(GameUtil::GetDes(theme.ThemaTitle));
    stageProgressText->SetText(Format("{0}/{1}", std::min(Record().GetStageNumber(), RowCount()), theme.MaxStageCount));
}

void PopupStageList::ShowPopup()
{
    PopupBase::ShowPopup();
    SetTitleText();
    // Unblocked before the rows are shown, as their sequences put up a block of their own a frame
    // later.
    BlockScroll(false);
    for (int i = 0; i < RowCount(); ++i) {
        Row<StageListElement>(i).Show();
    }
    scrollRect->StopMovement();
    if (Record().isGetReward) {
        ScrollTo(RowCount() - 1, GameScene::Instance()->IsLastStage());
    } else {
        // Stage numbers start at 1 and rows at 0, so stage 4 is row 3.
        ScrollTo(Record().GetStageNumber() - 1, true);
    }
}

void PopupStageList::ShowNextStage()
{
    // The current stage's number is also the index of the row after it: on stage 4 this is index
    // 4, the fifth row. On the last row's stage nothing happens.
    if (const int next = Record().GetStageNumber(); next < RowCount()) {
        scrollRect->StopMovement();
        ScrollTo(next, true);
        Row<StageListElement>(next).ShowNextStage();
    }
}

} // namespace fizz
