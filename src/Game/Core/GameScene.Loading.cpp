/*
 * Drives the loading displays: a full screen with a progress bar and tips, and two small popups.
 * The full one moves its bar in steps through Advance until KillFullLoading fills it and closes
 * the screen.
 */
#include "Game/Core/GameScene.h"

#include "Engine/Widgets/Label.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/UI/Loading/PopupLoading.h"
#include "Game/UI/Loading/PopupSmallLoading.h"

namespace fizz {
namespace {

constexpr float AdvanceSeconds = 1;
constexpr float FinishSeconds = 0.5f;
constexpr float LingerSeconds = 0.5f;

void Advance(PopupLoading& screen, float endValue, bool isInit)
{
    if (isInit) {
        screen.SetProgress(0);
    }
    screen.MoveProgress(endValue, AdvanceSeconds);
    // Clears the tip, so SetTipText has to come after this for a tip to stay.
    screen.SetTip("");
}

} // namespace

void GameScene::ShowFullLoading(float endValue, bool isInit)
{
    fullLoadingObject->StartLoading();
    Advance(*fullLoadingObject, endValue, isInit);
}

Routine GameScene::ShowFullLoadingProcess(float endValue, bool isInit)
{
    // The bar starts to move once this routine has finished, whereas ShowFullLoading goes straight
    // on to it.
    co_await fullLoadingObject->StartLoadingProcess(isInit);
    Advance(*fullLoadingObject, endValue, isInit);
}

void GameScene::KillFullLoading(Callback<> callBack)
{
    const auto end = [this, callBack] {
        fullLoadingObject->EndLoading();
        callBack();
    };
    fullLoadingObject->MoveProgress(1, FinishSeconds);
    // The bar takes 0.5 seconds to fill and stays full for 0.5 more, so the screen closes and the
    // callback runs after 1 second.
    tween::Delay(*fullLoadingObject, FinishSeconds + LingerSeconds, {this, end});
}

bool GameScene::IsActiveFullLoading() const
{
    return fullLoadingObject && fullLoadingObject->node().IsActive();
}

void GameScene::SetTipText(Language language)
{
    const auto tips = GameConfig::TipTextIndexes();
    const int pick = Engine::Get().cosmeticRandom().Range(0, int(tips.size()));
    fullLoadingObject->SetTip(GameUtil::GetDes(int(tips.at(size_t(pick))), language));
}

void GameScene::ShowSmallLoadingPopup()
{
    popupSmallLoading->ShowPopup();
}

void GameScene::KillSmallLoadingPopup()
{
    popupSmallLoading->ClosePopup();
}

void GameScene::ShowAdLoadingPopup()
{
    popupAdLoading->ShowPopup();
}

void GameScene::KillAdLoadingPopup()
{
    popupAdLoading->ClosePopup();
}

bool GameScene::IsSmallLoading() const
{
    // The advertisement popup counts as small loading too.
    return popupSmallLoading->node().IsActive() || popupAdLoading->node().IsActive();
}

} // namespace fizz
