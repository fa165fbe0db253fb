/*
 * Lists the themes and, when the current one is finished, plays the move to the next. ShowPopup
 * jumps to the current theme's row, shows the others and starts NextThemaProcess if the last stage
 * is full; that routine keeps the list blocked from the clear to the end of the unlock. The
 * cutscene popup at the end loads a picture by theme index.
 */
#include "Game/Upgrade/Progress/PopupThemaList.h"

#include "Engine/Base/Format.h"
#include "Engine/Widgets/Image.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/PrefabKeys.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Table/Tables.h"
#include "Game/Text/Loading.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Loading/PopupLoading.h"
#include "Game/Upgrade/Progress/ThemaListElement.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float ClearSeconds = 1;
// Used twice, as the rows' own unlock time and as the wait in NextThemaProcess, so that the block
// lifts about when the next theme's button appears.
constexpr float UnlockSeconds = 1.7f;

} // namespace

void PopupThemaList::BuildRows(int /*themeIndex*/)
{
    // The rows cover all themes whichever one is current, so theme 3 is expected at row 2, as
    // ShowPopup's subtraction of 1 assumes.
    for (const MapThemaTableData& theme : GetTable<MapThemaTable>().DataList()) {
        AddRow(KEY_UI_List_ThemaList_Element).Get<ThemaListElement>()->Init(theme, UnlockSeconds);
    }
    comningsoonElement->SetAsLastSibling();
}

void PopupThemaList::ShowPopup()
{
    PopupBase::ShowPopup();
    BlockScroll(false);
    const GameScene& game = *GameScene::Instance();
    const int position = UserData::Instance().userStageData.themeIndex - 1;
    // A finished theme's own row is left to its clear.
    const bool isThemeDone = game.IsLastStage() && GetStageProgress() >= 1;
    ScrollTo(position, false);
    for (int i = 0; i < RowCount(); ++i) {
        if (!isThemeDone || i != position) {
            Row<ThemaListElement>(i).Show(false);
        }
    }

    // A sequence from an earlier showing must not go on driving the rows just set.
    _nextThema.Stop();
    if (isThemeDone) {
        _nextThema = StartRoutine(NextThemaProcess(position, game.IsCompleteAllStage()));
    }
}

Routine PopupThemaList::NextThemaProcess(int position, bool isCompleteAll)
{
    co_await NextFrame();
    BlockScroll(true);
    Row<ThemaListElement>(position).ShowClearThema();
    co_await WaitSeconds(ClearSeconds);
    // With all stages complete the row at position + 1 is not touched, as Row throws for an index
    // past the end.
    if (isCompleteAll) {
        UIManager::Instance()->ShowToastMessage(Text::NoFurtherStage);
    } else {
        ScrollTo(position + 1, true);
        Row<ThemaListElement>(position + 1).ShowNextThema();
        co_await WaitSeconds(UnlockSeconds);
    }
    BlockScroll(false);
}

void PopupStroyCutscene::ShowStroyCutscenePopup(int themaIndex)
{
    ShowPopup();
    const std::string address = Format(PopupLoading::ClearPicturePath, themaIndex);
    // The callback may be handed a null picture, which becomes an empty sprite.
    const auto show = [this](const Sprite* picture) { cutsceneImage->sprite = picture ? *picture : Sprite(); };
    if (Engine::Get().assets().Exists(address)) {
        ResourcesLoader::LoadResource<Sprite>(address, {this, show});
    }
}

} // namespace fizz
