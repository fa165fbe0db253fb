#include "Drive/Bot/Bot.h"
#include "Game/Core/GameScene.h"
#include "Game/UI/Buttons/HUDButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/Upgrade/Progress/PopupStageList.h"
#include "Game/Upgrade/Progress/PopupThemaList.h"
#include "Game/UserData/UserData.h"

namespace fizz::drive {
namespace {

// Whether the stage is done, and there is still a reward to take or a stage to go to.
bool CanMoveOn()
{
    return GetStageProgress() >= 1 &&
           !(GameScene::Instance()->IsCompleteAllStage() && UserData::Instance().userStageData.isGetReward);
}

class OpenStageList : public Chore {
public:
    OpenStageList() : Chore("opening the stage list") {}

    bool Do(Bot& bot) override
    {
        return CanMoveOn() && bot.OpenPopup<PopupStageList>(Ref<Node>(UIManager::Instance()->stageListButton->node()));
    }
};

// The lists pay and unlock by themselves; the bot watches until the button that leads on appears.
class MoveOn : public Chore {
public:
    MoveOn() : Chore("moving on to the next stage") {}

    bool Do(Bot& bot) override
    {
        if (!Bot::TopPopup<PopupProgressList>() || !CanMoveOn()) {
            return false;
        }
        bot.Tap(Bot::TopPopup<PopupThemaList>() ? "NextTheme" : "NextStage");
        return true;
    }
};

} // namespace

void AddProgressChores(Chores& chores)
{
    chores.Add<MoveOn>(Rank::OpenPopup);
    chores.Add<OpenStageList>(Rank::Claim);
}

} // namespace fizz::drive
