/*
 * Keeps the stage's open issues and its lists of litter. An issue and its notice in the UI are
 * added and removed together under one index. Litter comes from pools, is placed in the world and
 * listed, and the length of each list limits how much more may appear.
 */
#include "Game/InGame/StageObject.h"

#include "Game/Character/Player.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Diamond.h"
#include "Game/InGame/GameEventManager.h"
#include "Game/InGame/Trash.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

// What goes wrong on a stage, and what lies about on it.
namespace fizz {

namespace {

constexpr int TrashIssueIndex = 111000;

template <class T>
T& Drop(const char* poolKey, Node& stage, Vec2 position)
{
    T& piece = *PrefabManager::Instance()->GetPrefab<T>(poolKey, stage);
    piece.node().SetPosition(position);
    return piece;
}

} // namespace

void StageObject::AddIssue(int issueIndex, Ref<Node> place, Sprite icon, Callback<> fix)
{
    // A second issue under the same index changes nothing: the first one's place and fix stay, and
    // no further notice is shown.
    if (_issueList.try_emplace(issueIndex, StageIssue{place, std::move(fix)}).second) {
        UIManager::Instance()->AddNotice(issueIndex, place, icon);
    }
}

void StageObject::RemoveIssue(int issueIndex)
{
    // The notice goes only if the issue was open, so calling this twice does no harm.
    if (_issueList.erase(issueIndex) > 0) {
        UIManager::Instance()->RemoveNotice(issueIndex);
    }
}

void StageObject::CleanTrash()
{
    RemoveIssue(TrashIssueIndex);
    PlaySound(SFXType::SFX_Clock_Alarm, GameScene::Instance()->player->node());
}

void StageObject::AddTrash(Vec2 position, bool isTutorial)
{
    const int limit = GetTable<MapThemaTable>().GetTrashCount(UserData::Instance().userStageData.themeIndex);
    // Tutorial trash ignores the limit but is listed too, so it takes up room for the pieces after
    // it.
    if (isTutorial || std::ssize(_trashList) < limit) {
        _trashList.emplace_back(Drop<Trash>(KEY_Trash, node(), position))->InitTrigger(isTutorial);
    }
}

void StageObject::MinTrash(Trash& trash)
{
    // Strikes the piece off the list and so frees a place under the limit; the piece itself is not
    // killed here.
    std::erase(_trashList, Ref<Trash>(trash));
}

void StageObject::AddEventObject(Vec2 position)
{
    if (std::ssize(_eventObjectList) < GameEventManager::Instance().SettingInfo().MaxEventObjectCount) {
        _eventObjectList.emplace_back(Drop<EventObject>(KEY_EventObject, node(), position))->InitTrigger();
    }
}

void StageObject::MinEventObject(EventObject& eventObject)
{
    std::erase(_eventObjectList, Ref<EventObject>(eventObject));
}

void StageObject::MinDiamond()
{
    if (diamond) {
        // The member is cleared before the kill, so whatever the kill sets off already finds no
        // diamond.
        std::exchange(diamond, nullptr)->Kill();
    }
}

} // namespace fizz
